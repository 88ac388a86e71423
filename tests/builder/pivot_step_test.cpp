#include "builder/pivot_step.h"

#include <gtest/gtest.h>

#include <optional>

#include "builder/search_screen.h"
#include "console/console.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/support/screen_text.h"

namespace {

using builder_test::AddFood;
using builder_test::RandomPantry;
using builder_test::StoreWithGoals;

// A search over the store's foods, every limit the same, started without the sodium
// rule unless a test sets it; every exchange is checked against the programme.
struct Search {
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  std::optional<BuilderRun> run;

  void Start(double limit, int pivotCount = 0) {
    run.emplace(store.FoodCount);
    LoadFoods(run->Tableau, store);
    for (int i = 1; i <= store.FoodCount; ++i) {
      run->ScanOrder[i] = i;
      SetFoodLimit(run->Tableau, store, i, limit);
    }
    ASSERT_TRUE(PrepareRightHandSides(run->Tableau, store).empty());
    run->SodiumFactor = kSodiumNoLimit;
    run->SodiumRatio = 0;
    run->PivotCount = pivotCount;
    run->StartMinutes = MinutesOfDay(backend.Now());
    run->CheckEveryExchange = true;
  }
  bool Step() {
    const bool goOn = PivotStep(*run, store, con);
    DrawSearchScreen(run->Screen, store, con);
    EXPECT_LT(run->WorstDeviation, 1e-9);
    return goOn;
  }
  std::string Row(int r) { return RowText(con.Screen(), r); }
};

TEST(PivotStepTest, NoFoodsEndTheSearchAtOnce) {
  Search s;
  s.Start(1);
  EXPECT_FALSE(s.Step());
  EXPECT_EQ(s.run->PivotCount, 0);
}

TEST(PivotStepTest, NoCandidateAtTheFirstScanLeavesTheLimits) {
  Search s;
  s.store = StoreWithGoals({{kProtein, 10}});
  AddFood(s.store, "Water", {{kProtein, 20}});  // no calories: nothing to take away
  AddFood(s.store, "Tea", {{kProtein, 1}});
  s.Start(2);
  EXPECT_FALSE(s.Step());
  ExtractProgramDiet(s.run->Tableau, s.store);
  EXPECT_EQ(s.store.ProgramDiet[1], 2);
  EXPECT_EQ(s.store.ProgramDiet[2], 2);
}

TEST(PivotStepTest, EarlyExchangesShowOnlyTheAnnouncementsAndTheProgressLine) {
  Search s;
  s.store = StoreWithGoals({{kCalories, 2000}, {kProtein, 50}});
  AddFood(s.store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  AddFood(s.store, "Cake", {{kCalories, 300}, {kProtein, 1}});
  s.Start(10);
  s.backend.Delay(90 * 1000);  // the clock moves on 1.5 minutes
  ASSERT_TRUE(s.Step());       // Cake's limit row leaves: a slack, no "Increasing"
  EXPECT_EQ(s.Row(1), "");
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 41), "Reducing Cake" + std::string(28, ' '));
  EXPECT_EQ(s.Row(25), "Pivot No. 1: Cum. time=1.50 minutes");
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(s.Row(r), "") << "row " << r;
  // Beans enters on protein's row: y(Beans) goes from 0 up, the slack of row 1 leaves.
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Row(1), "");
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 14), "Reducing Beans");
  EXPECT_EQ(s.Row(25), "Pivot No. 2: Cum. time=1.50 minutes");
  EXPECT_TRUE(s.backend.Tones().empty());
}

TEST(PivotStepTest, AFoodThatLeavesTheBasisIsAnnouncedAsIncreasing) {
  Search s;
  s.store = StoreWithGoals({{kCalories, 2000}, {kProtein, 20}});
  AddFood(s.store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  AddFood(s.store, "Bacon", {{kCalories, 90}, {kProtein, 5}});
  s.Start(10);
  SetFoodLimit(s.run->Tableau, s.store, 1, 1);
  ASSERT_TRUE(PrepareRightHandSides(s.run->Tableau, s.store).empty());
  ASSERT_TRUE(s.Step());  // Beans to 0 servings on its limit row
  ASSERT_TRUE(s.Step());  // Bacon down to 4 servings on protein's row
  EXPECT_EQ(s.Row(1), "");
  ASSERT_TRUE(s.Step());  // cheaper: Beans back to its full amount, Bacon down to 2
  EXPECT_EQ(TextAt(s.con.Screen(), 1, 40, 16), "Increasing Beans");
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 9), "         ");
  ExtractProgramDiet(s.run->Tableau, s.store);
  EXPECT_EQ(s.store.ProgramDiet[1], 1);
  EXPECT_DOUBLE_EQ(s.store.ProgramDiet[2], 2);
}

TEST(PivotStepTest, NoPivotRowEndsTheSearchWithoutAnExchange) {
  Search s;
  s.store = StoreWithGoals({{kProtein, 50}});
  AddFood(s.store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  s.Start(10);
  // Rounding could leave a column without a positive entry.
  s.run->Tableau.SetCoefficient(1, 1, 0);
  s.run->Tableau.SetCoefficient(19, 1, -1e-17);
  EXPECT_FALSE(s.Step());
  EXPECT_EQ(s.run->PivotCount, 0);
  EXPECT_EQ(s.Row(2), "");
}

TEST(PivotStepTest, SodiumRuleWithoutSaltyFoodsEndsTheSearchAtTheFirstStep) {
  Search s;
  s.store = StoreWithGoals({{kProtein, 10}});
  AddFood(s.store, "Rice", {{kCalories, 200}, {kProtein, 4}});
  AddFood(s.store, "Fish", {{kCalories, 150}, {kProtein, 20}});
  s.Start(3);
  s.run->SodiumFactor = kSodiumNormal;
  s.run->SodiumRatio = kStartSodiumRatio;
  EXPECT_FALSE(s.Step());
}

TEST(PivotStepTest, SodiumRuleTakesTheSaltiestBeforeTheLargestObjective) {
  Search s;
  s.store = StoreWithGoals({{kProtein, 1}});
  AddFood(s.store, "Soup", {{kCalories, 100}, {kSodium, 100}, {kProtein, 1}});
  AddFood(s.store, "Cake", {{kCalories, 300}, {kProtein, 1}});
  AddFood(s.store, "Olives", {{kCalories, 100}, {kSodium, 500}, {kProtein, 1}});
  s.Start(3);
  s.run->SodiumFactor = kSodiumNormal;
  s.run->SodiumRatio = kStartSodiumRatio;
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 15), "Reducing Olives");
  EXPECT_EQ(s.run->SodiumRatio, kStartSodiumRatio);  // unchanged through ten exchanges
}

// From the eleventh exchange on: the totals, and the stop rule once calories are below
// goal while protein is still above it.
Store ThreeFoods(double calorieGoal) {
  Store store = StoreWithGoals({{kCalories, calorieGoal}, {kProtein, 10}});
  AddFood(store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  AddFood(store, "Cake", {{kCalories, 300}, {kProtein, 1}});
  AddFood(store, "Juice", {{kCalories, 150}});
  return store;
}

TEST(PivotStepTest, TotalsAreShownAfterTheTenthExchange) {
  Search s;
  s.store = ThreeFoods(2000);
  s.Start(10, 10);
  ASSERT_TRUE(s.Step());  // Cake goes: Beans 10 and Juice 10 are 2500 calories
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 1, 25), "Protein         10.00    ");
  EXPECT_EQ(s.Row(3), "Carbohydrates      --");  // a goal of 0
  EXPECT_EQ(s.Row(19), "Vitamin E          --");
  EXPECT_EQ(s.Row(20), "Sodium             --");
  EXPECT_EQ(s.Row(21), "Calories         1.25");
  EXPECT_EQ(s.Row(22), "");
  EXPECT_EQ(s.Row(25), "Pivot No. 11: Cum. time=0.00 minutes");
  EXPECT_EQ(s.store.RunningTotal, 2500);
  EXPECT_EQ(s.run->MinCalories, 2500);
}

TEST(PivotStepTest, CalorieNoticeOnceThenAKeyEndsTheSearch) {
  Search s;
  s.store = ThreeFoods(3000);
  s.Start(10, 10);
  ASSERT_TRUE(s.Step());  // 2500 calories, protein 10 times its goal: the notice
  EXPECT_EQ(s.Row(7).substr(37), "\xC9" + std::string(35, '\xCD') + "\xBB");
  EXPECT_EQ(TextAt(s.con.Screen(), 8, 40, 33), "Calories have now been reduced to");
  EXPECT_EQ(TextAt(s.con.Screen(), 13, 40, 32), "or calories have been minimized.");
  EXPECT_EQ(AttrAt(s.con.Screen(), 7, 38), 0x70);
  EXPECT_EQ(s.Row(2), "");
  ASSERT_EQ(s.backend.Tones().size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(s.backend.Tones()[i - 1].hz, 250 * i);
    EXPECT_EQ(s.backend.Tones()[i - 1].ms, 75);
  }
  EXPECT_EQ(s.backend.Delays(), std::vector<int>(5, 75));
  s.backend.Type("x");
  EXPECT_FALSE(s.Step());  // Juice goes: still in that state, and a key is waiting
  EXPECT_EQ(s.store.LastKey, 'x');
  EXPECT_EQ(s.backend.Tones().size(), 5u);  // shown once
  EXPECT_EQ(TextAt(s.con.Screen(), 8, 40, 33), "Calories have now been reduced to");
}

TEST(PivotStepTest, WithoutAKeyTheSearchGoesOnUntilProteinIsAtGoal) {
  Search s;
  s.store = ThreeFoods(3000);
  s.Start(10, 10);
  ASSERT_TRUE(s.Step());
  ASSERT_TRUE(s.Step());   // 1000 calories, no key waiting
  EXPECT_FALSE(s.Step());  // Beans down to 1 serving: protein at its goal
  EXPECT_EQ(s.store.RunningTotal, 100);
  EXPECT_EQ(s.backend.Tones().size(), 5u);  // no low tone: calories fell
}

TEST(PivotStepTest, ProteinAtGoalBelowTheCalorieGoalEndsWithoutTheNotice) {
  Search s;
  s.store = StoreWithGoals({{kCalories, 1000}, {kProtein, 50}});
  AddFood(s.store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  s.Start(10, 10);
  EXPECT_FALSE(s.Step());  // 5 servings: 500 calories, protein exactly at 50
  EXPECT_TRUE(s.backend.Tones().empty());
  EXPECT_TRUE(s.run->CalorieNoticePending);
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 1, 25), "Protein          1.00    ");
}

TEST(PivotStepTest, AnExchangeThatDoesNotLowerTheCaloriesEndsWithTheLowTone) {
  Search s;
  s.store = StoreWithGoals({{kCalories, 500}, {kProtein, 100}});
  AddFood(s.store, "Beans", {{kCalories, 100}, {kProtein, 10}});
  s.Start(10, 10);
  s.run->MinCalories = 1000;  // already seen
  EXPECT_FALSE(s.Step());     // protein's row has no room: a degenerate exchange
  ASSERT_EQ(s.backend.Tones().size(), 1u);
  EXPECT_EQ(s.backend.Tones()[0].hz, 125);
  EXPECT_EQ(s.backend.Tones()[0].ms, 1000);
}

// Vitamin C is oversupplied after the first exchange; Pepper holds the most of it per
// calorie, Kale has the larger objective.
Store VitaminFoods() {
  Store store = StoreWithGoals({{kCalories, 1000}, {kProtein, 50}, {kVitaminC, 60}});
  AddFood(store, "Lamb", {{kCalories, 500}, {kProtein, 30}});
  AddFood(store, "Kale", {{kCalories, 100}, {kProtein, 1}, {kVitaminC, 100}});
  AddFood(store, "Pepper", {{kCalories, 50}, {kVitaminC, 100}});
  return store;
}

// A seed whose first reals are above (true) or not above the density chance.
uint64_t SeedWithReals(std::initializer_list<bool> above) {
  for (uint64_t seed = 1;; ++seed) {
    Random r;
    r.Seed(seed);
    bool fits = true;
    for (bool a : above) fits = fits && (r.Real() > 0.7) == a;
    if (fits) return seed;
  }
}

// The mark goes over a total long enough to reach its column, as it goes over a blank.
TEST(PivotStepTest, TheMarkGoesOverATotalThatReachesItsColumn) {
  Search s;
  s.store = ThreeFoods(2000);
  s.store.RdaTable(kProtein) = 0.1;
  s.Start(10, 10);
  s.con.Rand().Seed(SeedWithReals({true}));
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.run->MarkedPosition, 1);
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 1, 27), "Protein         1000.0*    ");
  EXPECT_EQ(s.Row(21), "Calories         1.25");
}

TEST(PivotStepTest, DensityChoiceMarksTheNutrientAndChoosesTheNextColumn) {
  Search s;
  s.store = VitaminFoods();
  s.Start(2, 10);
  s.con.Rand().Seed(SeedWithReals({true, false}));
  ASSERT_TRUE(s.Step());  // Lamb down to 1.6: 1100 calories
  EXPECT_EQ(s.run->MarkedPosition, 6);
  EXPECT_EQ(s.run->EnteringColumn, 3);
  EXPECT_EQ(s.Row(7), "Vitamin C        6.67 *");
  s.Step();
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 15), "Reducing Pepper");
  EXPECT_EQ(s.con.Screen().At(7, 23).ch, ' ');  // the totals display wiped the mark
}

TEST(PivotStepTest, WithoutTheDrawTheLargestObjectiveIsSearched) {
  Search s;
  s.store = VitaminFoods();
  s.Start(2, 10);
  s.con.Rand().Seed(SeedWithReals({false}));
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.run->EnteringColumn, kNoColumnChosen);
  s.Step();
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 13), "Reducing Kale");
}

TEST(PivotStepTest, DensityChoiceWithoutACandidateSearchesRoundRobin) {
  Search s;
  s.store = VitaminFoods();
  s.store.NutrientMatrix[2][kVitaminC] = 1;  // Kale: 0.01 per calorie, below 0.06
  s.store.TestDiet[3] = 2;
  s.Start(2, 10);
  SetFoodLimit(s.run->Tableau, s.store, 3, 0);  // Pepper stays at its test diet servings
  RemoveFood(s.run->Tableau, 3);
  ASSERT_TRUE(PrepareRightHandSides(s.run->Tableau, s.store).empty());
  s.con.Rand().Seed(SeedWithReals({true}));
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.run->MarkedPosition, 6);
  EXPECT_EQ(s.run->EnteringColumn, kRoundRobinNext);
  s.Step();
  EXPECT_EQ(TextAt(s.con.Screen(), 2, 40, 13), "Reducing Kale");
  EXPECT_EQ(s.run->RoundRobinPosition, 2);
}

TEST(PivotStepTest, SodiumMarkOnlyWhileTheSodiumRuleChooses) {
  for (double factor : {kSodiumNoLimit, kSodiumNormal}) {
    SCOPED_TRACE(factor);
    Search s;
    s.store = RandomPantry(40, 3);
    s.store.RdaTable(kSodium) = 300;  // a salty diet for its calories
    s.Start(2);
    s.run->SodiumFactor = factor;
    s.run->SodiumRatio = kStartSodiumRatio;
    bool marked = false;
    int steps = 0;
    while (s.Step() && steps < 1000) {
      ++steps;
      marked = marked || s.con.Screen().At(20, 23).ch == '*';
    }
    EXPECT_GT(s.run->PivotCount, 12);
    EXPECT_EQ(marked, factor == kSodiumNormal);
  }
}

// The clock moves on a hundredth of a second every time it is read.
class TickingBackend : public ScriptedBackend {
 public:
  DateTime Now() override {
    DateTime t = ScriptedBackend::Now();
    long h =
        ((t.hour * 60L + t.minute) * 60L + t.second) * 100L + t.hundredths + ticks_++;
    t.hundredths = static_cast<int>(h % 100);
    t.second = static_cast<int>(h / 100 % 60);
    t.minute = static_cast<int>(h / 6000 % 60);
    t.hour = static_cast<int>(h / 360000 % 24);
    return t;
  }

 private:
  long ticks_ = 0;
};

TEST(PivotStepTest, TheSearchIsShownWhileItRunsButNotAtEveryExchange) {
  TickingBackend backend;
  Console con(backend);
  Store store = RandomPantry(150, 11);
  BuilderRun run(150);
  LoadFoods(run.Tableau, store);
  for (int i = 1; i <= 150; ++i) {
    run.ScanOrder[i] = i;
    SetFoodLimit(run.Tableau, store, i, 1);
  }
  ASSERT_TRUE(PrepareRightHandSides(run.Tableau, store).empty());
  run.SodiumFactor = kSodiumNoLimit;
  std::vector<int> pivotsShown;
  backend.onShow = [&](const ScreenMemory& screen) {
    pivotsShown.push_back(screen.At(25, 1).ch == 'P' ? 1 : 0);
  };
  while (PivotStep(run, store, con)) {
  }
  const int shows = static_cast<int>(pivotsShown.size());
  ASSERT_GT(run.PivotCount, 50);
  // One hundredth per step, a show every five hundredths (and at the tones).
  EXPECT_GE(shows, run.PivotCount / 5 - 1);
  EXPECT_LT(shows, run.PivotCount / 2);
  EXPECT_EQ(pivotsShown[0], 1);  // the first exchange is shown at once
}

}  // namespace

namespace {

TEST(PivotStepTest, FoodsWithoutCaloriesAndGoalsOfZeroKeepTheSearchAndItsStopRules) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Search s;
    s.store = RandomPantry(40, seed);
    for (int i = 1; i <= 40; i += 4) s.store.NutrientMatrix[i][kCalories] = 0;
    s.store.RdaTable(kVitaminC) = 0;
    s.store.RdaTable(kCalcium) = 0;
    s.Start(2);
    s.run->SodiumFactor = kSodiumRestricted;
    s.run->SodiumRatio = kStartSodiumRatio;
    int steps = 0;
    while (s.Step()) ASSERT_LT(++steps, 2000);
    EXPECT_GT(s.run->PivotCount, 10);
    for (int r = 1; r <= 25; ++r) {
      const std::string row = s.Row(r);
      EXPECT_EQ(row.find("nan"), std::string::npos) << row;
      EXPECT_EQ(row.find("inf"), std::string::npos) << row;
    }
    // Each step from the eleventh on lowered the calories, or the search ended there.
    ExtractProgramDiet(s.run->Tableau, s.store);
    for (int i = 1; i <= 40; ++i) {
      EXPECT_GE(s.store.ProgramDiet[i], -1e-9);
      EXPECT_LE(s.store.ProgramDiet[i], 2 + 1e-9);
    }
  }
}

}  // namespace
