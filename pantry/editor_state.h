// What the pantry editor keeps while its submenu runs, shared by its screens (the
// library list, adding and deleting, new foods, examining and comparing, the search).
#pragma once

#include <array>
#include <optional>

#include "core/store.h"
#include "pantry/pantry_files.h"
#include "pantry/usda_results.h"
#include "records/food_record.h"
#include "search/food_index.h"

// What the submenu keeps while it runs; made when it is entered, dropped when it is left.
struct EditorState {
  char EditChoice = '1';        // last submenu choice, '1'..'4'
  bool PantryModified = false;  // the pantry changed since the submenu was entered
  LibraryList Library;          // the library opened last (LibraryList, LibraryCount)
  int ChosenEntry = 0;          // the library entry typed by the user, rounded
  // Working records, saturated fat in grams. [0]: the food about to be inserted into the
  // pantry, or being made; [1..WorkCapacity]: ingredients, or the two foods compared.
  std::array<FoodRecord, WorkCapacity + 1> WorkRecords{};
  std::array<double, WorkCapacity + 1> WorkAmounts{};  // [1..WorkCapacity]
  int WorkCount = 0;  // slots of WorkRecords in use from 1
  // The USDA table, read at the submenu's first search and kept while it runs (about
  // 15 ms to read, 6.4 MB held with every food's servings), so that later searches answer
  // at once.
  std::optional<FoodIndex> UsdaTable;
  // When Library holds the matches of a search: what was searched and found, and the
  // page shown.
  std::optional<UsdaResults> Results;
};
