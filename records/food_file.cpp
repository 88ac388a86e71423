#include "records/food_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/food_units.h"
#include "core/real48.h"
#include "platform/fatal.h"
#include "records/today_file.h"

FoodFileContents DecodeFoodFile(std::span<const uint8_t> bytes, int capacity) {
  FoodFileContents contents;
  contents.PartBytes = static_cast<long>(bytes.size() % kFoodRecordSize);
  contents.Whole = contents.PartBytes == 0;
  const long count = static_cast<long>(bytes.size() / kFoodRecordSize);
  const long taken = std::min<long>(count, std::max(capacity, 0));
  contents.LeftOut = count - taken;
  contents.Foods.reserve(taken);
  for (long k = 0; k < taken; ++k)
    contents.Foods.push_back(DecodeFoodRecord(bytes.data() + k * kFoodRecordSize));
  return contents;
}

FoodFileBytes EncodeFoodFile(std::span<const FoodRecord> foods) {
  FoodFileBytes out;
  out.Bytes.reserve(foods.size() * kFoodRecordSize);
  for (size_t k = 0; k < foods.size(); ++k) {
    const auto record = EncodeFoodRecord(foods[k]);
    if (!record) return {{}, static_cast<int>(k) + 1};
    out.Bytes.insert(out.Bytes.end(), record->begin(), record->end());
  }
  return out;
}

namespace {

double StorableValue(double v) {
  return std::isnan(v) ? 0 : std::clamp(v, -kReal48Max, kReal48Max);
}

}  // namespace

FoodRecord StorableFoodRecord(FoodRecord record) {
  for (int j = 1; j <= kNutrientCount; ++j)
    record.Nutrient[j] = StorableValue(record.Nutrient[j]);
  for (double& amount : record.Today.Amount) amount = StorableValue(amount);
  return record;
}

// Only the records that are taken are read: a huge file costs no more than a full one.
FoodFileContents ReadFoodFile(InFile& file, int capacity) {
  FoodFileContents contents;
  contents.Path = file.Path();
  // Only the whole records are taken, at most `capacity` of them; a part record at the
  // end is counted, not decoded.
  std::optional<FileBytes> read =
      file.ReadWhole(static_cast<size_t>(std::max(capacity, 0)) * kFoodRecordSize);
  const long size = read ? read->Size : 0;
  contents.PartBytes = size % kFoodRecordSize;
  contents.Whole = contents.PartBytes == 0;
  const long count = size / kFoodRecordSize;
  std::vector<uint8_t> bytes;
  if (read) {
    bytes = std::move(read->Bytes);
    bytes.resize(bytes.size() / kFoodRecordSize * kFoodRecordSize);
  }
  FoodFileContents taken = DecodeFoodFile(bytes, capacity);
  contents.Foods = std::move(taken.Foods);
  const size_t slash = contents.Path.find_last_of('/');
  ReadTodayFile(
      slash == std::string::npos ? contents.Path : contents.Path.substr(slash + 1),
      contents.Foods);
  contents.LeftOut = count - static_cast<long>(contents.Foods.size());
  return contents;
}

FoodFileContents ReadFoodFile(std::string_view name, int capacity) {
  int error = 0;
  std::optional<InFile> file = InFile::Open(name, &error);
  if (!file) {
    FoodFileContents contents;
    contents.OpenCause = error == kErrFileNotFound ? ENOENT : errno;
    contents.OpenError = error;
    return contents;
  }
  return ReadFoodFile(*file, capacity);
}

void WriteFoodFile(OutFile& file, std::span<const FoodRecord> foods) {
  for (const FoodRecord& food : foods) {
    // The result is dereferenced without a test, which relies on StorableFoodRecord bringing the
    // values into range first.
    const FoodRecordBytes bytes = *EncodeFoodRecord(StorableFoodRecord(food));
    file.Write(bytes.data(), bytes.size());
  }
  file.Close();
}

FoodRecord TakeLibraryFood(const LibraryList& list, int k) {
  return ToWorkingForm(list.Entries[k]);
}

FoodRecord PantryFood(const Store& store, int i) {
  FoodRecord food;
  food.Name = store.FoodName[i];
  food.Serving = store.ServingText[i];
  food.Nutrient = Rda1989Row(store, i);
  food.Today = TodayOfFood(store, i);
  return food;
}

void PutPantryFood(Store& store, int i, const FoodRecord& working) {
  store.FoodName[i] = working.Name;
  store.ServingText[i] = working.Serving;
  NutrientRow row = working.Nutrient;
  row[0] = store.NutrientMatrix[i][0];
  PutFoodFigures(store, i, row, working.Today);
}

void WritePantryFile(const Store& store, OutFile& file, std::string_view fileName) {
  std::vector<FoodRecord> foods;
  for (int i = 1; i <= store.FoodCount; ++i)
    foods.push_back(ToFileForm(PantryFood(store, i)));
  WriteFoodFile(file, foods);
  WriteTodayFile(fileName, StorableToday(foods));
}

std::vector<FoodRecord> StorableToday(std::vector<FoodRecord> foods) {
  for (FoodRecord& food : foods) food = StorableFoodRecord(food);
  return foods;
}

void WriteLibraryFile(std::string_view fileName, const LibraryList& list) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(fileName, &error);
  if (!file) RuntimeError(error);
  const auto entries = std::span(list.Entries).subspan(1, list.LibraryCount);
  WriteFoodFile(*file, entries);
  WriteTodayFile(fileName, StorableToday({entries.begin(), entries.end()}));
}
