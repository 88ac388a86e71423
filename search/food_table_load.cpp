#include "search/food_table_load.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"

namespace {

// Far beyond the shipped table (about 2.3 MB): a file this large is not one.
constexpr long kLargestTable = 64L << 20;

std::string Named(const char* what) { return std::string(kFoodTableFileName) + what; }

std::string FaultText(FoodTableFault fault) {
  switch (fault) {
    case FoodTableFault::kNotATable:
      return Named(" is not a food table.");
    case FoodTableFault::kTruncated:
      return Named(" is damaged: it ends inside a food.");
    case FoodTableFault::kTrailing:
      return Named(" is damaged: bytes follow its last food.");
    case FoodTableFault::kBadMeasure:
      return Named(" is damaged: a food's servings cannot be right.");
    case FoodTableFault::kBadRecord:
    case FoodTableFault::kNone:
      break;
  }
  return Named(" is damaged.");
}

FoodTableLoad Failed(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

std::optional<int> FoodTableCount() {
  std::optional<InFile> file = InFile::Open(kFoodTableFileName);
  if (!file) return std::nullopt;
  uint8_t header[kFoodTableHeaderSize];
  try {
    if (!file->ReadRecord(header, sizeof header)) return std::nullopt;
  } catch (const FatalError&) {  // shorter than a header, or a read error
    return std::nullopt;
  }
  if (!std::equal(header, header + 8, kFoodTableMagic)) return std::nullopt;
  uint32_t count = 0;
  for (int k = 11; k >= 8; --k) count = count << 8 | header[k];
  // A food takes at least its number, flags, record and two length bytes: a file too
  // short for the count it gives is cut short, and its count no promise.
  constexpr long kSmallestFood = 4 + 1 + kFoodRecordSize + 2;
  const long size = file->Size();
  if (count == 0 || size > kLargestTable ||
      size < kFoodTableHeaderSize + static_cast<long>(count) * kSmallestFood)
    return std::nullopt;
  return static_cast<int>(count);
}

FoodTableLoad LoadFoodTable() {
  int error = 0;
  std::optional<InFile> file = InFile::Open(kFoodTableFileName, &error);
  if (!file) {
    return Failed(error == kErrFileNotFound ? Named(", the food table, was not found.")
                                            : Named(", the food table, cannot be read."));
  }
  std::optional<FileBytes> whole;
  try {
    whole = file->ReadWhole(kLargestTable);
  } catch (const FatalError&) {  // a read error, or a file cut short while read
    return Failed(Named(", the food table, cannot be read."));
  }
  if (!whole) return Failed(Named(", the food table, cannot be read."));
  if (whole->Size > kLargestTable) return Failed(FaultText(FoodTableFault::kNotATable));
  FoodTableRead read = DecodeFoodTable(whole->Bytes);
  if (read.Fault != FoodTableFault::kNone) return Failed(FaultText(read.Fault));
  return {BuildFoodIndex(std::move(read.Foods)), ""};
}
