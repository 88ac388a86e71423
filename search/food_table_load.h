// Reading the food table file for the search: found as every shipped file is (the
// current directory first, then the data directory), read whole and indexed. The pantry
// editor reads it at its first search and keeps it while the editor runs.
#pragma once

#include <optional>
#include <string>

#include "search/food_index.h"

// The foods the shipped table holds.
inline constexpr int kUsdaTableFoods = 8463;

struct FoodTableLoad {
  std::optional<FoodIndex> Index;
  std::string Problem;  // when there is no index: why, as one sentence for the screen
};

// The foods the table file says it holds (its header), read without reading the foods,
// for the texts shown before the first search. Nothing when the file is missing, cannot
// be read or is not a table, holds no food or is too short for the foods it counts.
std::optional<int> FoodTableCount();

// Reads and indexes the table file; a missing, unreadable or damaged file gives a
// Problem, never a run-time error.
FoodTableLoad LoadFoodTable();
