#include "core/food_units.h"

namespace {

// "\xE6g" is µg, "\xE0" alpha (code page 437).
constexpr std::string_view kTodayUnits[] = {"\xE6g RAE", "\xE6g DFE", "mg \xE0-toc"};

int ChangedIndex(int j) {
  for (int k = 0; k < 3; ++k)
    if (kChangedUnitNutrients[k] == j) return k;
  return -1;
}

}  // namespace

bool OnTodaysIntakes(const Store& store) {
  return store.Standard == IntakeStandard::kDri;
}

std::string_view NutrientUnit(const Store& store, int j) {
  const int k = ChangedIndex(j);
  if (k >= 0 && OnTodaysIntakes(store)) return kTodayUnits[k];
  return NutrientUnits[j];
}

NutrientRow InStandard(const Store& store, const NutrientRow& row1989,
                       const TodayFigures& today) {
  NutrientRow row = row1989;
  if (!OnTodaysIntakes(store)) return row;
  const TodayFigures known = TodayOf(today, row1989);
  for (int j : kChangedUnitNutrients) row[j] = known.Amount[TodayFigureOf(j)];
  return row;
}

void PutFoodFigures(Store& store, int i, const NutrientRow& row1989,
                    const TodayFigures& today) {
  PantryFigures& figures = store.FoodFigures[i];
  figures.Today = TodayOf(today, row1989);
  for (int k = 0; k < 3; ++k) figures.Rda1989[k] = row1989[kChangedUnitNutrients[k]];
  store.NutrientMatrix[i] = InStandard(store, row1989, figures.Today);
}

NutrientRow Rda1989Row(const Store& store, int i) {
  NutrientRow row = store.NutrientMatrix[i];
  const PantryFigures& figures = store.FoodFigures[i];
  if (!OnTodaysIntakes(store) || !figures.Today.Known) return row;
  for (int k = 0; k < 3; ++k) row[kChangedUnitNutrients[k]] = figures.Rda1989[k];
  return row;
}

TodayFigures TodayOfFood(const Store& store, int i) {
  return TodayOf(store.FoodFigures[i].Today, Rda1989Row(store, i));
}

void ApplyIntakeStandard(Store& store) {
  for (int i = 1; i <= store.FoodCount + 1 && i <= PantryCapacity + 1; ++i) {
    PantryFigures& figures = store.FoodFigures[i];
    NutrientRow& row = store.NutrientMatrix[i];
    if (!figures.Today.Known) {
      // A row put without its figures holds 1989 ones: keep them, estimate today's.
      if (!OnTodaysIntakes(store)) continue;
      PutFoodFigures(store, i, row, {});
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      const int j = kChangedUnitNutrients[k];
      row[j] = OnTodaysIntakes(store) ? figures.Today.Amount[TodayFigureOf(j)]
                                      : figures.Rda1989[k];
    }
  }
}

bool ShownAsEstimate(const Store& store, const TodayFigures& today, int j) {
  const int f = TodayFigureOf(j);
  if (!OnTodaysIntakes(store) || f < 0) return false;
  return !today.Known || today.IsEstimate(f);
}
