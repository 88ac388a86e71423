#include "diet/totals.h"

#include <limits>

// In the units of the nutrient catalogue; index 0 unused.
const NutrientRow MultivitaminPreset = {
    0,    0,   0,  0,   0,  0,   0,   0,    //
    1400, 150, 5,  5,   30, 3,   4.5, 400,  // 8 Vitamin A .. 15 Folacin
    0,    162, 30, 7.7, 24, 100, 10};       // 16 Sodium .. 22 Vitamin E

void ClearNutrientTotals(Store& store) { store.NutrientTotals.fill(0.0); }

void ApplyMultivitamin(Store& store) {
  if (!store.TakesMultivitamin) return;
  for (int j = 1; j <= kNutrientCount; ++j)
    if (MultivitaminPreset[j] != 0) store.NutrientTotals[j] = MultivitaminPreset[j];
}

void ComputeNutrientTotals(Store& store, const Servings& servings) {
  ClearNutrientTotals(store);
  ApplyMultivitamin(store);
  for (int i = 1; i <= store.FoodCount; ++i)
    for (int j = 1; j <= kNutrientCount; ++j)
      store.NutrientTotals[j] += store.NutrientMatrix[i][j] * servings[i];
}

double PercentOfGoal(double amount, double goal) {
  if (goal == 0) return std::numeric_limits<double>::quiet_NaN();
  return 100 * amount / goal;
}

double CalorieShare(const std::array<double, kNutrientCount + 1>& totals, int j) {
  // 400 x total / calories, multiplied for fat by 9 / 4 (2.25), as the list has always
  // worked it out.
  const double share = 100 * CaloriesPerGram(kProtein) * totals[j] / totals[kCalories];
  return j == kFat ? share * (CaloriesPerGram(kFat) / CaloriesPerGram(kProtein)) : share;
}
