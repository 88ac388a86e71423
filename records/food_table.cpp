/*
 * Writes a list of foods as one block of bytes, a header with a count and then foods of varying
 * length, and reads such a block back. Since the texts vary in length, a food can be found only by
 * walking through those before it, which GetFood does by moving a shared position. Encoding is all
 * or nothing, while decoding keeps what it read before a fault.
 */
#include "records/food_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The array's size includes its closing zero, which the file does not hold, hence the 1 taken off:
// 9 - 1 = 8.
constexpr size_t kMagicSize = sizeof kFoodTableMagic - 1;
static_assert(kMagicSize + 4 == kFoodTableHeaderSize);
// A food's number, flags and record, before its texts.
constexpr size_t kFixedFoodSize = 4 + 1 + kFoodRecordSize;

// Shifting puts the low byte first whatever the machine's own byte order: 0x01020304 becomes 04 03
// 02 01.
void PutUint32(uint32_t value, std::vector<uint8_t>& out) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

uint32_t GetUint32(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool PutText(const std::string& text, std::vector<uint8_t>& out) {
  if (text.size() > 255) return false;
  out.push_back(static_cast<uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return true;
}

// Reads the food at `at`, moving past it; false when the bytes end inside it.
bool GetFood(std::span<const uint8_t> bytes, size_t& at, TableFood& food) {
  // The position never passes the end of the bytes, so this subtraction cannot wrap round.
  if (bytes.size() - at < kFixedFoodSize) return false;
  food.Ndb = GetUint32(bytes.data() + at);
  food.Flags = bytes[at + 4];
  food.Record = DecodeFoodRecord(bytes.data() + at + 5);
  at += kFixedFoodSize;
  for (std::string* text : {&food.Description, &food.Group}) {
    // The first test must come first: it makes the length byte readable and keeps the subtraction
    // from wrapping. With 3 bytes left after the length byte, a length of 3 passes and 4 fails.
    if (at >= bytes.size() || bytes.size() - at - 1 < bytes[at]) return false;
    const size_t length = bytes[at];
    text->assign(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
    at += 1 + length;
  }
  return true;
}

}  // namespace

FoodTableBytes EncodeFoodTable(const std::vector<TableFood>& foods) {
  if (foods.size() > UINT32_MAX) return {{}, FoodTableFault::kBadRecord};
  FoodTableBytes out;
  std::vector<uint8_t>& bytes = out.Bytes;
  bytes.assign(kFoodTableMagic, kFoodTableMagic + kMagicSize);
  PutUint32(static_cast<uint32_t>(foods.size()), bytes);
  for (const TableFood& food : foods) {
    const auto record = EncodeFoodRecord(food.Record);
    // A fresh result is returned so that the foods already written to the buffer are dropped.
    if (!record) return {{}, FoodTableFault::kBadRecord};
    PutUint32(food.Ndb, bytes);
    bytes.push_back(food.Flags);
    bytes.insert(bytes.end(), record->begin(), record->end());
    if (!PutText(food.Description, bytes) || !PutText(food.Group, bytes)) {
      return {{}, FoodTableFault::kBadRecord};
    }
  }
  return out;
}

FoodTableRead DecodeFoodTable(std::span<const uint8_t> bytes) {
  FoodTableRead read;
  if (bytes.size() < kFoodTableHeaderSize ||
      std::memcmp(bytes.data(), kFoodTableMagic, kMagicSize) != 0) {
    read.Fault = FoodTableFault::kNotATable;
    return read;
  }
  const uint32_t count = GetUint32(bytes.data() + kMagicSize);
  // Every food takes at least its number, flags, record and two length bytes, so a
  // count the bytes cannot hold reserves no more than they could.
  read.Foods.reserve(std::min<size_t>(count, bytes.size() / (kFixedFoodSize + 2)));
  size_t at = kFoodTableHeaderSize;
  for (uint32_t k = 0; k < count; ++k) {
    TableFood food;
    // The food is a local of this pass, so one cut off halfway is never added to the list.
    if (!GetFood(bytes, at, food)) {
      read.Fault = FoodTableFault::kTruncated;
      return read;
    }
    read.Foods.push_back(std::move(food));
  }
  if (at != bytes.size()) read.Fault = FoodTableFault::kTrailing;
  return read;
}
