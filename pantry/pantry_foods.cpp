#include "pantry/pantry_foods.h"

#include "records/food_file.h"
#include "records/sort_key.h"

bool InPantry(const Store& store, std::string_view name) {
  for (int i = 1; i <= store.FoodCount; ++i)
    if (store.FoodName[i] == name) return true;
  return false;
}

int InsertIntoPantry(Store& store, const FoodRecord& food) {
  const int n = ++store.FoodCount;
  int p = 1;
  for (int i = 1; i <= n - 1; ++i)
    if (SortsBefore(store.FoodName[i], food.Name)) ++p;
  for (int i = n; i >= p + 1; --i) {
    store.FoodName[i] = store.FoodName[i - 1];
    store.ServingText[i] = store.ServingText[i - 1];
    store.NutrientMatrix[i] = store.NutrientMatrix[i - 1];
    store.FoodFigures[i] = store.FoodFigures[i - 1];
    store.TestDiet[i] = store.TestDiet[i - 1];
  }
  PutPantryFood(store, p, food);  // its figures in the person's units
  store.TestDiet[p] = 0;
  return p;
}

void DeleteFromPantry(Store& store, int food) {
  for (int i = food; i <= store.FoodCount - 1; ++i) {
    store.FoodName[i] = store.FoodName[i + 1];
    store.ServingText[i] = store.ServingText[i + 1];
    store.TestDiet[i] = store.TestDiet[i + 1];
    store.NutrientMatrix[i] = store.NutrientMatrix[i + 1];
    store.FoodFigures[i] = store.FoodFigures[i + 1];
  }
  // Servings stay with positions when another pantry is loaded: the freed slot must not
  // hand the moved food's servings to whatever food comes to stand there.
  store.TestDiet[store.FoodCount] = 0;
  --store.FoodCount;
}
