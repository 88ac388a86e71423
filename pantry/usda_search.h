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
#include "pantry/editor_state.h"
#include "pantry/pantry_files.h"
#include "search/food_index.h"

// What row 25 of the picker says: "S searches all 8,463 foods of the USDA table", with
// the count the table file holds; "S searches the USDA table" when it cannot tell.
std::string UsdaSearchNote();

// At most this many characters of words are typed (they fit the messages' rows).
inline constexpr int kSearchWordsRoom = 30;

// The picks of "Edit Library List" that one choice of the Foodedit Submenu makes, one
// after another, with the search offered. Before each pick the highlight moves on to the
// entry after the one picked last; after a search it stays on the entry it was on.
class LibraryPicks {
 public:
  explicit LibraryPicks(FileList& files) : files_(files) {}
  // One pick. True when editor.Library now holds foods to work with: the library chosen,
  // read from its file, or the matches of a search. False when "Quit" was chosen, the
  // library did not open, or the search was left or found nothing.
  bool Next(Console& con, EditorState& editor);
  // "Quit" was the last pick.
  bool Done() const { return !searched_ && files_.QuitChosen(); }

 private:
  FileList& files_;
  bool searched_ = false;  // the last pick was the search
};

// The search: words asked for on row 25 (Esc or an empty line leaves it), the table read
// at the first search of the run, the matches put into editor.Library and
// editor.Results. No match, or a table that cannot be read, is said on a screen. True
// when foods were found.
bool SearchUsdaTable(Console& con, EditorState& editor);

// The chosen entry's food as a working record: a library's as it stands; a search's at
// the serving the person chooses (ChooseServing), nothing when Esc leaves that choice.
std::optional<FoodRecord> TakeChosenFood(Store& store, Console& con, EditorState& editor);

// The first 50 found (indexes into index.Foods, best first) as the library's entries, in
// that order.
void FillSearchLibrary(const FoodIndex& index, const std::vector<int>& found,
                       LibraryList& library);
