// The builder's feasibility check and search against GLPK on the same programme: the
// shortfall check agrees with GLPK's feasibility, the builder's diet meets every
// constrained row and every bound, and its calories are never below GLPK's optimum.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "builder/build_program_diet.h"
#include "builder/builder_run.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/builder/glpk_programme.h"

namespace {

using builder_test::RandomPantry;

// With foods at 0 the seed sets just the backend's random sequence; otherwise it also generates
// the pantry, so two cases with equal foods and seed differ in their other settings alone.
struct OracleCase {
  const char* name;
  int foods;  // 0: the sample pantry
  uint64_t seed;
  double limit;
  bool multivitamin;
  std::vector<int> testDiet;  // foods with one serving in the test diet
  std::vector<int> removed;   // foods given a limit of 0
  double sodiumFactor;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

class OracleTest : public testing::TestWithParam<OracleCase> {};

TEST_P(OracleTest, BuilderAgreesWithGlpk) {
  const OracleCase& c = GetParam();
  Store store;
  if (c.foods == 0) {
    std::optional<Store> sample = builder_test::PantryFromFile(
        std::string(MENUTROVE_BINARY_DIR) + "/data/sample.flb");
    if (!sample) GTEST_SKIP() << "build/data/sample.flb not built";
    store = *sample;
  } else {
    store = RandomPantry(c.foods, c.seed);
  }
  // The multivitamin and the test diet have to be in the store before the right-hand sides are
  // prepared, because both reduce what a nutrient row still needs.
  store.TakesMultivitamin = c.multivitamin;
  for (int i : c.testDiet) store.TestDiet[i] = 1;

  BuilderRun run(store.FoodCount);
  LoadFoods(run.Tableau, store);
  for (int i = 1; i <= store.FoodCount; ++i) SetFoodLimit(run.Tableau, store, i, c.limit);
  for (int i : c.removed) {
    SetFoodLimit(run.Tableau, store, i, 0);
    RemoveFood(run.Tableau, i);
  }
  const bool isShort = !PrepareRightHandSides(run.Tableau, store).empty();
  // GLPK must be run before the search: it takes its upper bounds from ProgramDiet, which holds
  // the limits now and the servings found afterwards.
  const builder_test::GlpkSolution glpk = builder_test::SolveWithGlpk(store, run.Tableau);
  ASSERT_EQ(!isShort, glpk.feasible);
  if (isShort) return;

  // Copied because the search replaces the limits in ProgramDiet with its result, and the bounds
  // are checked against them below.
  const std::array<double, PantryCapacity + 1> limits = store.ProgramDiet;
  ScriptedBackend backend;
  backend.SetSeed(c.seed);
  Console con(backend);
  run.SodiumFactor = c.sodiumFactor;
  // By that formula 60 foods cost 280,800 operations per exchange and 150 foods 3,780,000, hence
  // the cut-off.
  run.CheckEveryExchange = store.FoodCount <= 60;  // the check costs N^2 (N + 18)
  SearchProgramDiet(run, store, con);
  EXPECT_LT(run.WorstDeviation, 1e-9);

  double calories = 0;
  for (int i = 1; i <= store.FoodCount; ++i) {
    const double servings = store.TestDiet[i] + store.ProgramDiet[i];
    calories += store.NutrientMatrix[i][kCalories] * servings;
    // The tolerance grows with the limit but has a floor: 1e-9 for a limit of 0.3, 1e-8 for a
    // limit of 10.
    const double slack = 1e-9 * std::max(1.0, limits[i]);
    EXPECT_GE(store.ProgramDiet[i], -slack) << store.FoodName[i].str();
    EXPECT_LE(store.ProgramDiet[i], limits[i] + slack) << store.FoodName[i].str();
  }
  for (int r = 1; r <= kNutrientRows; ++r) {
    const int n = BuilderNutrientOrder[r];
    // size adds up the magnitudes of the terms, since the rounding error of total follows these
    // even where terms of opposite sign cancel.
    double total = 0, size = 0;
    for (int i = 1; i <= store.FoodCount; ++i) {
      const double term =
          store.NutrientMatrix[i][n] * (store.TestDiet[i] + store.ProgramDiet[i]);
      total += term;
      size += std::fabs(term);
    }
    const double need =
        store.RdaTable(n) - (store.TakesMultivitamin ? BuilderMultivitaminCredit[r] : 0);
    EXPECT_GE(total, need - 1e-9 * std::max({1.0, std::fabs(need), size}))
        << NutrientNames[n];
  }
  // A diet that meets the rows and bounds cannot cost less than the optimum, so a lower value
  // would mean a broken constraint or a wrong sum. The builder may end above the optimum; how far
  // is printed, not tested.
  EXPECT_GE(calories, glpk.calories * (1 - 1e-9));
  std::printf("  %-28s %3d pivots: builder %9.2f kcal, GLPK %9.2f kcal, ratio %.4f\n",
              c.name, run.PivotCount, calories, glpk.calories, calories / glpk.calories);
}

const OracleCase kCases[] = {
    {"sample, limit 3, normal", 0, 1, 3, false, {}, {}, kSodiumNormal},
    {"sample, limit 1, no limit", 0, 2, 1, false, {}, {}, kSodiumNoLimit},
    {"sample, limit 3, multivitamin", 0, 3, 3, true, {1, 5}, {2}, kSodiumRestricted},
    {"5 foods, limit 1", 5, 1, 1, false, {}, {}, kSodiumNormal},
    {"5 foods, limit 30", 5, 1, 30, false, {}, {}, kSodiumNormal},
    {"12 foods, limit 4, mv", 12, 7, 4, true, {}, {}, kSodiumNoLimit},
    {"20 foods, limit 2", 20, 2, 2, false, {3}, {}, kSodiumNormal},
    {"20 foods, limit 0.3", 20, 2, 0.3, true, {}, {}, kSodiumNormal},
    {"60 foods, limit 3", 60, 3, 3, false, {}, {4, 9}, kSodiumRestricted},
    {"60 foods, limit 1, mv", 60, 13, 1, true, {1, 2, 3}, {}, kSodiumNoLimit},
    {"150 foods, limit 3", 150, 4, 3, false, {}, {}, kSodiumNormal},
    {"150 foods, limit 0.5", 150, 5, 0.5, true, {10, 20}, {30}, kSodiumNoLimit},
    {"150 foods, limit 10", 150, 6, 10, false, {}, {}, kSodiumRestricted},
};

INSTANTIATE_TEST_SUITE_P(Pantries, OracleTest, testing::ValuesIn(kCases));

}  // namespace
