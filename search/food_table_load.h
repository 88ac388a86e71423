// Reading the food table file for the search: found as every shipped file is (the
// current directory first, then the data directory), read whole and indexed. The
// program reads it at the first search of a run and keeps it to the end.
#pragma once

#include <optional>
#include <string>

#include "search/food_index.h"

// The foods the shipped table holds, for texts written before it is read.
inline constexpr int kUsdaTableFoods = 8463;

struct FoodTableLoad {
  std::optional<FoodIndex> Index;
  std::string Problem;  // when there is no index: why, as one sentence for the screen
};

// Reads and indexes the table file; a missing, unreadable or damaged file gives a
// Problem, never a run-time error.
FoodTableLoad LoadFoodTable();

// The table of this run: read at the first call that finds it whole, then kept. Nothing,
// with the reason in problem, while it cannot be read.
const FoodIndex* RunFoodTable(std::string& problem);
// Drops the kept table, so that the next call reads the file again.
void ForgetRunFoodTable();
