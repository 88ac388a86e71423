#include "pantry/pantry_files.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/primitives.h"
#include "core/format.h"
#include "core/real48.h"
#include "platform/codepage.h"
#include "platform/fatal.h"

namespace {

constexpr int kFramedNoticeStyle = 7;  // blinking reverse

void ShowSamplePantryNotice(Console& con) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("I don't have a customized personal food library");
  con.WriteLn("         (\"pantry\") for you, so I am loading a sample");
  con.WriteLn("         pantry file with sixty-some miscellaneous foods.");
  con.WriteLn("         I suggest that you go to the Utilities submenu,");
  con.WriteLn("         Edit food library function to add or delete foods");
  con.WriteLn("         to customize your food list.");
  FrameScreenContent(con, kFramedNoticeStyle);
  con.Delay(10000);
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

// Reads every record of an open food file, at most `capacity` of them. The length must
// be a whole number of records: a part record is the run-time error 100, before anything
// is taken from the file.
std::vector<FoodRecord> ReadFoodRecords(InFile& file, int capacity, long& leftOut) {
  const long size = file.Size();
  if (size < 0 || size % kFoodRecordSize != 0) RuntimeError(kErrReadPastEnd);
  const long count = size / kFoodRecordSize;
  leftOut = std::max(0L, count - capacity);
  std::vector<FoodRecord> records;
  FoodRecordBytes buffer{};
  while (static_cast<long>(records.size()) < std::min<long>(count, capacity) &&
         file.ReadRecord(buffer.data(), buffer.size()))
    records.push_back(DecodeFoodRecord(buffer));
  return records;
}

// Values a file cannot hold are written as the nearest it can (a recipe of huge amounts
// must not make a file unwritable).
FoodRecordBytes EncodeForFile(FoodRecord record) {
  for (int j = 1; j <= kNutrientCount; ++j) {
    double& v = record.Nutrient[j];
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, -kReal48Max, kReal48Max);
  }
  return *EncodeFoodRecord(record);
}

void WriteRecord(OutFile& file, const FoodRecord& record) {
  const FoodRecordBytes bytes = EncodeForFile(record);
  file.Write(bytes.data(), bytes.size());
}

}  // namespace

void LoadPantry(Store& store, Console& con) {
  int error = 0;
  std::optional<InFile> file = InFile::Open(store.InputLine, &error);
  if (!file) {
    ShowSamplePantryNotice(con);
    file = InFile::Open("sample.flb", &error);
    if (!file) RuntimeError(error);
  }
  long leftOut = 0;
  const std::vector<FoodRecord> records = ReadFoodRecords(*file, PantryCapacity, leftOut);
  for (size_t k = 0; k < records.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    const FoodRecord working = ToWorkingForm(records[k]);
    store.FoodName[n] = working.Name;
    store.ServingText[n] = working.Serving;
    for (int j = 1; j <= kNutrientCount; ++j)
      store.NutrientMatrix[n][j] = working.Nutrient[j];
  }
  store.FoodCount = static_cast<int>(records.size());
  if (leftOut > 0)
    ShowLeftOut(con, BaseName(file->Path()), PantryCapacity, leftOut, "foods");
}

void ReadLibrary(Console& con, InFile& file, LibraryList& list) {
  con.ClearScreen();
  long leftOut = 0;
  const std::vector<FoodRecord> records = ReadFoodRecords(file, LibraryCapacity, leftOut);
  for (size_t k = 0; k < records.size(); ++k) list.Entries[k + 1] = records[k];
  list.LibraryCount = static_cast<int>(records.size());
  if (leftOut > 0) {
    ShowLeftOut(con, BaseName(file.Path()), LibraryCapacity, leftOut, "foods");
    con.ClearScreen();
  }
}

FoodRecord TakeLibraryFood(const LibraryList& list, int k) {
  return ToWorkingForm(list.Entries[k]);
}

void WritePantryFile(const Store& store, OutFile& file) {
  for (int i = 1; i <= store.FoodCount; ++i) {
    FoodRecord food;
    food.Name = store.FoodName[i];
    food.Serving = store.ServingText[i];
    for (int j = 1; j <= kNutrientCount; ++j)
      food.Nutrient[j] = store.NutrientMatrix[i][j];
    WriteRecord(file, ToFileForm(food));
  }
  file.Close();
}

void WriteLibraryFile(std::string_view fileName, const LibraryList& list) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(fileName, &error);
  if (!file) RuntimeError(error);
  for (int k = 1; k <= list.LibraryCount; ++k) WriteRecord(*file, list.Entries[k]);
  file->Close();
}
