// The "Foodedit Submenu": the only place where the pantry's foods change. A library is
// opened and listed with the foods already in the pantry highlighted; its foods are
// added to the pantry at their sorted place, deleted from it, or examined. The submenu
// also leads to new foods made from ingredients and to the comparison of two foods, and
// on leaving offers to save a changed pantry.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"
#include "pantry/editor_state.h"

// The whole submenu, with the utility menu's file list.
void FoodEditMenu(Store& store, Console& con, FileList& files);

// A pantry file name the save dialogue takes: it has a dot and at most 12 characters
// (whether the file can then be created, as a valid 8.3 name, is found by trying).
bool AcceptablePantryName(std::string_view name);

void AddFood(Store& store, Console& con, EditorState& editor);
void DeleteFood(Store& store, Console& con, EditorState& editor);

// "Save edited file? (y/n) " and, on yes, the file name screen until a file is written.
// After a try that failed the screen says why, and Esc leaves with the pantry in memory.
void SavePantryDialog(Store& store, Console& con);
