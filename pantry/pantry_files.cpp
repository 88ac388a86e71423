#include "pantry/pantry_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/primitives.h"
#include "core/format.h"
#include "platform/codepage.h"
#include "platform/fatal.h"
#include "records/food_table.h"

namespace {

void ShowSamplePantryNotice(Console& con) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("I don't have a customized personal food library");
  con.WriteLn("         (\"pantry\") for you, so I am loading a sample");
  con.WriteLn("         pantry file with sixty-some miscellaneous foods.");
  con.WriteLn("         I suggest that you go to the Utilities submenu,");
  con.WriteLn("         Edit food library function to add or delete foods");
  con.WriteLn("         to customize your food list.");
  FrameScreenContent(con, kStyleReverseBlinking);
  con.DelayUntilKey(10000);
}

// The file's name without the directory it was found in, as the screen writes it.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return Utf8ToCp437(slash == std::string::npos ? path : path.substr(slash + 1));
}

// A file longer than a table: the first records were taken and the user is told so.
void ShowLeftOut(Console& con, const std::string& fileName, int kept, long leftOut,
                 std::string_view what) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn(
      CutTo(fileName + " holds more " + std::string(what) + " than fit in memory.", 70));
  TabTo(con, 10);
  con.WriteLn("Only the first " + FormatInt(kept) + " were loaded; the other " +
              FormatInt(leftOut) + " were left out.");
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Press any key to continue.");
  FrameScreenContent(con, kStyleNormal);
  con.ReadKey();
}

// A file that is not whole records is the run-time error 100, before anything is taken
// from it.
std::vector<FoodRecord> TakeWholeFile(const FoodFileContents& contents) {
  if (!contents.Whole) RuntimeError(kErrReadPastEnd);
  return contents.Foods;
}

// Foods of a file without today's figures beside it (a pantry made before they were
// kept) take them from the food table when the table holds the very same record: a
// library or table food added then. The table is read only when some food needs it.
void MatchTableFoods(std::vector<FoodRecord>& foods) {
  const bool needed = std::any_of(foods.begin(), foods.end(),
                                  [](const FoodRecord& f) { return !f.Today.Known; });
  if (!needed) return;
  std::optional<InFile> file = InFile::Open(kFoodTableFileName);
  if (!file) return;
  const long size = file->Size();
  if (size <= 0 || size > (64L << 20)) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  try {
    if (!file->ReadRecord(bytes.data(), bytes.size())) return;
  } catch (const FatalError&) {
    return;
  }
  const FoodTableRead table = DecodeFoodTable(bytes);
  // By name first: only a food of the same name can be the same record.
  std::unordered_multimap<std::string, const FoodRecord*> byName;
  for (const TableFood& food : table.Foods)
    if (food.Record.Today.Known) byName.emplace(food.Record.Name.str(), &food.Record);
  for (FoodRecord& food : foods) {
    if (food.Today.Known) continue;
    const auto record = EncodeFoodRecord(food);
    const auto [first, last] = byName.equal_range(food.Name.str());
    for (auto at = first; record && at != last; ++at) {
      if (EncodeFoodRecord(*at->second) != record) continue;
      food.Today = at->second->Today;
      break;
    }
  }
}

}  // namespace

void LoadPantry(Store& store, Console& con) {
  FoodFileContents contents = ReadFoodFile(store.InputLine, PantryCapacity);
  if (contents.OpenError != 0) {
    ShowSamplePantryNotice(con);
    contents = ReadFoodFile("sample.flb", PantryCapacity);
    if (contents.OpenError != 0) RuntimeError(contents.OpenError);
  }
  std::vector<FoodRecord> records = TakeWholeFile(contents);
  MatchTableFoods(records);
  for (size_t k = 0; k < records.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    PutPantryFood(store, n, ToWorkingForm(records[k]));
  }
  store.FoodCount = static_cast<int>(records.size());
  if (contents.LeftOut > 0)
    ShowLeftOut(con, BaseName(contents.Path), PantryCapacity, contents.LeftOut, "foods");
}

void ReadLibrary(Console& con, InFile& file, LibraryList& list) {
  con.ClearScreen();
  const FoodFileContents contents = ReadFoodFile(file, LibraryCapacity);
  std::vector<FoodRecord> records = TakeWholeFile(contents);
  MatchTableFoods(records);
  for (size_t k = 0; k < records.size(); ++k) list.Entries[k + 1] = records[k];
  list.LibraryCount = static_cast<int>(records.size());
  if (contents.LeftOut > 0) {
    ShowLeftOut(con, BaseName(contents.Path), LibraryCapacity, contents.LeftOut, "foods");
    con.ClearScreen();
  }
}
