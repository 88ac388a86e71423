/*
 * Checks the tableau in two ways: small pantries worked by hand, and random tableaus put through
 * both Exchange and PlainExchange, whose results must agree bit for bit. The pantry tests load the
 * foods, set limits and prepare the right-hand sides before any exchange, since each step works on
 * numbers the one before it left. Rows 1 to 18 belong to the nutrient goals and row 18 + i to the
 * limit of food i, while the objective holds the calories of each food. Exchange works on the
 * numbers alone, so a test that goes on to read the variables swaps the row and column variable
 * itself.
 */
#include "builder/tableau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "builder/accuracy.h"
#include "platform/fatal.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/builder/plain_tableau.h"

namespace {

using builder_test::AddFood;
using builder_test::CountingStorage;
using builder_test::PlainCopy;
using builder_test::PlainExchange;
using builder_test::PlainTableau;
using builder_test::RandomPantry;
using builder_test::SameBits;
using builder_test::StoreWithGoals;

// Two foods that only hold calories, protein (row 1) and carbohydrates (row 2); every
// value below is exact in binary, so the results are compared exactly.
Store TwoFoods() {
  Store store = StoreWithGoals({{kProtein, 2}, {kCarbohydrates, 6}});
  AddFood(store, "Bread", {{kCalories, 100}, {kProtein, 4}, {kCarbohydrates, 2}});
  AddFood(store, "Rice", {{kCalories, 200}, {kProtein, 2}, {kCarbohydrates, 8}});
  return store;
}

// The callers run PrepareRightHandSides afterwards, which works out the right-hand sides and
// largest totals from these limits.
void SetAllLimits(DietTableau& t, Store& store, double limit) {
  for (int i = 1; i <= t.N(); ++i) SetFoodLimit(t, store, i, limit);
}

TEST(TableauTest, LoadFoodsFillsColumnsObjectiveAndVariables) {
  Store store = TwoFoods();
  DietTableau t(2);
  LoadFoods(t, store);
  EXPECT_EQ(t.NR(), 20);
  EXPECT_EQ(t.Coefficient(1, 1), 4);
  EXPECT_EQ(t.Coefficient(2, 2), 8);
  EXPECT_EQ(t.Coefficient(3, 1), 0);
  // Each limit row has a single 1, in the column of its own food: row 19 for food 1, row 20 for
  // food 2.
  EXPECT_EQ(t.Coefficient(19, 1), 1);
  EXPECT_EQ(t.Coefficient(20, 1), 0);
  EXPECT_EQ(t.Coefficient(20, 2), 1);
  EXPECT_EQ(t.Objective[2], 200);
  EXPECT_EQ(t.ColumnVariable[2], 2);
  // At the start the foods are the column variables 1 to N, and row r has variable N + r: 2 + 1 =
  // 3 and 2 + 20 = 22.
  EXPECT_EQ(t.RowVariable[1], 3);
  EXPECT_EQ(t.RowVariable[20], 22);
}

TEST(TableauTest, ExchangeMatchesTheWorkingByHand) {
  Store store = TwoFoods();
  DietTableau t(2);
  LoadFoods(t, store);
  SetAllLimits(t, store, 1);
  ASSERT_TRUE(PrepareRightHandSides(t, store).empty());
  ASSERT_EQ(t.RightHandSide[1], 4);  // 4 + 2 - 2
  ASSERT_EQ(t.RightHandSide[2], 4);  // 2 + 8 - 6
  // Set after PrepareRightHandSides, which would write its own value over the 0.7.
  t.SetCoefficient(20, 2, 0.3);      // a row with no entry in the pivot column
  t.RightHandSide[20] = 0.7;

  Exchange(t, 1, 1);  // p = 4, p' = 0.25
  EXPECT_EQ(t.Coefficient(1, 1), 0.25);
  // The rest of the pivot row is multiplied by p': 2 * 0.25 = 0.5, and the right-hand side 4 *
  // 0.25 = 1.
  EXPECT_EQ(t.Coefficient(1, 2), 0.5);
  EXPECT_EQ(t.RightHandSide[1], 1);
  // Below the pivot the column becomes -f * p' = -2 * 0.25, where f is the entry the row had
  // there; the other entries lose f times the new pivot row.
  EXPECT_EQ(t.Coefficient(2, 1), -0.5);  // f = 2
  EXPECT_EQ(t.Coefficient(2, 2), 7);     // 8 - 2 * 0.5
  EXPECT_EQ(t.RightHandSide[2], 2);      // 4 - 1 * 2
  EXPECT_EQ(t.Coefficient(19, 1), -0.25);
  EXPECT_EQ(t.Coefficient(19, 2), -0.5);
  // The limit row of food 1 has f = 1: its right-hand side is 1 - 1 * 1 = 0 and its entry in
  // column 2 is 0 - 1 * 0.5.
  EXPECT_EQ(t.RightHandSide[19], 0);
  EXPECT_EQ(t.Coefficient(20, 2), 0.3);  // untouched
  EXPECT_EQ(t.RightHandSide[20], 0.7);
  for (int r = 3; r <= 18; ++r) EXPECT_EQ(t.Coefficient(r, 2), 0) << "row " << r;
  EXPECT_EQ(t.Objective[2], 150);  // 200 - 100 * 0.5
  EXPECT_EQ(t.Objective[1], -25);  // -100 * 0.25
}

TEST(TableauTest, PivotOfOneLeavesThePivotRowAndUpdatesTheOthers) {
  Store store = TwoFoods();
  DietTableau t(2);
  LoadFoods(t, store);
  SetAllLimits(t, store, 1);
  PrepareRightHandSides(t, store);
  // With p = 1 the pivot row is already in its final form, but the other rows still change: row 1
  // has f = 4, so its right-hand side falls from 4 to 4 - 4 * 1 = 0.
  Exchange(t, 19, 1);  // the limit row of food 1: p = 1
  EXPECT_EQ(t.Coefficient(19, 1), 1);
  EXPECT_EQ(t.Coefficient(19, 2), 0);
  EXPECT_EQ(t.RightHandSide[19], 1);
  EXPECT_EQ(t.Coefficient(1, 1), -4);
  EXPECT_EQ(t.Coefficient(1, 2), 2);
  EXPECT_EQ(t.RightHandSide[1], 0);
  EXPECT_EQ(t.Coefficient(2, 1), -2);
  EXPECT_EQ(t.RightHandSide[2], 2);
  EXPECT_EQ(t.Objective[1], -100);
  EXPECT_EQ(t.Objective[2], 200);
}

TEST(TableauTest, TotalsAndProgramDietAfterAnExchange) {
  Store store = TwoFoods();
  store.RdaTable(kProtein) = 5;
  store.TestDiet[2] = 0.5;
  DietTableau t(2);
  LoadFoods(t, store);
  SetAllLimits(t, store, 1);
  PrepareRightHandSides(t, store);
  // Food 2 counts with its limit plus what the test diet already holds, 1 + 0.5 = 1.5; food 1 is
  // not in the test diet and counts with 1.
  EXPECT_EQ(t.RightHandSide[1], 4 + 2 * 1.5 - 5);
  EXPECT_EQ(t.MaxTotals[1], 4 + 2 * 1.5);  // protein
  EXPECT_EQ(t.MaxTotals[20], 100 + 300);   // calories
  Exchange(t, 1, 1);
  // Without this swap row 1 would still stand for the protein row's own variable, and the amount
  // y(1) taken away from food 1 could not be found by the calls below.
  std::swap(t.RowVariable[1], t.ColumnVariable[1]);  // y(1) becomes basic in row 1
  EXPECT_EQ(t.RightHandSide[1], 0.5);                // y(1) = b(1) / 4
  EXPECT_LT(CheckAccuracy(t, store), 1e-15);
  CurrentTotals(t, store);
  // Current totals are the largest totals less what was taken away. Protein ends at 7 - 2 = 5,
  // exactly its goal, because the exchange was made in the protein row.
  EXPECT_EQ(store.NutrientTotals[1], 7 - 4 * 0.5);
  EXPECT_EQ(store.NutrientTotals[2], 2 + 8 * 1.5 - 2 * 0.5);
  EXPECT_EQ(store.NutrientTotals[20], 400 - 100 * 0.5);
  EXPECT_EQ(store.NutrientTotals[19], 0);
  ExtractProgramDiet(t, store);
  EXPECT_EQ(store.ProgramDiet[1], 0.5);  // u - y
  // The program diet leaves out the test diet's 0.5: food 2 keeps its limit of 1, not 1.5.
  EXPECT_EQ(store.ProgramDiet[2], 1);    // not basic: y = 0
}

// Fills the coefficients, objective and right-hand sides from one seeded generator, so a given
// size, share and seed repeat the same tableau. As unit lies in [0, 1), a share of 0 gives no
// forced zeros, and 0.9 makes about nine entries in ten zero. The objective and right-hand sides
// are not thinned out.
void FillRandom(DietTableau& t, double zeroShare, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> value(-3.0, 3.0), unit(0.0, 1.0);
  for (int k = 1; k <= t.N(); ++k) {
    for (int r = 1; r <= t.NR(); ++r)
      t.SetCoefficient(r, k, unit(rng) < zeroShare ? 0 : value(rng));
    t.Objective[k] = value(rng);
  }
  for (int r = 1; r <= t.NR(); ++r) t.RightHandSide[r] = value(rng);
}

// The first difference between the tableau and the plain one, "" when there is none.
std::string Difference(const DietTableau& t, const PlainTableau& plain) {
  for (int k = 1; k <= t.N(); ++k) {
    // SameBits is used because == would accept -0.0 for 0 and would reject a NaN even where both
    // sides hold the same one.
    if (!SameBits(t.Objective[k], plain.objective[k]))
      return "objective " + std::to_string(k);
    for (int q = 1; q <= t.NR(); ++q)
      if (!SameBits(t.Coefficient(q, k), plain.a[q][k]))
        return "row " + std::to_string(q) + " column " + std::to_string(k);
  }
  for (int q = 1; q <= t.NR(); ++q)
    if (!SameBits(t.RightHandSide[q], plain.rhs[q]))
      return "right-hand side " + std::to_string(q);
  return "";
}

TEST(TableauTest, ExchangeGivesTheSameBitsAsTheStepByStepOrder) {
  struct Case {
    int n;
    double zeroShare;
    int r, s;
    double pivot;
    // The column s % n + 1 is the one after s, going round at the end: s = 12 of 40 gives 13, and
    // s = 40 gives 1. With n above 1 it is never the pivot column, so the pivot stays as set.
    double pivotRowEntry = 0;  // put in column s % n + 1 of row r when not 0
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The cases cover the corners as well as the inside: with n = 150 there are 168 rows, so row 168
  // with column 150 is the last entry. Pivots of 1 and of other sizes both occur, from full
  // tableaus to nearly empty ones.
  const Case cases[] = {
      {150, 0.0, 7, 3, 1.75},
      {150, 0.3, 168, 150, 1.75},
      {150, 0.9, 1, 1, 1.75},
      {40, 0.6, 20, 12, 1},
      {1, 0.0, 19, 1, -0.5},
      {150, 0.995, 3, 9, 1.75},
      // A pivot row holding an infinity: the rows the pivot column does not reach keep
      // their values, the others take the infinity's.
      {40, 0.5, 20, 12, 1.75, kInfinity},
      {40, 0.5, 3, 40, 1, -kInfinity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " zeros " << c.zeroShare << " row "
                                    << c.r << " column " << c.s);
    DietTableau t(c.n);
    FillRandom(t, c.zeroShare, 17);
    // FillRandom may have put a 0 here, and a pivot must not be 0, as the exchange divides by it.
    t.SetCoefficient(c.r, c.s, c.pivot);
    if (c.pivotRowEntry != 0) t.SetCoefficient(c.r, c.s % c.n + 1, c.pivotRowEntry);
    // The copy is taken after the pivot and the infinity are set and before Exchange, so both
    // sides start from the same numbers.
    PlainTableau plain = PlainCopy(t);
    Exchange(t, c.r, c.s);
    PlainExchange(plain, c.r, c.s);
    ASSERT_EQ(Difference(t, plain), "");
  }
}

// Exchanges in turn: nothing of one exchange may spoil the next.
TEST(TableauTest, ExchangesInTurnGiveTheSameBitsAsTheStepByStepOrder) {
  for (const double zeroShare : {0.0, 0.9, 0.97}) {
    SCOPED_TRACE(testing::Message() << "zeros " << zeroShare);
    constexpr int kN = 40;
    DietTableau t(kN);
    FillRandom(t, zeroShare, 5);
    PlainTableau plain = PlainCopy(t);
    for (int step = 0; step < 60; ++step) {
      // Column by column; of its entries the one of largest size, the last row on ties.
      const int s = step * 7 % kN + 1;
      int r = 0;
      for (int q = 1; q <= plain.nr; ++q)
        if (plain.a[q][s] != 0 &&
            (r == 0 || std::fabs(plain.a[q][s]) >= std::fabs(plain.a[r][s])))
          r = q;
      // r stays 0 when the column holds only zeros; there is no pivot to use, so the step is
      // passed over in both tableaus.
      if (r == 0) continue;
      Exchange(t, r, s);
      PlainExchange(plain, r, s);
      // Stopping at the first difference matters: the next pivot is chosen from the plain tableau
      // and suits the other one only while the two are equal.
      ASSERT_EQ(Difference(t, plain), "") << "step " << step;
    }
  }
}

TEST(TableauTest, RightHandSidesAndShortRows) {
  Store store = TwoFoods();
  store.RdaTable(kFat) = 1;  // no food has fat: row 3 falls short by all of it
  store.TestDiet[1] = 1;
  DietTableau t(2);
  LoadFoods(t, store);
  SetAllLimits(t, store, 0.5);
  // Row 3 comes to 0 - 1 = -1, and the rows below 0 are the ones returned.
  EXPECT_EQ(PrepareRightHandSides(t, store), std::vector<int>({3}));
  EXPECT_EQ(t.RightHandSide[1], 4 * 1.5 + 2 * 0.5 - 2);
  EXPECT_EQ(t.RightHandSide[2], 2 * 1.5 + 8 * 0.5 - 6);  // exactly 1
  // The shortfall is given as a share of the goal: 1 missing out of 1 is 100 percent.
  EXPECT_EQ(ShortfallPercent(t, store, 3), 100);
  // A row exactly at 0 is no shortfall.
  store.RdaTable(kCarbohydrates) = 7;
  // The goals are read afresh by the next PrepareRightHandSides, without loading the foods again.
  // Carbohydrates then come to 3 + 4 - 7 = 0.
  store.RdaTable(kFat) = 0;
  EXPECT_TRUE(PrepareRightHandSides(t, store).empty());
  EXPECT_EQ(t.RightHandSide[2], 0);
}

TEST(TableauTest, EveryAttemptStartsFromZero) {
  Store store = TwoFoods();
  DietTableau t(2);
  LoadFoods(t, store);
  SetAllLimits(t, store, 3);
  PrepareRightHandSides(t, store);
  // The second attempt uses lower limits, so anything left from the first would show: protein must
  // be 4 + 2 - 2 = 4, not that added to the 16 of the first attempt.
  SetAllLimits(t, store, 1);
  PrepareRightHandSides(t, store);
  EXPECT_EQ(t.RightHandSide[1], 4);
  EXPECT_EQ(t.MaxTotals[20], 300);
  // Before any exchange the program diet holds each food at its limit.
  EXPECT_EQ(store.ProgramDiet[1], 1);
  EXPECT_EQ(t.RightHandSide[19], 1);
}

TEST(TableauTest, MultivitaminCreditCoversASmallShortfall) {
  struct Case {
    int nutrient, row;
    double foodAmount, goal;
    bool multivitamin, isShort;
  };
  // The credit is added before the row is judged: 50 - 120 + 90 = 20 is enough, while 10 - 120 +
  // 90 = -20 is short. Nutrient and row numbers differ, as nutrient 22 is row 18, and the result
  // lists rows.
  const Case cases[] = {
      {kVitaminC, 6, 50, 120, true, false},  // short by 70, credit 90
      {kVitaminC, 6, 50, 120, false, true},  //
      {kVitaminC, 6, 10, 120, true, true},   // short by 110
      {kProtein, 1, 10, 11, true, true},     // rows 1..4 get no credit
      {22, 18, 0, 10, true, false},          // exactly covered
      {19, 15, 0, 7.8, true, true},          // credit 7.7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "nutrient " << c.nutrient << " mv " << c.multivitamin);
    Store store = StoreWithGoals({{c.nutrient, c.goal}});
    store.TakesMultivitamin = c.multivitamin;
    AddFood(store, "Juice", {{kCalories, 50}, {c.nutrient, c.foodAmount}});
    DietTableau t(1);
    LoadFoods(t, store);
    SetFoodLimit(t, store, 1, 1);
    const std::vector<int> rows = PrepareRightHandSides(t, store);
    EXPECT_EQ(!rows.empty(), c.isShort);
    if (c.isShort) {
      EXPECT_EQ(rows, std::vector<int>({c.row}));
    }
  }
}

TEST(TableauTest, EmptyPantryIsShortWhereverTheGoalExceedsTheCredit) {
  Store store;
  // Row 0 of the matrix holds the goals; the foods start at row 1.
  store.NutrientMatrix[0] = builder_test::TypicalGoals();
  DietTableau t(0);
  LoadFoods(t, store);
  // With no food each right-hand side is minus its goal, so all 18 nutrient rows are short, each
  // by 100 percent. The multivitamin then covers 11 of them and leaves 7.
  EXPECT_EQ(PrepareRightHandSides(t, store).size(), 18u);
  EXPECT_EQ(ShortfallPercent(t, store, 1), 100);
  store.TakesMultivitamin = true;
  // Credits at or above the typical goal: vitamins A, C, B1, B2, niacin, B6, B12,
  // folacin, iron, zinc and E.
  EXPECT_EQ(PrepareRightHandSides(t, store), std::vector<int>({1, 2, 3, 4, 13, 15, 17}));
}

TEST(TableauTest, RemovedFoodStaysRemovedWhenItsLimitComesBack) {
  Store store = TwoFoods();
  DietTableau t(2);
  LoadFoods(t, store);
  SetFoodLimit(t, store, 1, 0);
  // RemoveFood clears the whole column, its entry in limit row 19 included, and the objective.
  // With an objective of 0, taking the food away promises no saving, even after a later limit
  // gives it an amount again.
  RemoveFood(t, 1);
  SetAllLimits(t, store, 2);  // a retry gives it a limit again
  PrepareRightHandSides(t, store);
  for (int r = 1; r <= t.NR(); ++r) EXPECT_EQ(t.Coefficient(r, 1), 0) << "row " << r;
  EXPECT_EQ(t.Objective[1], 0);
  EXPECT_EQ(t.RightHandSide[1], 4 * 2 + 2 * 2 - 2);  // counted at its full amount
  EXPECT_EQ(t.Coefficient(20, 2), 1);
  EXPECT_LT(CheckAccuracy(t, store), 1e-15);
}

TEST(TableauTest, StorageThatCannotBeHadEndsTheRunWithError203) {
  CountingStorage storage;
  storage.refuse = true;
  try {
    DietTableau t(150, storage);
    // Reached only if the constructor returns; FAIL leaves the test by returning, so the handler
    // below does not see it.
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.code, 203);
  }
}

TEST(TableauTest, StorageIsGivenBack) {
  CountingStorage storage;
  {
    // The inner block ends the tableau's life before the last check, so the destructor has had its
    // chance to return the storage.
    DietTableau t(150, storage);
    EXPECT_EQ(storage.out, 1);
  }
  EXPECT_EQ(storage.out, 0);
}

TEST(TableauTest, AccuracyCheckStaysSmallAlongASearchPath) {
  Store store = RandomPantry(60, 5);
  DietTableau t(60);
  LoadFoods(t, store);
  SetAllLimits(t, store, 3);
  ASSERT_TRUE(PrepareRightHandSides(t, store).empty());
  // A plain largest-objective simplex; the check must stay at rounding size, and a
  // spoiled entry must show.
  for (int step = 0; step < 40; ++step) {
    int s = 0;
    // The column with the largest objective above 0 enters; when none is above 0 nothing more can
    // be saved and the walk ends.
    for (int k = 1; k <= t.N(); ++k)
      if (t.Objective[k] > 0 && (s == 0 || t.Objective[k] > t.Objective[s])) s = k;
    if (s == 0) break;
    int r = 0;
    // The row with the smallest ratio of right-hand side to entry leaves, which keeps the
    // right-hand sides from falling below 0. For TwoFoods with limits of 1, column 2 has the
    // ratios 4 / 2, 4 / 8 and 1 / 1, so row 2 is chosen.
    for (int q = 1; q <= t.NR(); ++q)
      if (t.Coefficient(q, s) > 0 &&
          (r == 0 || t.RightHandSide[q] / t.Coefficient(q, s) <
                         t.RightHandSide[r] / t.Coefficient(r, s)))
        r = q;
    // A row is always found, because the limit rows bound how much of each food can be taken away.
    ASSERT_NE(r, 0);
    Exchange(t, r, s);
    // Must come before the check, which matches the numbers with the variables their rows and
    // columns stand for.
    std::swap(t.RowVariable[r], t.ColumnVariable[s]);
    ASSERT_LT(CheckAccuracy(t, store), 1e-9) << "step " << step;
  }
  const double kept = t.Coefficient(5, 7);
  t.SetCoefficient(5, 7, kept + 1);
  EXPECT_GT(CheckAccuracy(t, store), 1e-6);
  // The entry is put back so that the second check can fail only through the right-hand side.
  t.SetCoefficient(5, 7, kept);
  t.RightHandSide[9] += 1;
  EXPECT_GT(CheckAccuracy(t, store), 1e-6);
}

}  // namespace
