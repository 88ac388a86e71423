#include "pantry/pantry_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/primitives.h"
#include "console/write_failure.h"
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
  // A path such as "data/sample.flb" gives "sample.flb"; one without a slash is used whole.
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
  WaitForAnyKey(con);
}

// "1 food", "63 foods", "no food".
std::string Foods(int count) {
  if (count == 0) return "no food";
  return FormatInt(count) + (count == 1 ? " food" : " foods");
}

void ShowDamaged(Console& con, const FoodFileContents& contents) {
  const int kept = static_cast<int>(contents.Foods.size());
  ShowDamagedFile(con, contents.Path, contents.PartBytes, kept + contents.LeftOut > 0,
                  "food", Foods(kept) + (kept <= 1 ? " was read." : " were read."));
}

// What a loaded food file tells the user: a damaged end, foods left out.
void ShowLoadNotices(Console& con, const FoodFileContents& contents, int capacity) {
  if (contents.PartBytes > 0) ShowDamaged(con, contents);
  if (contents.LeftOut > 0)
    ShowLeftOut(con, BaseName(contents.Path), capacity, contents.LeftOut, "foods");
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

void ShowFileNotice(Console& con, const std::vector<std::string>& lines) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  for (const std::string& line : lines) {
    TabTo(con, 10);
    con.WriteLn(CutTo(line, 70));
  }
  con.WriteLn();
  TabTo(con, 10);
  con.Write("Press any key to continue.");
  FrameScreenContent(con, kStyleNormal);
  WaitForAnyKey(con);
}

std::string NoticeName(const std::string& path) {
  std::string name = BaseName(path);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

void ShowDamagedFile(Console& con, const std::string& path, long partBytes, bool anyWhole,
                     std::string_view what, const std::string& read) {
  const std::string bytes =
      FormatInt(partBytes) + (partBytes == 1 ? " byte is" : " bytes are");
  ShowFileNotice(
      con, {NoticeName(path) + " is damaged: its " + (anyWhole ? "last " : "") + bytes +
                " not a whole " + std::string(what) + ".",
            read + "  The file was left as it is."});
}

void ShowUnreadableFile(Console& con, const std::string& path,
                        const std::string& reason) {
  ShowFileNotice(con, {NoticeName(path) + " cannot be read: " + reason + ".",
                       "Nothing was read from it."});
}

namespace {

// Puts the foods of a food file that was read into the pantry, then says what was wrong
// with the file.
void TakePantry(Store& store, Console& con, const FoodFileContents& contents) {
  std::vector<FoodRecord> records = contents.Foods;
  MatchTableFoods(records);
  for (size_t k = 0; k < records.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    PutPantryFood(store, n, ToWorkingForm(records[k]));
  }
  store.FoodCount = static_cast<int>(records.size());
  ShowLoadNotices(con, contents, PantryCapacity);
}

void ShowNotOpened(Console& con, const std::string& name,
                   const FoodFileContents& contents) {
  ShowUnreadableFile(con, name, ReadFailureReason(contents.OpenCause));
}

// Why the person's pantry is empty: the sample pantry did not open either.
std::vector<std::string> NoSamplePantryLines(const FoodFileContents& contents) {
  std::vector<std::string> lines;
  if (contents.OpenError == kErrFileNotFound) {
    lines = {"The sample pantry sample.flb is in neither this folder nor",
             "the data folder."};
  } else {
    lines = {"The sample pantry sample.flb cannot be read: " +
             ReadFailureReason(contents.OpenCause) + "."};
  }
  lines.push_back("Your pantry is empty: add foods with 'Edit food library'");
  lines.push_back("in the Utilities submenu.");
  return lines;
}

}  // namespace

void LoadPantry(Store& store, Console& con) {
  FoodFileContents contents = ReadFoodFile(store.InputLine, PantryCapacity);
  if (contents.OpenError != 0) {
    // A pantry that is there but cannot be read is not one the person lacks.
    if (contents.OpenError == kErrAccessDenied)
      ShowNotOpened(con, store.InputLine.str(), contents);
    ShowSamplePantryNotice(con);
    contents = ReadFoodFile("sample.flb", PantryCapacity);
    // Without the sample either the person starts with an empty pantry, told so, rather
    // than losing the run.
    if (contents.OpenError != 0) {
      ShowFileNotice(con, NoSamplePantryLines(contents));
      contents = FoodFileContents{};
    }
  }
  TakePantry(store, con, contents);
}

bool ChangeToPantryFile(Store& store, Console& con) {
  const FoodFileContents contents = ReadFoodFile(store.InputLine, PantryCapacity);
  if (contents.OpenError != 0) {
    ShowNotOpened(con, store.InputLine.str(), contents);
    return false;
  }
  TakePantry(store, con, contents);
  return true;
}

void ReadLibrary(Console& con, InFile& file, LibraryList& list) {
  con.ClearScreen();
  const FoodFileContents contents = ReadFoodFile(file, LibraryCapacity);
  std::vector<FoodRecord> records = contents.Foods;
  MatchTableFoods(records);
  for (size_t k = 0; k < records.size(); ++k) list.Entries[k + 1] = records[k];
  list.LibraryCount = static_cast<int>(records.size());
  if (contents.PartBytes > 0 || contents.LeftOut > 0) {
    ShowLoadNotices(con, contents, LibraryCapacity);
    con.ClearScreen();
  }
}
