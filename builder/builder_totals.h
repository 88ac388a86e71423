// The diet's totals while the builder runs, by builder position. During a run
// NutrientTotals[1..20] holds nutrient BuilderNutrientOrder[p] at position p (19 sodium,
// 20 calories), not nutrient p: the search writes them (CurrentTotals) and its rules and
// screen read them, and every analysis works its totals out afresh by nutrient before
// use. Every use in the builder goes through this view, so that a position is never
// taken for a nutrient number.
#pragma once

#include <array>

#include "core/nutrients.h"
#include "core/store.h"

inline constexpr int kProteinPosition = 1;
inline constexpr int kSodiumPosition = 19;
inline constexpr int kCaloriesPosition = kBuilderPositions;

template <class Totals>  // std::array<double, kNutrientCount + 1>, const or not
class BuilderTotalsOf {
 public:
  explicit BuilderTotalsOf(Totals& totals) : totals_(totals) {}

  // The total of builder position p (1..20), nutrient BuilderNutrientOrder[p].
  auto& At(int p) const { return totals_[p]; }
  double Protein() const { return totals_[kProteinPosition]; }
  double Sodium() const { return totals_[kSodiumPosition]; }
  double Calories() const { return totals_[kCaloriesPosition]; }

 private:
  Totals& totals_;
};

using BuilderTotals = BuilderTotalsOf<const std::array<double, kNutrientCount + 1>>;
using WritableBuilderTotals = BuilderTotalsOf<std::array<double, kNutrientCount + 1>>;

inline BuilderTotals BuilderTotalsIn(const Store& store) {
  return BuilderTotals(store.NutrientTotals);
}
inline WritableBuilderTotals BuilderTotalsIn(Store& store) {
  return WritableBuilderTotals(store.NutrientTotals);
}
