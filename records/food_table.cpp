// A plain reading of the layout in food_table.h, enough for the search to be built and
// tried; the food tool's build step and its own tests come with the table's data.
#include "records/food_table.h"

#include <cstring>

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

uint32_t GetU32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool PutText(std::vector<uint8_t>& out, const std::string& text) {
  if (text.size() > 255) return false;
  out.push_back(static_cast<uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return true;
}

// The text at `at`, moving `at` past it; false when the bytes end first.
bool GetText(std::span<const uint8_t> bytes, size_t& at, std::string& text) {
  if (at >= bytes.size() || bytes.size() - at - 1 < bytes[at]) return false;
  const size_t length = bytes[at];
  text.assign(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
  at += 1 + length;
  return true;
}

}  // namespace

FoodTableBytes EncodeFoodTable(const std::vector<TableFood>& foods) {
  FoodTableBytes out;
  out.Bytes.assign(kFoodTableMagic, kFoodTableMagic + 8);
  PutU32(out.Bytes, static_cast<uint32_t>(foods.size()));
  for (const TableFood& food : foods) {
    const auto record = EncodeFoodRecord(food.Record);
    PutU32(out.Bytes, food.Ndb);
    if (record) out.Bytes.insert(out.Bytes.end(), record->begin(), record->end());
    if (!record || !PutText(out.Bytes, food.Description) ||
        !PutText(out.Bytes, food.Group))
      return {{}, FoodTableFault::kBadRecord};
  }
  return out;
}

FoodTableRead DecodeFoodTable(std::span<const uint8_t> bytes) {
  FoodTableRead read;
  if (bytes.size() < kFoodTableHeaderSize ||
      std::memcmp(bytes.data(), kFoodTableMagic, 8))
    return {{}, FoodTableFault::kNotATable};
  const uint32_t count = GetU32(bytes.data() + 8);
  size_t at = kFoodTableHeaderSize;
  for (uint32_t k = 0; k < count; ++k) {
    TableFood food;
    if (bytes.size() - at < 4 + kFoodRecordSize) {
      read.Fault = FoodTableFault::kTruncated;
      return read;
    }
    food.Ndb = GetU32(bytes.data() + at);
    food.Record = DecodeFoodRecord(bytes.data() + at + 4);
    at += 4 + kFoodRecordSize;
    if (!GetText(bytes, at, food.Description) || !GetText(bytes, at, food.Group)) {
      read.Fault = FoodTableFault::kTruncated;
      return read;
    }
    read.Foods.push_back(std::move(food));
  }
  if (at != bytes.size()) read.Fault = FoodTableFault::kTrailing;
  return read;
}
