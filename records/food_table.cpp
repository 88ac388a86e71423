#include "records/food_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/real48.h"
#include "records/today_file.h"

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

void PutDouble(double value, std::vector<uint8_t>& out) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8)
    out.push_back(static_cast<uint8_t>(bits >> shift));
}

double GetDouble(const uint8_t* bytes) {
  uint64_t bits = 0;
  for (int k = 7; k >= 0; --k) bits = bits << 8 | bytes[k];
  return std::bit_cast<double>(bits);
}

bool GoodMeasure(const TableMeasure& measure) {
  return measure.Serving.size() <= static_cast<size_t>(FoodText::kCapacity) &&
         std::isfinite(measure.Grams) && measure.Grams > 0;
}

bool GoodMeasures(const TableFood& food) {
  if (food.Measures.size() > static_cast<size_t>(kTableMeasureCapacity)) return false;
  if (food.Measures.empty()) return food.Measure == 0;
  // The record is of the measure it names.
  if (food.Measure >= food.Measures.size() ||
      food.Record.Serving.str() != food.Measures[food.Measure].Serving)
    return false;
  return std::all_of(food.Measures.begin(), food.Measures.end(), GoodMeasure);
}

bool PutText(const std::string& text, std::vector<uint8_t>& out) {
  if (text.size() > 255) return false;
  out.push_back(static_cast<uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return true;
}

constexpr size_t kTodayMagicSize = sizeof kTodayFileMagic - 1;
constexpr size_t kTodaySize = 6 * kTodayFigureCount + 1;
constexpr uint8_t kTodayNotKnown =
    0x80;  // the flags of a food whose figures are not known

// The block after the foods: every food's figures in today's units, in the foods' order.
bool PutToday(const std::vector<TableFood>& foods, std::vector<uint8_t>& out) {
  out.insert(out.end(), kTodayFileMagic, kTodayFileMagic + kTodayMagicSize);
  for (const TableFood& food : foods) {
    const TodayFigures& today = food.Record.Today;
    for (double amount : today.Amount) {
      const auto value = EncodeReal48(amount);
      if (!value) return false;
      out.insert(out.end(), value->begin(), value->end());
    }
    out.push_back(today.Known ? today.Estimated : kTodayNotKnown);
  }
  return true;
}

// True when the rest of the bytes is that block for these foods, then read into them.
bool GetToday(std::span<const uint8_t> rest, std::vector<TableFood>& foods) {
  if (rest.size() != kTodayMagicSize + foods.size() * kTodaySize ||
      std::memcmp(rest.data(), kTodayFileMagic, kTodayMagicSize) != 0)
    return false;
  const uint8_t* at = rest.data() + kTodayMagicSize;
  for (TableFood& food : foods) {
    TodayFigures& today = food.Record.Today;
    const uint8_t flags = at[kTodaySize - 1];
    today.Known = flags != kTodayNotKnown;
    for (int f = 0; f < kTodayFigureCount; ++f)
      today.Amount[f] = DecodeReal48(at + 6 * f);
    today.Estimated = flags & kEveryTodayFigure;
    at += kTodaySize;
  }
  return true;
}

// Reads a length byte and its text at `at`, moving past them; false when the bytes end
// inside them.
bool GetText(std::span<const uint8_t> bytes, size_t& at, std::string& text) {
  if (at >= bytes.size() || bytes.size() - at - 1 < bytes[at]) return false;
  const size_t length = bytes[at];
  text.assign(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
  at += 1 + length;
  return true;
}

// Reads the food at `at`, moving past it: kTruncated when the bytes end inside it,
// kBadMeasure when its measures are not what the writer writes.
FoodTableFault GetFood(std::span<const uint8_t> bytes, size_t& at, TableFood& food) {
  if (bytes.size() - at < kFixedFoodSize) return FoodTableFault::kTruncated;
  food.Ndb = GetUint32(bytes.data() + at);
  food.Flags = bytes[at + 4];
  food.Record = DecodeFoodRecord(bytes.data() + at + 5);
  at += kFixedFoodSize;
  if (!GetText(bytes, at, food.Description) || !GetText(bytes, at, food.Group) ||
      bytes.size() - at < 2)
    return FoodTableFault::kTruncated;
  const size_t count = bytes[at];
  food.Measure = bytes[at + 1];
  at += 2;
  if (count > static_cast<size_t>(kTableMeasureCapacity))
    return FoodTableFault::kBadMeasure;
  food.Measures.resize(count);
  for (TableMeasure& measure : food.Measures) {
    if (bytes.size() - at < 8) return FoodTableFault::kTruncated;
    measure.Grams = GetDouble(bytes.data() + at);
    at += 8;
    if (!GetText(bytes, at, measure.Serving)) return FoodTableFault::kTruncated;
  }
  return GoodMeasures(food) ? FoodTableFault::kNone : FoodTableFault::kBadMeasure;
}

}  // namespace

std::string NdbText(uint32_t ndb) {
  std::string text = std::to_string(ndb);
  return std::string(5 - std::min<size_t>(5, text.size()), '0') + text;
}

FoodTableBytes EncodeFoodTable(const std::vector<TableFood>& foods) {
  if (foods.size() > UINT32_MAX) return {{}, FoodTableFault::kBadRecord};
  FoodTableBytes out;
  std::vector<uint8_t>& bytes = out.Bytes;
  bytes.assign(kFoodTableMagic, kFoodTableMagic + kMagicSize);
  PutUint32(static_cast<uint32_t>(foods.size()), bytes);
  for (const TableFood& food : foods) {
    const auto record = EncodeFoodRecord(food.Record);
    if (!record) return {{}, FoodTableFault::kBadRecord};
    PutUint32(food.Ndb, bytes);
    bytes.push_back(food.Flags);
    bytes.insert(bytes.end(), record->begin(), record->end());
    if (!PutText(food.Description, bytes) || !PutText(food.Group, bytes)) {
      return {{}, FoodTableFault::kBadRecord};
    }
    if (!GoodMeasures(food)) return {{}, FoodTableFault::kBadMeasure};
    bytes.push_back(static_cast<uint8_t>(food.Measures.size()));
    bytes.push_back(food.Measure);
    for (const TableMeasure& measure : food.Measures) {
      PutDouble(measure.Grams, bytes);
      PutText(measure.Serving, bytes);
    }
  }
  if (!PutToday(foods, bytes)) return {{}, FoodTableFault::kBadRecord};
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
  // Every food takes at least its number, flags, record and four bytes more, so a
  // count the bytes cannot hold reserves no more than they could.
  read.Foods.reserve(std::min<size_t>(count, bytes.size() / (kFixedFoodSize + 4)));
  size_t at = kFoodTableHeaderSize;
  for (uint32_t k = 0; k < count; ++k) {
    TableFood food;
    read.Fault = GetFood(bytes, at, food);
    if (read.Fault != FoodTableFault::kNone) return read;
    read.Foods.push_back(std::move(food));
  }
  const std::span<const uint8_t> rest = bytes.subspan(at);
  if (rest.empty() || GetToday(rest, read.Foods)) return read;
  // The block of today's figures cut short is a cut file; anything else follows it.
  const size_t block = kTodayMagicSize + read.Foods.size() * kTodaySize;
  const size_t magic = std::min(rest.size(), kTodayMagicSize);
  const bool cut =
      rest.size() < block && std::memcmp(rest.data(), kTodayFileMagic, magic) == 0;
  read.Fault = cut ? FoodTableFault::kTruncated : FoodTableFault::kTrailing;
  return read;
}

TableFood AtMeasure(const TableFood& food, int m) {
  if (m < 0 || m >= static_cast<int>(food.Measures.size()) || m == food.Measure)
    return food;
  TableFood at = food;
  const double scale = food.Measures[m].Grams / food.Measures[food.Measure].Grams;
  for (int j = 1; j <= kNutrientCount; ++j) {
    if (j != kSaturatedFat) at.Record.Nutrient[j] *= scale;
  }
  for (double& amount : at.Record.Today.Amount) amount *= scale;  // today's units alike
  at.Record.Serving.Assign(food.Measures[m].Serving);
  at.Measure = static_cast<uint8_t>(m);
  return at;
}
