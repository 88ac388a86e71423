/*
 * Checks how pantry foods, servings and the multivitamin switch become nutrient totals, and how
 * totals become shares and percentages. The tests of ComputeNutrientTotals set up a fresh Store
 * and read the result back from store.NutrientTotals, which a call overwrites rather than adds to.
 * The last two tests need no Store.
 */
#include "diet/totals.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "tests/diet/diet_fixture.h"

namespace {

// Nutrient numbers start at 1. The ranges 8 to 15 and 17 to 22 make fourteen; 16 is left out
// because its preset is 0.
constexpr int kPresetNutrients[] = {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22};

TEST(Totals, EmptyDietWithoutMultivitaminIsAllZero) {
  Store store;
  AddFood(store, "Milk", "1 cup", {{kCalories, 150}, {kCalcium, 300}});
  // Leftover 7s prove that the call itself writes the zeros; without them a call that did nothing
  // could pass.
  store.NutrientTotals.fill(7);
  ComputeNutrientTotals(store, store.TestDiet);
  for (int j = 1; j <= kNutrientCount; ++j) EXPECT_EQ(store.NutrientTotals[j], 0) << j;
}

TEST(Totals, MultivitaminSetsItsFourteenAmountsOnly) {
  Store store;
  store.TakesMultivitamin = true;
  ComputeNutrientTotals(store, store.TestDiet);
  int set = 0;
  for (int j = 1; j <= kNutrientCount; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(store.NutrientTotals[j], MultivitaminPreset[j]);
    if (MultivitaminPreset[j] != 0) ++set;
  }
  EXPECT_EQ(set, 14);
  for (int j : kPresetNutrients) EXPECT_NE(MultivitaminPreset[j], 0) << j;
  EXPECT_EQ(MultivitaminPreset[8], 1400);
  EXPECT_EQ(MultivitaminPreset[19], 7.7);
  EXPECT_EQ(MultivitaminPreset[22], 10);
}

TEST(Totals, MultivitaminAssignsAndFoodsAddOnTop) {
  Store store;
  store.TakesMultivitamin = true;
  const int orange =
      AddFood(store, "Orange", "1 medium", {{kCalories, 60}, {kVitaminC, 70}});
  store.TestDiet[orange] = 2;
  store.NutrientTotals[kVitaminC] = 999;  // whatever was left is replaced
  ComputeNutrientTotals(store, store.TestDiet);
  EXPECT_EQ(store.NutrientTotals[kVitaminC], 150 + 2 * 70);
  ComputeNutrientTotals(store, store.TestDiet);  // recomputing gives the same
  EXPECT_EQ(store.NutrientTotals[kVitaminC], 290);
  EXPECT_EQ(store.NutrientTotals[kCalories], 120);
  store.TakesMultivitamin = false;
  ComputeNutrientTotals(store, store.TestDiet);
  EXPECT_EQ(store.NutrientTotals[kVitaminC], 140);
}

TEST(Totals, SumsServingsOfPantryFoodsOnly) {
  Store store;
  AddFood(store, "Bread", "1 slice", {{kCalories, 80}, {kProtein, 3}});
  AddFood(store, "Egg", "1 large", {{kCalories, 75}, {kProtein, 6}, {kCholesterol, 210}});
  // The slot behind the pantry is no pantry food, whatever it holds.
  store.NutrientMatrix[3][kCalories] = 1000;
  Servings servings{};
  servings[1] = 0.5;
  servings[2] = 2;
  // Five servings in slot 3 would add 5000 calories if the sum ran past the two foods counted.
  servings[3] = 5;
  ComputeNutrientTotals(store, servings);
  EXPECT_DOUBLE_EQ(store.NutrientTotals[kCalories], 40 + 150);
  EXPECT_DOUBLE_EQ(store.NutrientTotals[kProtein], 1.5 + 12);
  EXPECT_DOUBLE_EQ(store.NutrientTotals[kCholesterol], 420);
}

TEST(Totals, SharesOfCaloriesAre20_40_36) {
  std::array<double, kNutrientCount + 1> totals{};
  // At 4 calories a gram for protein and carbohydrates and 9 for fat, 5, 10 and 4 grams give 20,
  // 40 and 36 of these 100 calories.
  totals[kCalories] = 100;
  totals[kProtein] = 5;
  totals[kCarbohydrates] = 10;
  totals[kFat] = 4;
  EXPECT_EQ(FormatReal(CalorieShare(totals, kProtein), 6, 1), "  20.0");
  EXPECT_EQ(FormatReal(CalorieShare(totals, kCarbohydrates), 6, 1), "  40.0");
  EXPECT_EQ(FormatReal(CalorieShare(totals, kFat), 6, 1), "  36.0");
}

TEST(Totals, PercentOfAZeroGoalIsWrittenAsDashes) {
  EXPECT_DOUBLE_EQ(PercentOfGoal(30, 60), 50);
  EXPECT_DOUBLE_EQ(PercentOfGoal(90, 60), 150);
  // The dashes are right-aligned in the width of 8, and 0 of 0 is treated like 5 of 0.
  EXPECT_EQ(FormatReal(PercentOfGoal(5, 0), 8, 2), "      --");
  EXPECT_EQ(FormatReal(PercentOfGoal(0, 0), 8, 2), "      --");
}

}  // namespace
