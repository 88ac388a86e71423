// libFuzzer harness for the USDA abbreviated table: a table that reads holds only
// figures of the table, and any food of it that a pick list can name goes through
// extract into a source CSV that build accepts, as make would take it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_record.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextError error;
  // Every number a line begins with is wanted, so that every row is read and checked.
  NdbSet wanted;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const size_t close = line.find('~', 1);
    if (!line.empty() && line[0] == '~' && close != std::string::npos)
      wanted.insert(line.substr(1, close - 1));
  }
  std::istringstream rows{std::string(text)};
  const auto table = ReadAbbrevRows(rows, wanted, error);
  if (!table) {
    Check(error.line >= 1 && !error.message.empty());
    return 0;
  }
  std::vector<UsdaFood> picked;
  for (const auto& [ndb, row] : *table) {
    Check(row.size() == kAbbrevColumnCount && row[0] == ndb);
    for (const AbbrevField& field : kSourceFields)
      Check(!FigureFault(field.name, row[field.column - 1]));
    // A pick list names foods by digits only.
    if (ndb.empty() || ndb.find_first_not_of("0123456789") != std::string::npos) continue;
    UsdaFood pick;
    pick.line = static_cast<int>(picked.size()) + 2;
    pick.ndb = ndb;
    pick.name = "Food " + std::to_string(picked.size());
    pick.serving = "1 cup=100 g.";
    pick.grams = 100;
    pick.animal = IsAnimalGroup(ndb);
    picked.push_back(FromAbbrevRow(pick, row));
  }
  const auto built = ReadSourceCsv(WriteSourceCsv(picked), error);
  Check(built.has_value() && built->size() == picked.size());
  for (size_t i = 0; i < picked.size(); ++i) {
    const FoodRecord fromTable = ServingOf(picked[i]);
    const FoodRecord fromSource = ServingOf((*built)[i]);
    for (int j = 1; j <= kNutrientCount; ++j) {
      Check(fromTable.Nutrient[j] >= 0);
      Check(fromTable.Nutrient[j] == fromSource.Nutrient[j]);
    }
  }
  return 0;
}
