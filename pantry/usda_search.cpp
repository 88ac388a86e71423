#include "pantry/usda_search.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/primitives.h"
#include "core/format.h"
#include "pantry/serving_choice.h"
#include "pantry/usda_results.h"
#include "platform/files.h"
#include "search/food_table_load.h"

namespace {

constexpr int kWordsRow = 25;
constexpr int kWordsColumn = 5;
constexpr int kMessageColumn = 10;

// A framed message from row 10, until a key.
void ShowSearchMessage(Console& con, const std::vector<std::string>& lines) {
  con.ClearScreen();
  con.GotoXY(kMessageColumn, 10);
  for (const std::string& line : lines) {
    TabTo(con, kMessageColumn);
    con.WriteLn(line);
  }
  con.WriteLn();
  TabTo(con, kMessageColumn);
  con.Write("Press any key to continue.");
  FrameScreenContent(con, kStyleNormal);
  WaitForAnyKey(con);
}

// The words typed for the search; nothing when Esc or an empty line leaves it.
std::optional<std::string> AskWords(Console& con) {
  ClearLineAt(con, 1, kWordsRow);
  con.GotoXY(kWordsColumn, kWordsRow);
  con.Write("Search the USDA table for: ");
  CursorOn(con);
  std::optional<std::string> words = con.ReadLineOrEscape(kSearchWordsRoom);
  CursorOff(con);
  // A line in which SearchWords finds no word counts as leaving, so the search never runs without
  // words.
  if (!words || SearchWords(*words).empty()) return std::nullopt;
  return words;
}

}  // namespace

std::string UsdaSearchNote() {
  const std::optional<int> count = FoodTableCount();
  if (!count) return "S searches the USDA table";
  return "S searches all " + FormatCount(*count) + " foods of the USDA table";
}

void FillSearchLibrary(const FoodIndex& index, const std::vector<int>& found,
                       LibraryList& library) {
  // Entries counts from 1 and found from 0, hence the k - 1 below.
  library.LibraryCount = std::min<int>(static_cast<int>(found.size()), LibraryCapacity);
  for (int k = 1; k <= library.LibraryCount; ++k)
    library.Entries[k] = index.Foods[found[k - 1]].Record;
}

bool SearchUsdaTable(Console& con, EditorState& editor) {
  const std::optional<std::string> words = AskWords(con);
  if (!words) return false;
  if (!editor.UsdaTable) {
    FoodTableLoad load = LoadFoodTable();
    if (!load.Index) {
      ShowSearchMessage(con, {"The USDA table cannot be searched:", load.Problem});
      return false;
    }
    editor.UsdaTable = std::move(load.Index);
  }
  const FoodIndex& table = *editor.UsdaTable;
  const FoodSearch found = SearchFoods(table, *words);
  if (found.Foods.empty()) {
    ShowSearchMessage(con, {"No food of the USDA table matches: " + *words});
    return false;
  }
  FillSearchLibrary(table, found.Foods, editor.Library);
  UsdaResults results;
  results.Typed = *words;
  results.Searched = found.Searched;
  results.Matches = static_cast<int>(found.Foods.size());
  results.Listed.assign(found.Foods.begin(),
                        found.Foods.begin() + editor.Library.LibraryCount);
  editor.Results = std::move(results);
  return true;
}

std::optional<FoodRecord> TakeChosenFood(Store& store, Console& con,
                                         EditorState& editor) {
  if (!editor.Results || !editor.UsdaTable)
    return TakeLibraryFood(editor.Library, editor.ChosenEntry);
  const int found = editor.Results->Listed[editor.ChosenEntry - 1];
  const std::optional<TableFood> chosen =
      ChooseServing(store, con, editor.UsdaTable->Foods[found]);
  if (!chosen) return std::nullopt;
  return ToWorkingForm(chosen->Record);
}

bool LibraryPicks::Next(Console& con, EditorState& editor) {
  if (!searched_) ++files_.Cursor;
  PickFile(con, files_, "Edit Library List", UsdaSearchNote());
  searched_ = files_.SearchChosen;
  if (searched_) return SearchUsdaTable(con, editor);
  if (files_.QuitChosen()) return false;
  std::optional<InFile> file = InFile::Open(files_.Names[files_.Cursor].str() + ".lib");
  if (!file) return false;
  editor.Results.reset();
  ReadLibrary(con, *file, editor.Library);
  return true;
}
