#include "records/food_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/real48.h"
#include "platform/fatal.h"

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

FoodRecord StorableFoodRecord(FoodRecord record) {
  for (int j = 1; j <= kNutrientCount; ++j) {
    double& v = record.Nutrient[j];
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, -kReal48Max, kReal48Max);
  }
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
    const FoodRecordBytes bytes = *EncodeFoodRecord(StorableFoodRecord(food));
    file.Write(bytes.data(), bytes.size());
  }
  file.Close();
}

FoodRecord TakeLibraryFood(const LibraryList& list, int k) {
  return ToWorkingForm(list.Entries[k]);
}

void WritePantryFile(const Store& store, OutFile& file) {
  std::vector<FoodRecord> foods;
  for (int i = 1; i <= store.FoodCount; ++i) {
    FoodRecord food;
    food.Name = store.FoodName[i];
    food.Serving = store.ServingText[i];
    for (int j = 1; j <= kNutrientCount; ++j)
      food.Nutrient[j] = store.NutrientMatrix[i][j];
    foods.push_back(ToFileForm(food));
  }
  WriteFoodFile(file, foods);
}

void WriteLibraryFile(std::string_view fileName, const LibraryList& list) {
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(fileName, &error);
  if (!file) RuntimeError(error);
  WriteFoodFile(*file, std::span(list.Entries).subspan(1, list.LibraryCount));
}
