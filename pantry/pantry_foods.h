// The pantry's foods as the editor changes them: whether a name is in it, whether it is
// full, a food put in at its sorted place and one taken out. The only changes to the
// pantry's foods; FoodCount follows them.
#pragma once

#include <string_view>

#include "core/store.h"
#include "records/food_record.h"

// True when a pantry food 1..FoodCount has exactly this name (case counts).
bool InPantry(const Store& store, std::string_view name);

// No room for another food: FoodCount is at PantryCapacity.
inline bool PantryFull(const Store& store) { return store.FoodCount >= PantryCapacity; }

// Puts food into the pantry at its SortKey place, before foods of an equal key, moving
// later foods and their TestDiet servings one slot on; its own servings are 0. FoodCount
// grows by one; the pantry must not be full (PantryFull). Returns the place.
int InsertIntoPantry(Store& store, const FoodRecord& food);

// Removes pantry food i, moving later foods and their servings up one slot. The slot
// left free beyond FoodCount keeps no servings.
void DeleteFromPantry(Store& store, int food);
