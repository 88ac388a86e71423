#include "pantry/usda_search.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/primitives.h"
#include "core/format.h"
#include "platform/files.h"
#include "search/food_table_load.h"

namespace {

constexpr int kWordsRow = 25;
constexpr int kWordsColumn = 5;
constexpr int kMessageColumn = 10;

// 8463 as "8,463". Written digit by digit: inserting into the digits makes GCC warn of
// an overlap that cannot be.
std::string WithThousands(int n) {
  const std::string digits = FormatInt(n);
  std::string text;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0 && digits[k - 1] != '-') text += ',';
    text += digits[k];
  }
  return text;
}

// A framed message from row 10, until a key.
void ShowSearchMessage(Store& store, Console& con,
                       const std::vector<std::string>& lines) {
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
  TakeAnyKey(store, con);
}

// The words typed for the search; nothing when Esc or an empty line leaves it.
std::optional<std::string> AskWords(Console& con) {
  ClearLineAt(con, 1, kWordsRow);
  con.GotoXY(kWordsColumn, kWordsRow);
  con.Write("Search the USDA table for: ");
  CursorOn(con);
  std::optional<std::string> words = con.ReadLineOrEscape(kSearchWordsRoom);
  CursorOff(con);
  if (!words || SearchWords(*words).empty()) return std::nullopt;
  return words;
}

}  // namespace

std::string UsdaSearchNote() {
  const std::optional<int> count = FoodTableCount();
  if (!count) return "S searches the USDA table";
  return "S searches all " + WithThousands(*count) + " foods of the USDA table";
}

void FillSearchLibrary(const FoodIndex& index, const std::vector<int>& found,
                       LibraryList& library) {
  library.LibraryCount = std::min<int>(static_cast<int>(found.size()), LibraryCapacity);
  for (int k = 1; k <= library.LibraryCount; ++k)
    library.Entries[k] = index.Foods[found[k - 1]].Record;
}

bool SearchUsdaTable(Store& store, Console& con, EditorState& editor) {
  const std::optional<std::string> words = AskWords(con);
  if (!words) return false;
  if (!editor.UsdaTable) {
    FoodTableLoad load = LoadFoodTable();
    if (!load.Index) {
      ShowSearchMessage(store, con, {"The USDA table cannot be searched:", load.Problem});
      return false;
    }
    editor.UsdaTable = std::move(load.Index);
  }
  const FoodIndex& table = *editor.UsdaTable;
  const std::vector<int> found = SearchFoods(table, *words).Foods;
  if (found.empty()) {
    ShowSearchMessage(store, con, {"No food of the USDA table matches: " + *words});
    return false;
  }
  FillSearchLibrary(table, found, editor.Library);
  const int count = static_cast<int>(found.size());
  if (count > LibraryCapacity) {
    ShowSearchMessage(store, con,
                      {WithThousands(count) + " foods of the USDA table match: " + *words,
                       "The first " + FormatInt(LibraryCapacity) +
                           " are listed; more words narrow the search."});
  }
  return true;
}

bool PickFoodLibrary(Store& store, Console& con, FileList& files, EditorState& editor) {
  PickFile(con, files, "Edit Library List", UsdaSearchNote());
  if (files.SearchChosen) {
    --files.Cursor;
    return SearchUsdaTable(store, con, editor);
  }
  if (files.QuitChosen()) return false;
  std::optional<InFile> file = InFile::Open(files.Names[files.Cursor].str() + ".lib");
  if (!file) return false;
  ReadLibrary(con, *file, editor.Library);
  return true;
}
