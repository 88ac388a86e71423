// libFuzzer harness for what the food tool and the program read from outside: food
// records, food CSV and the USDA table's lines. Any input may be refused, none may
// crash, and whatever is accepted must come back unchanged through a write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "records/food_record.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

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
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Any 184 bytes are a record; what it decodes to encodes and decodes to itself, and
  // its CSV reads back to the same bytes.
  if (size >= kFoodRecordSize) {
    const FoodRecord record = DecodeFoodRecord(data);
    const auto bytes = EncodeFoodRecord(record);
    Check(bytes.has_value());
    Check(DecodeFoodRecord(*bytes) == record);
    TextError error;
    const auto back = ReadFoodCsv(WriteFoodCsv({record}), error);
    Check(back.has_value() && Bytes(*back) == std::string(bytes->begin(), bytes->end()));
  }

  // A CSV that reads writes out in a form that reads to the same records.
  TextError error;
  if (const auto foods = ReadFoodCsv(text, error)) {
    const std::string csv = WriteFoodCsv(*foods);
    const auto again = ReadFoodCsv(csv, error);
    Check(again.has_value() && Bytes(*again) == Bytes(*foods));
    Check(WriteFoodCsv(*again) == csv);
  }
  if (const auto sources = ReadSourceCsv(text, error)) {
    for (const auto& food : *sources) (void)EncodeFoodRecord(ToFileForm(ServingOf(food)));
  }
  (void)ReadPickList(text, error);
  // Every number the input's lines begin with is wanted, so that each row is checked.
  NdbSet wanted;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const size_t close = line.find('~', 1);
    if (close != std::string::npos) wanted.insert(line.substr(1, close - 1));
  }
  std::istringstream table{std::string(text)};
  (void)ReadAbbrevRows(table, wanted, error);
  return 0;
}
