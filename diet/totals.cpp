#include "diet/totals.h"

#include <limits>

#include "core/food_units.h"

// In the units of the nutrient catalogue; index 0 unused.
const NutrientRow MultivitaminPreset = {
    0,    0,   0,  0,   0,  0,   0,   0,    //
    1400, 150, 5,  5,   30, 3,   4.5, 400,  // 8 Vitamin A .. 15 Folacin
    0,    162, 30, 7.7, 24, 100, 10};       // 16 Sodium .. 22 Vitamin E

const NutrientRow MultivitaminToday = {
    0,    0,   0,  0,   0,  0,   0,   0,    //
    1400, 150, 5,  5,   30, 3,   4.5, 680,  // 8 Vitamin A .. 15 Folate (400 folic acid)
    0,    162, 30, 7.7, 24, 100, 10};       // 16 Sodium .. 22 Vitamin E

// Vitamin A as retinol, folate as folic acid; the limits of niacin, magnesium and
// vitamin E concern supplements, so the multivitamin's alone.
const NutrientRow MultivitaminLimitParts = {0,    0,   0,  0, 0,  0,   0, 0,    //
                                            1400, 150, 0,  0, 30, 3,   0, 400,  //
                                            0,    162, 30, 0, 24, 100, 10};

const NutrientRow& MultivitaminOf(const Store& store) {
  return OnTodaysIntakes(store) ? MultivitaminToday : MultivitaminPreset;
}

namespace {

// The food figure each limit compares, beside the totals: retinol for vitamin A, folic
// acid for folate; none for the nutrients whose limit concerns supplements only.
int LimitFigureOf(int j) {
  switch (j) {
    case kVitaminA:
      return kTodayRetinol;
    case kFolacin:
      return kTodayFolicAcid;
    default:
      return -1;
  }
}

bool FoodsCount(int j) {
  return j == kVitaminC || j == kVitaminB6 || j == kCalcium || j == kIron || j == kZinc;
}

}  // namespace

DayTotals ComputeDayTotals(const Store& store, const Servings& servings) {
  DayTotals day;
  const NutrientRow& vitamin = MultivitaminOf(store);
  if (store.TakesMultivitamin) {
    for (int j = 1; j <= kNutrientCount; ++j) {
      if (vitamin[j] != 0) day.Totals[j] = vitamin[j];
      day.LimitTotals[j] = MultivitaminLimitParts[j];
    }
  }
  for (int i = 1; i <= store.FoodCount; ++i)
    for (int j = 1; j <= kNutrientCount; ++j)
      day.Totals[j] += store.NutrientMatrix[i][j] * servings[i];
  for (int j = 1; j <= kNutrientCount; ++j)
    if (FoodsCount(j)) day.LimitTotals[j] = day.Totals[j];
  if (!OnTodaysIntakes(store)) return day;
  for (int i = 1; i <= store.FoodCount; ++i) {
    if (servings[i] == 0) continue;
    const TodayFigures today = TodayOfFood(store, i);
    for (int j : kChangedUnitNutrients)
      if (ShownAsEstimate(store, today, j)) day.Estimated[j] = true;
    for (int j : {kVitaminA, kFolacin}) {
      const int f = LimitFigureOf(j);
      day.LimitTotals[j] += today.Amount[f] * servings[i];
      if (today.IsEstimate(f)) day.LimitEstimated[j] = true;
    }
  }
  return day;
}

void ClearNutrientTotals(Store& store) { store.NutrientTotals.fill(0.0); }

void ApplyMultivitamin(Store& store) {
  if (!store.TakesMultivitamin) return;
  const NutrientRow& vitamin = MultivitaminOf(store);
  for (int j = 1; j <= kNutrientCount; ++j)
    if (vitamin[j] != 0) store.NutrientTotals[j] = vitamin[j];
}

void ComputeNutrientTotals(Store& store, const Servings& servings) {
  const DayTotals day = ComputeDayTotals(store, servings);
  store.NutrientTotals = day.Totals;
  store.LimitTotals = day.LimitTotals;
  store.EstimatedTotals = day.Estimated;
  store.EstimatedLimitTotals = day.LimitEstimated;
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
