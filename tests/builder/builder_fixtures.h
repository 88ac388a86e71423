// Pantries for the builder's tests, made in the test: a few named foods with the
// nutrients that matter to the case, or a pantry of made-up foods from a seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "builder/tableau.h"
#include "core/nutrients.h"
#include "core/real48.h"
#include "core/store.h"
#include "records/food_file.h"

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

// A pantry file read with the program's own decoder; the typical goals. Saturated fat
// (kept as percent of fat in files) has no row in the builder and is left as it is.
inline std::optional<Store> PantryFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  Store store;
  store.NutrientMatrix[0] = TypicalGoals();
  for (const FoodRecord& food : DecodeFoodFile(bytes, PantryCapacity).Foods) {
    const int i = ++store.FoodCount;
    store.FoodName[i] = food.Name;
    store.ServingText[i] = food.Serving;
    for (int j = 1; j <= kNutrientCount; ++j)
      store.NutrientMatrix[i][j] = food.Nutrient[j];
  }
  return store;
}

// Storage that can refuse and that counts what is out.
class CountingStorage : public TableauStorage {
 public:
  bool refuse = false;
  int out = 0;
  double* Obtain(std::size_t count) override {
    if (refuse) return nullptr;
    ++out;
    return HeapStorage().Obtain(count);
  }
  void GiveBack(double* block, std::size_t count) override {
    --out;
    HeapStorage().GiveBack(block, count);
  }
};

}  // namespace builder_test
