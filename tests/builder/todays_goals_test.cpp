// The builder for a person on today's intakes: the same search, on goals from the
// life-stage tables, with sodium an amount to stay below (2300 mg, not raised to 3000).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "builder/build_program_diet.h"
#include "builder/pivot_rules.h"
#include "builder/tableau.h"
#include "person/intake_goals.h"
#include "person/questionnaire.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"

namespace {

// One of the shipped tables, each line read as the questionnaire reads it.
NutrientRow ShippedTable(const std::string& name) {
  std::ifstream in(std::string(MENUTROVE_SOURCE_DIR) + "/data/" + name);
  EXPECT_TRUE(in) << "no " << name;
  NutrientRow values{};
  std::string line;
  for (int j = 1; j <= kNutrientCount && std::getline(in, line); ++j)
    values[j] = BaseTableValue(line);
  return values;
}

// A woman of 40 at the reference weight, activity 3, who does not smoke, on today's
// intakes, as sign-in leaves her goals.
NutrientRow WomanOf40Today() {
  GoalAnswers answers{'F', 'f', 'N', 'N', 1, 1, false, 40};
  return SignInGoals(GoalsFromTables(ShippedTable("FfNN.rda"), ShippedTable("F31.dri"),
                                     answers, IntakeStandard::kDri),
                     IntakeStandard::kDri);
}

TEST(TodaysGoalsBuilder, TheSodiumRuleWeighsSodiumAgainstTodaysLimit) {
  Store store;
  store.NutrientMatrix[0] = WomanOf40Today();
  ASSERT_EQ(store.RdaTable(kSodium), 2300);
  // Sodium at 2300 mg in a day of the calorie goal: its share equals the calorie share.
  store.NutrientTotals[19] = 2300;
  store.NutrientTotals[20] = store.RdaTable(kCalories);
  EXPECT_DOUBLE_EQ(NextSodiumRatio(2, 1, store), 1);
}

TEST(TodaysGoalsBuilder, MeetsEveryGoalOfAWomanOf40FromTheSamplePantry) {
  std::optional<Store> pantry = builder_test::PantryFromFile(
      std::string(MENUTROVE_BINARY_DIR) + "/data/sample.flb");
  if (!pantry) GTEST_SKIP() << "build/data/sample.flb not built";
  ScriptedBackend backend;
  Console con{backend};
  Printer printer{std::string()};
  builder_test::CountingStorage storage;
  backend.SetNow({2026, 12, 22, 9, 30, 0, 0});
  backend.SetSeed(2024);
  Store& store = *pantry;
  store.NutrientMatrix[0] = WomanOf40Today();
  // No multivitamin, no single limits, 5 servings at most, the normal sodium rule; a
  // key for the calorie notice, no printing, the review's pauses, and "Go to test
  // diet", then Q leaves the test diet menu.
  backend.Type(std::string("nn5\r2") + " n" + "        " + "G" + "Q");
  BuildProgramDiet(store, con, printer, storage);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(storage.out, 0);

  double calories = 0;
  for (int i = 1; i <= store.FoodCount; ++i)
    calories += store.NutrientMatrix[i][kCalories] * store.TestDiet[i];
  EXPECT_GT(calories, 0);
  for (int r = 1; r <= kNutrientRows; ++r) {
    const int n = BuilderNutrientOrder[r];
    double total = 0;
    for (int i = 1; i <= store.FoodCount; ++i)
      total += store.NutrientMatrix[i][n] * store.TestDiet[i];
    const double goal = store.RdaTable(n);
    EXPECT_GE(total, goal - 1e-9 * std::max(1.0, goal)) << NutrientNames[n];
  }
  // Today's figures, not the 1989 ones, were the goals met.
  EXPECT_EQ(store.RdaTable(kVitaminC), 75);
  EXPECT_EQ(store.RdaTable(kCarbohydrates), 130);
}

}  // namespace
