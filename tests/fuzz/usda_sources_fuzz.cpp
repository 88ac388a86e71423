// libFuzzer harness for the Standard Reference files the food table is made of
// (FOOD_DES.txt, FD_GROUP.txt, WEIGHT.txt and ABBREV.txt, in that order, each ended by
// a form feed): checked, read and named as the table command does it. Any input may be
// refused, with a line and a reason; sources that are accepted make a table whose foods
// all have names of their own, and that reads back as the same bytes.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_table.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/usda_sources.h"
#include "tools/tables/usda_table.h"

namespace {

bool Refused(bool ok, const TextError& error) {
  if (!ok) Check(error.line >= 1 && !error.message.empty());
  return !ok;
}

bool Refused(const std::optional<SourceFault>& fault) {
  if (fault)
    Check(!fault->file.empty() && fault->error.line >= 1 &&
          !fault->error.message.empty());
  return fault.has_value();
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t end = input.find('\f', start);
    if (end == std::string_view::npos) break;
    parts.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(input.substr(std::min(start, input.size())));
  parts.resize(4);
  const UsdaSources sources{parts[0], parts[1], parts[2], parts[3]};

  if (Refused(UnwholeSource(sources))) return 0;
  TextError error;
  const auto descriptions = ReadFoodDescriptions(sources.descriptions, error);
  if (Refused(descriptions.has_value(), error)) return 0;
  const auto groups = ReadFoodGroups(sources.groups, error);
  if (Refused(groups.has_value(), error)) return 0;
  const auto measures = ReadMeasures(sources.measures, error);
  if (Refused(measures.has_value(), error)) return 0;
  if (Refused(SourcesDisagreement(sources))) return 0;
  NdbSet wanted;
  for (const UsdaDescription& food : *descriptions) wanted.insert(food.ndb);
  std::istringstream abbrev{std::string(sources.abbrev)};
  const auto rows = ReadAbbrevRows(abbrev, wanted, error);
  if (Refused(rows.has_value(), error)) return 0;

  // Sources that agree: every food has its group and its row, so the table is made.
  std::string why;
  const auto foods = TableFoods(*descriptions, *groups, *measures, *rows, {}, {}, why);
  Check(foods.has_value() && foods->size() == descriptions->size());
  std::set<std::string> names;
  for (const TableFood& food : *foods) {
    const std::string name = food.Record.Name.str();
    Check(!name.empty() && name.size() <= 25 && food.Record.Serving.str().size() <= 25);
    Check(names.insert(Lower(name)).second);
  }
  const FoodTableBytes table = EncodeFoodTable(*foods);
  if (table.Fault != FoodTableFault::kNone) {
    Check(table.Fault == FoodTableFault::kBadRecord);  // a description beyond 255 bytes
    return 0;
  }
  // What is read back is stored as the same bytes (the figures are Real48 in the file).
  const FoodTableRead read = DecodeFoodTable(table.Bytes);
  Check(read.Fault == FoodTableFault::kNone && read.Foods.size() == foods->size());
  Check(EncodeFoodTable(read.Foods).Bytes == table.Bytes);
  return 0;
}
