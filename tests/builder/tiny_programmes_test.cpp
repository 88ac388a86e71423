// Tiny programmes kept as regression cases, each named after what it reproduces, with
// the number of exchanges the whole search makes and the calories it ends at (worked
// out by hand: where the search runs to its end they are the programme's optimum).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "builder/build_program_diet.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"

namespace {

using builder_test::AddFood;
using builder_test::StoreWithGoals;

// One pantry with its limits and the expected outcome. The pantry is a function, so the test
// builds a new Store for itself.
struct SpecialProgramme {
  const char* name;
  std::function<Store()> pantry;
  std::vector<double> limits;  // by food
  double sodiumFactor;
  int pivots;
  double calories;  // of the foods added, as ProgramDiet holds them
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const SpecialProgramme& p, std::ostream* os) { *os << p.name; }

const SpecialProgramme kProgrammes[] = {
    {"emptyPantry", [] { return StoreWithGoals({}); }, {}, kSodiumNoLimit, 0, 0},
    {"noCaloriesToTakeAway",
     [] {
       Store s = StoreWithGoals({{kProtein, 10}});
       // Two servings give 40 protein against a goal of 10, but taking water away saves no
       // calories, so no exchange is worth making.
       AddFood(s, "Water", {{kProtein, 20}});
       return s;
     },
     {2},
     kSodiumNoLimit,
     0,
     0},
    {"saltlessPantryUnderTheNormalRule",
     [] {
       Store s = StoreWithGoals({{kProtein, 10}});
       // The 3 servings stay, 3 * 200 = 600 calories, although 2.5 would meet the protein goal.
       AddFood(s, "Rice", {{kCalories, 200}, {kProtein, 4}});
       return s;
     },
     {3},
     kSodiumNormal,
     0,
     600},
    {"oneFoodDownToItsProteinGoal",
     [] {
       Store s = StoreWithGoals({{kCalories, 2000}, {kProtein, 50}});
       // Ten servings have 50 protein to spare, so 50 / 10 = 5 can go and 5 * 100 calories remain.
       AddFood(s, "Beans", {{kCalories, 100}, {kProtein, 10}});
       return s;
     },
     {10},
     kSodiumNoLimit,
     1,
     500},
    {"cheaperFoodBringsTheFirstBack",
     [] {
       Store s = StoreWithGoals({{kCalories, 2000}, {kProtein, 20}});
       // Taking the largest objective first removes the beans, then 6 of the bacon. Beans cost 10
       // calories per unit of protein and bacon 18, so the third exchange brings the beans back:
       // 100 + 2 * 90 = 280.
       AddFood(s, "Beans", {{kCalories, 100}, {kProtein, 10}});
       AddFood(s, "Bacon", {{kCalories, 90}, {kProtein, 5}});
       return s;
     },
     {1, 10},
     kSodiumNoLimit,
     3,
     280},
    {"butterCutToTheFatGoal",
     [] {
       Store s = StoreWithGoals({{kCalories, 2000}, {kProtein, 10}, {kFat, 5}});
       // Beans fall to 1 for the protein goal and supply 1 fat; butter supplies the other 4 with
       // 0.4 servings: 100 + 120 = 220.
       AddFood(s, "Beans", {{kCalories, 100}, {kProtein, 10}, {kFat, 1}});
       AddFood(s, "Butter", {{kCalories, 300}, {kFat, 10}});
       return s;
     },
     {2, 2},
     kSodiumNoLimit,
     2,
     220},
};

class SpecialProgrammesTest : public testing::TestWithParam<SpecialProgramme> {};

TEST_P(SpecialProgrammesTest, WholeSearch) {
  const SpecialProgramme& p = GetParam();
  Store store = p.pantry();
  BuilderRun run(store.FoodCount);
  LoadFoods(run.Tableau, store);
  // Foods count from 1 and limits from 0, so a programme needs one limit for each food.
  for (int i = 1; i <= store.FoodCount; ++i)
    SetFoodLimit(run.Tableau, store, i, p.limits[i - 1]);
  ASSERT_TRUE(PrepareRightHandSides(run.Tableau, store).empty());
  run.SodiumFactor = p.sodiumFactor;
  // Set before the search, so that WorstDeviation covers its exchanges.
  run.CheckEveryExchange = true;
  ScriptedBackend backend;
  Console con(backend);
  SearchProgramDiet(run, store, con);
  EXPECT_LT(run.WorstDeviation, 1e-12);
  EXPECT_EQ(run.PivotCount, p.pivots);
  double calories = 0;
  for (int i = 1; i <= store.FoodCount; ++i)
    calories += store.NutrientMatrix[i][kCalories] * store.ProgramDiet[i];
  EXPECT_NEAR(calories, p.calories, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Builder, SpecialProgrammesTest, testing::ValuesIn(kProgrammes));

}  // namespace
