// The search of the USDA food table from the library picker. Wherever the pantry editor
// picks a food library, the key S asks for words on row 25 instead; the first 50 foods
// that match become a library in memory, which every library screen then works on as on
// one read from a file (Add, Delete, Examine, ingredients of a new food, Compare), shown
// on the search's own screen (usda_results) and paged with PgDn and PgUp. A food added
// or taken as an ingredient is taken at the serving the person chooses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"
#include "pantry/edit_food_library.h"
#include "pantry/pantry_files.h"
#include "search/food_index.h"

// What row 25 of the picker says: "S searches all 8,463 foods of the USDA table", with
// the count the table file holds; "S searches the USDA table" when it cannot tell.
std::string UsdaSearchNote();

// At most this many characters of words are typed (they fit the messages' rows).
inline constexpr int kSearchWordsRoom = 30;

// One pick of "Edit Library List" with the search offered. True when editor.Library now
// holds foods to work with: the library chosen, read from its file, or the matches of a
// search. False when "Quit" was chosen, the library did not open, or the search was left
// or found nothing. The caller raises Cursor before every pick; after a search it is
// lowered again, so that the next pick highlights the entry it highlighted before.
bool PickFoodLibrary(Store& store, Console& con, FileList& files, EditorState& editor);

// The search: words asked for on row 25 (Esc or an empty line leaves it), the table read
// at the first search of the run, the matches put into editor.Library and
// editor.Results. No match, or a table that cannot be read, is said on a screen. True
// when foods were found.
bool SearchUsdaTable(Store& store, Console& con, EditorState& editor);

// The library list of a search (rows 1..22) in the mode of ShowLibraryList; false, and
// nothing drawn, when the library open is not a search.
bool ShowSearchList(const Store& store, Console& con, const EditorState& editor,
                    int mode);

// Turns the pages of a search's list while PgDn or PgUp waits (PageUsdaResults), the
// list drawn in `mode`; nothing for a library read from a file.
void PageSearchList(const Store& store, Console& con, EditorState& editor, int mode);

// The chosen entry's food as a working record: a library's as it stands; a search's at
// the serving the person chooses (ChooseServing), nothing when Esc leaves that choice.
std::optional<FoodRecord> TakeChosenFood(Store& store, Console& con, EditorState& editor);

// The first 50 found (indexes into index.Foods, best first) as the library's entries, in
// that order.
void FillSearchLibrary(const FoodIndex& index, const std::vector<int>& found,
                       LibraryList& library);
