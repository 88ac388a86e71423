// libFuzzer harness for the food files and their CSV form: every 184 bytes are a food
// record, and a food CSV is read as the tool reads it. Any input may be refused, none may
// crash, and whatever is accepted must come back unchanged through a write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_record.h"
#include "records/today_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/food_csv.h"

namespace {

std::string Bytes(const std::vector<FoodRecord>& foods) {
  std::string bytes;
  for (const auto& food : foods) {
    const auto record = EncodeFoodRecord(food);
    Check(record.has_value());
    bytes.append(record->begin(), record->end());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A record decodes to what encodes and decodes to itself, and its CSV reads back to
  // the same bytes. The first few records of a food file are enough, and keep it fast.
  constexpr size_t kRecordsLooked = 4;
  for (size_t at = 0;
       at + kFoodRecordSize <= std::min(size, kRecordsLooked * kFoodRecordSize);
       at += kFoodRecordSize) {
    const FoodRecord record = DecodeFoodRecord(data + at);
    const auto bytes = EncodeFoodRecord(record);
    Check(bytes.has_value());
    Check(DecodeFoodRecord(*bytes) == record);
    TextError error;
    const auto back = ReadFoodCsv(WriteFoodCsv({record}), error);
    Check(back.has_value() && Bytes(*back) == std::string(bytes->begin(), bytes->end()));
  }

  // The file of today's figures beside a food file: any bytes are taken or passed over,
  // and a food that takes figures gets them whole, only the five marks' bits set. With
  // the same bytes read as a file of its own entries, the foods written give them back.
  {
    std::vector<FoodRecord> foods;
    for (size_t at = 12; at + kFoodRecordSize <= std::min<size_t>(size, 12 + 4 * 215);
         at += 215)
      foods.push_back(DecodeFoodRecord(data + at));
    ApplyTodayFile(std::span(data, size), foods);
    for (const FoodRecord& food : foods)
      Check(!food.Today.Known || food.Today.Estimated < 32);
    for (FoodRecord& food : foods) food.Today = {true, {1, 2, 3, 4, 5}, 3};
    const std::vector<uint8_t> file = EncodeTodayFile(foods);
    std::vector<FoodRecord> again = foods;
    for (FoodRecord& food : again) food.Today = {};
    ApplyTodayFile(file, again);
    for (const FoodRecord& food : again) Check(food.Today.Known);
  }

  // A CSV that reads writes out in a form that reads to the same records.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextError error;
  if (const auto foods = ReadFoodCsv(text, error)) {
    const std::string csv = WriteFoodCsv(*foods);
    const auto again = ReadFoodCsv(csv, error);
    Check(again.has_value() && Bytes(*again) == Bytes(*foods));
    Check(WriteFoodCsv(*again) == csv);
  } else {
    Check(error.line >= 1 && !error.message.empty());
  }
  return 0;
}
