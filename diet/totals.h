// The nutrient totals of a diet: what its servings supply in a day, with the fixed
// contribution of a daily multivitamin when the person takes one, and the quotients
// the lists show beside them.
#pragma once

#include <array>

#include "core/store.h"

using Servings = std::array<double, PantryCapacity + 1>;  // [1..150], as TestDiet

// The daily multivitamin's amounts; 0 where it gives nothing (nutrients 1..7 and 16).
extern const NutrientRow MultivitaminPreset;

// The multivitamin in today's units (vitamin A 1400 µg RAE of retinol, folate 400 µg of
// folic acid = 680 µg DFE, vitamin E 10 mg alpha-tocopherol; the rest as the preset),
// and the part of it that each upper limit concerns.
extern const NutrientRow MultivitaminToday;
extern const NutrientRow MultivitaminLimitParts;

// The preset in the person's standard.
const NutrientRow& MultivitaminOf(const Store& store);

// What a day's servings supply: the totals, the amount each upper limit concerns (as
// Store::LimitTotals) and which of them hold an estimate.
struct DayTotals {
  std::array<double, kNutrientCount + 1> Totals{};
  std::array<double, kNutrientCount + 1> LimitTotals{};
  std::array<bool, kNutrientCount + 1> Estimated{};
  std::array<bool, kNutrientCount + 1> LimitEstimated{};
};
// The totals of these servings, the multivitamin included when it is taken; changes
// nothing in the store.
DayTotals ComputeDayTotals(const Store& store, const Servings& servings);

void ClearNutrientTotals(Store& store);
// Sets (does not add) the preset's totals when TakesMultivitamin; run right after
// ClearNutrientTotals.
void ApplyMultivitamin(Store& store);
// total[j] := multivitamin[j] + sum over foods 1..FoodCount of value[i][j] x servings[i];
// the limit totals and estimates beside them (ComputeDayTotals).
void ComputeNutrientTotals(Store& store, const Servings& servings);

// 100 x amount / goal. Not a number for a goal of 0, which is written "--".
double PercentOfGoal(double amount, double goal);

// The share of the diet's calories from protein, carbohydrates (4 kcal per gram) or fat
// (9 kcal per gram), nutrient j in 2..4, as the nutrient list shows it. Only meaningful
// for a diet with calories; callers show no share otherwise.
double CalorieShare(const std::array<double, kNutrientCount + 1>& totals, int j);
