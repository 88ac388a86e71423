// "2 Make new foods": a new food composed of library foods. One serving of it is the
// whole recipe, the ingredients' values weighted by their amounts; it can be put into
// the pantry and stored in a library at its sorted place.
#pragma once

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"
#include "pantry/editor_state.h"

// The ingredient loop across libraries, the name and serving of the new food, and the
// questions whether to include it in the pantry and to store it in a library.
void MakeNewFood(Store& store, Console& con, FileList& files, EditorState& editor);

// The values of one serving of the recipe: for each nutrient the sum over ingredients
// 1..WorkCount of amount x value, saturated fat in grams like the rest.
NutrientRow RecipeTotals(const EditorState& editor);
// Its figures in today's units, the sum of the ingredients' alike: a figure is an
// estimate when it is one in any ingredient that counts.
TodayFigures RecipeToday(const EditorState& editor);

// Puts food (working form: saturated fat in grams) into the library before the first
// entry whose SortKey is not smaller, or at the end, with its saturated fat in the file
// form, percent of fat. The caller makes sure the library has room. Returns the place.
int InsertIntoLibrary(LibraryList& library, const FoodRecord& food);
