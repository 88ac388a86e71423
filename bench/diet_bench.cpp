// The test diet's hot paths on a full pantry: one food entry (page drawn, servings
// question, amount parsed, totals recomputed and the nutrient list drawn), the list
// alone, and the RANK column's passes over the pantry.
#include <benchmark/benchmark.h>

#include <string>

#include "diet/food_analysis.h"
#include "diet/food_entry.h"
#include "diet/maximize.h"
#include "diet/nutrient_list.h"
#include "platform/scripted_backend.h"

namespace {

// Fills the pantry to its capacity, so that passes over the foods run at their full length. The
// contents depend only on the indices, which keeps the work the same from run to run.
void FillFullPantry(Store& store) {
  for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = 10.0 * j;
  store.FoodCount = PantryCapacity;
  for (int i = 1; i <= PantryCapacity; ++i) {
    store.FoodName[i] = "Pantry food number " + std::to_string(i);
    store.ServingText[i] = "1 cup=245 g.";
    // Amounts run from 0 to 30: food 5, nutrient 3 gets (35 + 3) % 31 = 7.
    for (int j = 1; j <= kNutrientCount; ++j)
      store.NutrientMatrix[i][j] = (i * 7 + j) % 31;
    // Set after the loop, which could otherwise overwrite it; the calories start at 51 for food 1
    // and are never zero.
    store.NutrientMatrix[i][kCalories] = 50 + i;
  }
}

void BM_FoodEntryWithNutrientList(benchmark::State& state) {
  ScriptedBackend backend;
  Console con(backend);
  Store store;
  FillFullPantry(store);
  int page = 1;
  for (auto _ : state) {
    // One entry uses up its keys, so both answers are typed again for each pass: 75 for the food,
    // then 1/2 for the amount.
    backend.Type("75\r1/2\r");
    FoodEntryScreen(store, con, page);
    benchmark::DoNotOptimize(store.NutrientTotals);
  }
}
BENCHMARK(BM_FoodEntryWithNutrientList)->Unit(benchmark::kMicrosecond);

void BM_NutrientList(benchmark::State& state) {
  ScriptedBackend backend;
  Console con(backend);
  Store store;
  FillFullPantry(store);
  // Foods 1, 4, 7 and so on get servings, so the list has a mix of eaten and uneaten foods to work
  // through.
  for (int i = 1; i <= PantryCapacity; i += 3) store.TestDiet[i] = 1.5;
  for (auto _ : state) {
    ShowNutrientList(store, con);
    benchmark::DoNotOptimize(con.Screen());
  }
}
BENCHMARK(BM_NutrientList)->Unit(benchmark::kMicrosecond);

void BM_FoodAnalysisWithRanks(benchmark::State& state) {
  ScriptedBackend backend;
  Console con(backend);
  Store store;
  FillFullPantry(store);
  for (auto _ : state) {
    ShowFoodAnalysis(store, con, 75);
    ShowFoodRanks(store, con, 75);
    benchmark::DoNotOptimize(con.Screen());
  }
}
BENCHMARK(BM_FoodAnalysisWithRanks)->Unit(benchmark::kMicrosecond);

void BM_RankEfficientSources(benchmark::State& state) {
  Store store;
  FillFullPantry(store);
  // The pantry is filled before timing starts, and DoNotOptimize keeps the compiler from dropping
  // the unused ranking.
  for (auto _ : state) benchmark::DoNotOptimize(RankEfficientSources(store, kVitaminC));
}
BENCHMARK(BM_RankEfficientSources)->Unit(benchmark::kMicrosecond);

}  // namespace
