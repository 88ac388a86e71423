#include "records/today_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/real48.h"
#include "platform/files.h"

namespace {

constexpr size_t kMagicSize = sizeof kTodayFileMagic - 1;
constexpr size_t kHeaderSize = kMagicSize + 4;
constexpr size_t kEntrySize = kFoodRecordSize + 6 * kTodayFigureCount + 1;
// Far beyond what a library or a pantry holds: a larger count is not such a file.
constexpr uint32_t kMostEntries = 100000;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::string TodayFileName(std::string_view foodFileName) {
  const size_t dot = foodFileName.find_last_of('.');
  const std::string_view base = foodFileName.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : foodFileName.substr(dot + 1);
  std::string name = std::string(base) + "." + std::string(extension.substr(0, 2)) + "x";
  if (SameName(name, foodFileName) || base.empty()) return "";
  return name;
}

std::vector<uint8_t> EncodeTodayFile(std::span<const FoodRecord> foods) {
  std::vector<uint8_t> bytes(kTodayFileMagic, kTodayFileMagic + kMagicSize);
  const size_t countAt = bytes.size();
  bytes.resize(kHeaderSize);
  uint32_t count = 0;
  for (const FoodRecord& food : foods) {
    if (!food.Today.Known) continue;
    const auto record = EncodeFoodRecord(food);
    if (!record) return {};
    bytes.insert(bytes.end(), record->begin(), record->end());
    for (double amount : food.Today.Amount) {
      const auto value = EncodeReal48(amount);
      if (!value) return {};
      bytes.insert(bytes.end(), value->begin(), value->end());
    }
    bytes.push_back(food.Today.Estimated);
    ++count;
  }
  for (int k = 0; k < 4; ++k) bytes[countAt + k] = static_cast<uint8_t>(count >> (8 * k));
  return bytes;
}

void ApplyTodayFile(std::span<const uint8_t> bytes, std::span<FoodRecord> foods) {
  if (bytes.size() < kHeaderSize ||
      std::memcmp(bytes.data(), kTodayFileMagic, kMagicSize) != 0)
    return;
  uint32_t count = 0;
  for (int k = 0; k < 4; ++k)
    count |= static_cast<uint32_t>(bytes[kMagicSize + k]) << (8 * k);
  if (count > kMostEntries || bytes.size() != kHeaderSize + count * kEntrySize) return;
  for (FoodRecord& food : foods) {
    const auto record = EncodeFoodRecord(food);
    if (!record) continue;
    for (uint32_t e = 0; e < count; ++e) {
      const uint8_t* entry = bytes.data() + kHeaderSize + e * kEntrySize;
      if (std::memcmp(entry, record->data(), kFoodRecordSize) != 0) continue;
      TodayFigures today;
      today.Known = true;
      for (int f = 0; f < kTodayFigureCount; ++f)
        today.Amount[f] = DecodeReal48(entry + kFoodRecordSize + 6 * f);
      today.Estimated = entry[kEntrySize - 1] & kEveryTodayFigure;
      food.Today = today;
      break;
    }
  }
}

void ReadTodayFile(std::string_view foodFileName, std::span<FoodRecord> foods) {
  const std::string name = TodayFileName(foodFileName);
  if (name.empty() || foods.empty()) return;
  std::optional<InFile> file = InFile::Open(name);
  if (!file) return;
  const long size = file->Size();
  if (size < static_cast<long>(kHeaderSize) ||
      size > static_cast<long>(kHeaderSize + kMostEntries * kEntrySize))
    return;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file->ReadRecord(bytes.data(), bytes.size())) return;
  ApplyTodayFile(bytes, foods);
}

void WriteTodayFile(std::string_view foodFileName, std::span<const FoodRecord> foods) {
  const std::string name = TodayFileName(foodFileName);
  if (name.empty()) return;
  const std::vector<uint8_t> bytes = EncodeTodayFile(foods);
  if (bytes.empty()) return;
  int error = 0;
  std::optional<OutFile> file = OutFile::Create(name, &error);
  if (!file) return;
  file->Write(bytes.data(), bytes.size());
  file->Close();
}
