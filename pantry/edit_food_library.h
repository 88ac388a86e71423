// The "Foodedit Submenu": the only place where the pantry's foods change. A library is
// opened and listed with the foods already in the pantry highlighted; its foods are
// added to the pantry at their sorted place, deleted from it, or examined. The submenu
// also leads to new foods made from ingredients and to the comparison of two foods, and
// on leaving offers to save a changed pantry.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/file_picker.h"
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

// The whole submenu, with the utility menu's file list.
void FoodEditMenu(Store& store, Console& con, FileList& files);

// Where entry k of a library of `count` entries is listed (its number column). Up to 44
// entries: two columns, k <= count div 2 at column 4 of row k, the rest at column 44.
// From 45 entries on: three columns of ceil(count / 3) rows at columns 1, 28 and 55
// (names cut to kThreeColumnNameWidth), so that rows 23 to 25 stay free for the prompts.
struct LibraryCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const LibraryCell&, const LibraryCell&) = default;
};
inline constexpr int kTwoColumnEntries = 44;
inline constexpr int kThreeColumnNameWidth = 23;
LibraryCell LibraryCellOf(int count, int entry);

// The typed entry number: the nearest integer, halves away from zero; 0 (no entry) for
// a value that is not a number or lies beyond any integer.
int EntryNumber(double value);

// True when a pantry food 1..FoodCount has exactly this name (case counts).
bool InPantry(const Store& store, std::string_view name);

// Puts food into the pantry at its SortKey place, before foods of an equal key, moving
// later foods and their TestDiet servings one slot on; its own servings are 0. The caller
// has already raised FoodCount by one for it. Returns the place.
int InsertIntoPantry(Store& store, const FoodRecord& food);

// Removes pantry food i, moving later foods and their servings up one slot. The slot
// left free beyond FoodCount keeps no servings.
void DeleteFromPantry(Store& store, int food);

// A pantry file name the save dialogue takes: it has a dot and at most 12 characters
// (whether the file can then be created, as a valid 8.3 name, is found by trying).
bool AcceptablePantryName(std::string_view name);

// The list of the open library in the mode of SubMenuChoice: 0 draws numbers and names
// (pantry foods reversed), 1 (Add) blanks the numbers of pantry foods, 2 (Delete) those
// of the others. Clears rows 24 and 25.
void ShowLibraryList(Store& store, Console& con, const EditorState& editor);

// "ADD", "DELETE" or "EXAMINE" for SubMenuChoice 1..3, " which entry above? " at the
// cursor, and the typed number into ChosenEntry.
void AskEntryNumber(Store& store, Console& con, EditorState& editor);
bool ChosenEntryValid(const EditorState& editor);

void AddFood(Store& store, Console& con, EditorState& editor);
void DeleteFood(Store& store, Console& con, EditorState& editor);

// "Save edited file? (y/n) " and, on yes, the file name screen until a file is written.
// After a try that failed the screen says why, and Esc leaves with the pantry in memory.
void SavePantryDialog(Store& store, Console& con);

// The pantry-full message with bell and pause, written at the cursor.
void ShowPantryFull(Console& con);

// Waits for any key; the key taken is left in LastExtKey.
void TakeAnyKey(Store& store, Console& con);
