#include "builder/pivot_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tests/builder/builder_fixtures.h"

namespace {

using builder_test::AddFood;
using builder_test::StoreWithGoals;

// A run over the store's foods with the given scan order, objective values and column
// variables (0 keeps the food of the column).
struct Columns {
  // scan lists columns by scan position, while objective and variable go by column number. Entry 0
  // of a vector stands for position or column 1.
  std::vector<int> scan;
  std::vector<double> objective;
  std::vector<int> variable = {};
};

// LoadFoods must come first, so that the values set afterwards stand. scan and objective need an
// entry for each of the N columns, as they are read without a length check.
void Arrange(BuilderRun& run, const Store& store, const Columns& c) {
  LoadFoods(run.Tableau, store);
  for (int j = 1; j <= run.Tableau.N(); ++j) {
    run.ScanOrder[j] = c.scan[j - 1];
    run.Tableau.Objective[j] = c.objective[j - 1];
    if (!c.variable.empty() && c.variable[j - 1] != 0)
      run.Tableau.ColumnVariable[j] = c.variable[j - 1];
  }
}

TEST(PivotRulesTest, PerCalorie) {
  EXPECT_EQ(PerCalorie(10, 4), 2.5);
  EXPECT_EQ(PerCalorie(10, 0), kUnboundedDensity);
  EXPECT_EQ(PerCalorie(10, -5), kUnboundedDensity);
  // An amount of 0 is 0 per calorie even without calories, so such a food does not count as
  // unbounded.
  EXPECT_EQ(PerCalorie(0, 0), 0);
  EXPECT_EQ(PerCalorie(0, 30), 0);
}

Store SaltyFoods() {
  Store store;
  AddFood(store, "Soup", {{kCalories, 100}, {kSodium, 200}});    // 2 per calorie
  AddFood(store, "Crisps", {{kCalories, 100}, {kSodium, 500}});  // 5
  AddFood(store, "Ham", {{kCalories, 200}, {kSodium, 1000}});    // 5
  AddFood(store, "Apple", {{kCalories, 100}});                   // none
  AddFood(store, "Brine", {{kCalories, 0}, {kSodium, 10}});      // no calories
  return store;
}

TEST(PivotRulesTest, SodiumRuleTakesTheMostSodiumPerCalorie) {
  struct Case {
    const char* name;
    Columns columns;
    int expected;
  };
  // Variables 1 to 5 name foods, so 6 and 7 are slacks here.
  const int slack = 5 + 1;  // a variable number above N
  // Crisps and Ham tie at 5 per calorie, so whichever is scanned first wins. Brine has no calories
  // and beats both once its objective is positive. A slack is taken just when no salty food is a
  // candidate: in the sixth case columns 3 and 5 have objective 0, and column 2 is the first slack
  // scanned. The result 0 means no column.
  const Case cases[] = {
      {"first of equal in scan order", {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 0}}, 2},
      {"scan order decides the tie", {{3, 2, 1, 4, 5}, {1, 1, 1, 1, 0}}, 3},
      {"only candidates count", {{1, 2, 3, 4, 5}, {1, 0, -1, 1, 0}}, 1},
      {"no calories is densest", {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}}, 5},
      {"a food without sodium is never taken", {{1, 2, 3, 4, 5}, {0, 0, 0, 1, 0}}, 0},
      {"first slack without a salty food",
       {{2, 4, 1, 3, 5}, {1, 1, 0, 1, 0}, {slack, slack + 1, 0, 0, 0}},
       2},
      {"a salty food after a slack wins",
       {{2, 1, 3, 4, 5}, {1, 1, 1, 0, 0}, {slack, slack + 1, 0, 0, 0}},
       3},
      {"the column's variable is what counts",
       {{1, 2, 3, 4, 5}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
       1},
  };
  Store store = SaltyFoods();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderRun run(5);
    Arrange(run, store, c.columns);
    EXPECT_EQ(ChooseBySodium(run, store), c.expected);
  }
}

TEST(PivotRulesTest, RoundRobinGoesOnFromWhereItStopped) {
  Store store = SaltyFoods();
  BuilderRun run(5);
  // Columns 2 and 5 are the candidates, so the visits should alternate between them.
  Arrange(run, store, {{1, 2, 3, 4, 5}, {0, 1, 0, 0, 1}});
  EXPECT_EQ(ChooseRoundRobin(run), 2);
  EXPECT_EQ(run.RoundRobinPosition, 2);
  EXPECT_EQ(ChooseRoundRobin(run), 5);
  EXPECT_EQ(ChooseRoundRobin(run), 2);  // past position 5 it goes on with 1
  // The rule returns a column but remembers a scan position. In the reversed order column 5 stands
  // at position 1, so the two numbers differ.
  Arrange(run, store, {{5, 4, 3, 2, 1}, {0, 1, 0, 0, 1}});
  run.RoundRobinPosition = 0;
  EXPECT_EQ(ChooseRoundRobin(run), 5);
  EXPECT_EQ(run.RoundRobinPosition, 1);
  // No candidate: every position once, and the visit stops where it began.
  Arrange(run, store, {{1, 2, 3, 4, 5}, {0, 0, -1, 0, 0}});
  // The visit takes positions 4, 5, 1, 2 and 3, and leaves the stored position as it was.
  run.RoundRobinPosition = 3;
  EXPECT_EQ(ChooseRoundRobin(run), kNoColumnChosen);
  EXPECT_EQ(run.RoundRobinPosition, 3);
}

TEST(PivotRulesTest, LargestObjectiveFirstMetScanningDownwards) {
  struct Case {
    Columns columns;
    int expected;
  };
  // The scan runs from the last position to the first, and a later equal value does not replace
  // the one held. In the first case column 3 is met before column 2. In the second, column 2
  // stands at position 2 and is met before column 3 at position 1. The fourth case shows that
  // there is no tolerance: 1e-300 is still above 0.
  const Case cases[] = {
      {{{1, 2, 3, 4, 5}, {3, 7, 7, 1, 0}}, 3},
      {{{3, 2, 1, 4, 5}, {3, 7, 7, 1, 0}}, 2},
      {{{1, 2, 3, 4, 5}, {0, -2, 0, 0, 0}}, kNoColumnChosen},
      {{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 1e-300}}, 5},
      {{{1, 2, 3, 4, 5}, {std::nan(""), 2, 0, 2, 0}}, 4},  // never a value not a number
  };
  Store store = SaltyFoods();
  for (const Case& c : cases) {
    BuilderRun run(5);
    Arrange(run, store, c.columns);
    EXPECT_EQ(ChooseLargestObjective(run), c.expected);
  }
}

TEST(PivotRulesTest, DensityChoiceBeatsTheGoalPerCalorieGoal) {
  // Position 6 is vitamin C: goal 60 over 2000 calories, 0.03 per calorie.
  Store store = StoreWithGoals({{kCalories, 2000}, {kVitaminC, 60}});
  AddFood(store, "Bread", {{kCalories, 100}, {kVitaminC, 2}});  // 0.02
  AddFood(store, "Kale", {{kCalories, 100}, {kVitaminC, 10}});  // 0.1
  AddFood(store, "Pepper", {{kCalories, 50}, {kVitaminC, 5}});  // 0.1
  AddFood(store, "Tablet", {{kCalories, 0}, {kVitaminC, 1}});   // no calories
  struct Case {
    const char* name;
    Columns columns;
    int expected;
  };
  // Kale and Pepper both hold 0.1 per calorie, so the scan order decides between them. Bread's
  // 0.02 is below the goal's 0.03 and is refused even as the sole candidate. In the last case
  // variable 5 is above the four foods, so column 2 is a slack and Pepper in column 3 is taken.
  const Case cases[] = {
      {"densest, first of equal", {{1, 2, 3, 4}, {1, 1, 1, 0}}, 2},
      {"scan order decides the tie", {{3, 2, 1, 4}, {1, 1, 1, 0}}, 3},
      {"no calories is densest", {{1, 2, 3, 4}, {1, 1, 1, 1}}, 4},
      {"not above the goal's density", {{1, 2, 3, 4}, {1, 0, 0, 0}}, kNoColumnChosen},
      {"slack columns are passed over", {{1, 2, 3, 4}, {1, 1, 1, 0}, {0, 5, 0, 0}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderRun run(4);
    Arrange(run, store, c.columns);
    EXPECT_EQ(ChooseByDensity(run, store, 6), c.expected);
  }
}

TEST(PivotRulesTest, RatioTestTakesTheLeastRatioAndTheHighestRowOfEqualOnes) {
  // One food gives 18 nutrient rows and one limit row.
  DietTableau t(1);  // rows 1..19
  auto set = [&](int row, double entry, double rhs) {
    t.SetCoefficient(row, 1, entry);
    t.RightHandSide[row] = rhs;
  };
  set(1, 2, 4);    // 2
  set(5, 1, 2);    // 2, higher row
  set(7, 4, 12);   // 3
  set(19, -1, 0);  // not positive
  set(10, 0, -5);  // zero
  // Rows 1 and 5 tie at 4/2 and 2/1, and the higher row wins. Rows 10 and 19 are left out since
  // their entries are not positive; dividing by the 0 of row 10 would give no usable ratio.
  EXPECT_EQ(ChoosePivotRow(t, 1), 5);
  set(12, 8, 0);  // a degenerate row: ratio 0
  EXPECT_EQ(ChoosePivotRow(t, 1), 12);
  DietTableau none(1);
  none.SetCoefficient(3, 1, -1);
  EXPECT_EQ(ChoosePivotRow(none, 1), kNoRowChosen);
  none.SetCoefficient(4, 1, 1e-12);  // ratio 1e12: no row
  none.RightHandSide[4] = 1;
  EXPECT_EQ(ChoosePivotRow(none, 1), kNoRowChosen);
}

TEST(PivotRulesTest, MostOversuppliedNutrient) {
  // An index is a nutrient's share of its goal divided by the calories' share of theirs. With 1000
  // of 2000 calories the divisor is 0.5, so 180 of 60 vitamin C gives 3 / 0.5 = 6.
  Store store = StoreWithGoals({{kCalories, 2000}, {kProtein, 56}, {kVitaminC, 60}});
  auto totals = [&](double protein, double vitaminC, double calories) {
    store.NutrientTotals = {};
    store.NutrientTotals[1] = protein;
    store.NutrientTotals[6] = vitaminC;
    store.NutrientTotals[7] = 1e6;  // thiamin: its goal is 0, it is never marked
    store.NutrientTotals[20] = calories;
  };
  totals(56, 180, 1000);  // shares 1 and 3 against 0.5: indices 2 and 6
  EXPECT_EQ(MostOversupplied(store), 6);
  totals(112, 60, 1000);  // 4 against 2
  EXPECT_EQ(MostOversupplied(store), 1);
  totals(28, 30, 1000);  // both exactly the calorie share: not above
  EXPECT_EQ(MostOversupplied(store), kNoNutrientMarked);
  totals(56, 180, 0);  // no calories: nothing to compare with
  EXPECT_EQ(MostOversupplied(store), kNoNutrientMarked);
  // Without a calorie goal there is no calorie share to compare with, whatever the other totals
  // are.
  store.RdaTable(kCalories) = 0;
  totals(56, 180, 1000);
  EXPECT_EQ(MostOversupplied(store), kNoNutrientMarked);
}

TEST(PivotRulesTest, FractionOfAGoalOfZeroHasNoValue) {
  EXPECT_EQ(FractionOfGoal(30, 60), 0.5);
  EXPECT_FALSE(FractionOfGoal(30, 0));
  EXPECT_FALSE(FractionOfGoal(0, 0));
}

TEST(PivotRulesTest, SodiumPressure) {
  Store store = StoreWithGoals({{kCalories, 2000}, {kSodium, 3000}});
  store.NutrientTotals[19] = 3000;
  store.NutrientTotals[20] = 1000;
  // The first argument is the ratio so far and the second the factor. The new ratio is worked out
  // only while the old one is above the factor; otherwise it becomes 0, which switches the sodium
  // rule off for good. No calories or a sodium goal of 0 also give 0.
  EXPECT_EQ(NextSodiumRatio(2.0, 1.0, store), 2.0);  // share 1 over share 0.5
  EXPECT_EQ(NextSodiumRatio(1.0, 1.0, store), 0);    // not above the factor
  EXPECT_EQ(NextSodiumRatio(0, 0.4, store), 0);      // once 0 it stays 0
  store.NutrientTotals[20] = 0;
  EXPECT_EQ(NextSodiumRatio(5, 1.0, store), 0);
  store.NutrientTotals[20] = 1000;
  store.RdaTable(kSodium) = 0;
  EXPECT_EQ(NextSodiumRatio(5, 1.0, store), 0);
}

TEST(PivotRulesTest, CalorieStopRuleQuestions) {
  struct Case {
    double calories, calorieGoal, protein, proteinGoal;
    bool below, above;
  };
  // Both comparisons are strict, so totals exactly at their goals answer no twice. A goal of 0
  // needs no special case: 1 g of protein is above it, and 100 calories are not below it.
  const Case cases[] = {
      {1999, 2000, 57, 56, true, true}, {2000, 2000, 56, 56, false, false},
      {0, 2000, 0, 56, true, false},    {100, 0, 1, 0, false, true},
      {0, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.calories << "/" << c.calorieGoal << " "
                                    << c.protein << "/" << c.proteinGoal);
    Store store = StoreWithGoals({{kCalories, c.calorieGoal}, {kProtein, c.proteinGoal}});
    store.NutrientTotals[20] = c.calories;
    store.NutrientTotals[1] = c.protein;
    EXPECT_EQ(CaloriesBelowGoal(store), c.below);
    EXPECT_EQ(ProteinAboveGoal(store), c.above);
  }
}

}  // namespace
