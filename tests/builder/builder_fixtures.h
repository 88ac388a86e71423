// Pantries for the builder's tests, made in the test: a few named foods with the
// nutrients that matter to the case, or a pantry of made-up foods from a seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include "core/nutrients.h"
#include "core/store.h"

namespace builder_test {

using NutrientAmounts = std::initializer_list<std::pair<int, double>>;

// Daily goals of an adult, in the catalogue units.
inline const NutrientRow& TypicalGoals() {
  static const NutrientRow goals = {0,    2000, 56,  300,  65, 20,  300, 25,
                                    1000, 60,   1.5, 1.7,  19, 2,   2,   200,
                                    3000, 800,  10,  3500, 15, 350, 10};
  return goals;
}

// A store with the given goals (all others 0) and no foods.
inline Store StoreWithGoals(NutrientAmounts goals) {
  Store store;
  for (auto [j, g] : goals) store.RdaTable(j) = g;
  return store;
}

inline int AddFood(Store& store, const std::string& name, NutrientAmounts amounts,
                   const std::string& serving = "1 serving") {
  const int i = ++store.FoodCount;
  store.FoodName[i] = name;
  store.ServingText[i] = serving;
  store.NutrientMatrix[i] = NutrientRow{};
  for (auto [j, a] : amounts) store.NutrientMatrix[i][j] = a;
  return i;
}

// n made-up foods: calories 20..600, each nutrient a share of its goal that grows with
// the calories, about one nutrient in five absent.
inline Store RandomPantry(int n, uint64_t seed) {
  Store store;
  store.NutrientMatrix[0] = TypicalGoals();
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int f = 1; f <= n; ++f) {
    const int i = ++store.FoodCount;
    store.FoodName[i] = "Food " + std::to_string(f);
    store.ServingText[i] = "1 cup";
    const double calories = 20 + 580 * unit(rng);
    store.NutrientMatrix[i][kCalories] = calories;
    for (int j = 2; j <= kNutrientCount; ++j) {
      if (unit(rng) < 0.2) continue;
      store.NutrientMatrix[i][j] = TypicalGoals()[j] * 0.4 * unit(rng) *
                                   (calories / 600) * (j == kSodium ? 0.6 : 1);
    }
  }
  return store;
}

}  // namespace builder_test
