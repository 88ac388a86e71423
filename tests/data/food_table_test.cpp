// The food table the build makes (build/data/usdasr26.tbl) from the USDA files kept in
// data/src/usda-sr26 and the shipped libraries.
#include "records/food_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "diet/abbreviations.h"
#include "records/food_record.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_descriptions.h"
#include "tools/tables/usda_measures.h"
#include "tools/tables/usda_names.h"
#include "tools/tables/usda_table.h"

namespace {

namespace fs = std::filesystem;

const fs::path kUsda = fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "usda-sr26";
const fs::path kBuiltData = fs::path(MENUTROVE_BINARY_DIR) / "data";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<UsdaDescription> Descriptions() {
  TextError error;
  const auto foods = ReadFoodDescriptions(ReadFile(kUsda / "FOOD_DES.txt"), error);
  EXPECT_TRUE(foods) << "FOOD_DES.txt:" << error.line << ": " << error.message;
  return foods.value_or(std::vector<UsdaDescription>{});
}

// The built table, read once.
const std::vector<TableFood>& Table() {
  static const std::vector<TableFood> foods = [] {
    const std::string bytes = ReadFile(kBuiltData / kFoodTableFileName);
    const FoodTableRead read = DecodeFoodTable(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(read.Fault, FoodTableFault::kNone);
    return read.Foods;
  }();
  return foods;
}

std::string Ndb(uint32_t number) {
  std::string text = std::to_string(number);
  return std::string(5 - std::min<size_t>(5, text.size()), '0') + text;
}

// The foods of the shipped libraries' sources, by NDB number.
std::map<std::string, UsdaFood> LibraryFoods() {
  std::map<std::string, UsdaFood> foods;
  for (const auto& entry :
       fs::directory_iterator(fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src")) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 12 || name.substr(name.size() - 12) != "-library.csv") continue;
    TextError error;
    const auto source = ReadSourceCsv(ReadFile(entry.path()), error);
    EXPECT_TRUE(source) << name << ":" << error.line << ": " << error.message;
    for (const UsdaFood& food : source.value_or(std::vector<UsdaFood>{})) {
      foods.emplace(food.ndb, food);
    }
  }
  return foods;
}

TEST(ShippedFoodTable, HoldsEveryFoodOfTheUsdaTableInItsOrder) {
  const auto descriptions = Descriptions();
  const auto& table = Table();
  ASSERT_EQ(descriptions.size(), 8463u);
  ASSERT_EQ(table.size(), descriptions.size());
  TextError error;
  const auto groups = ReadFoodGroups(ReadFile(kUsda / "FD_GROUP.txt"), error);
  ASSERT_TRUE(groups);
  int commonlyEaten = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(descriptions[i].ndb);
    EXPECT_EQ(Ndb(table[i].Ndb), descriptions[i].ndb);
    EXPECT_EQ(table[i].Flags, descriptions[i].survey ? kCommonlyEatenFood : 0);
    commonlyEaten += descriptions[i].survey;
    EXPECT_EQ(table[i].Description, descriptions[i].longDescription);
    EXPECT_EQ(table[i].Group, groups->at(descriptions[i].group));
  }
  EXPECT_EQ(commonlyEaten, 3229);  // the foods FOOD_DES.txt marks "Y" in its Survey field
}

// Every food the libraries do not hold is what `make` makes of a pick list of its NDB
// number, name, serving and the serving's grams: the tool itself is run once on the
// pick list of all of them.
TEST(ShippedFoodTable, EveryFoodIsWhatMakeMakesOfItsPick) {
  const auto library = LibraryFoods();
  const auto& table = Table();
  ASSERT_FALSE(table.empty());
  const fs::path dir =
      fs::temp_directory_path() / ("menutrove-table-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string picks = "NDB_No,Name,Serving,Grams\n";
  std::map<std::string, const TableFood*> byName;
  for (const TableFood& food : table) {
    if (library.contains(Ndb(food.Ndb))) continue;
    // The serving ends in its weight: "1 cup=245 g.".
    const std::string& serving = food.Record.Serving.str();
    const size_t equals = serving.rfind('=');
    ASSERT_NE(equals, std::string::npos) << serving;
    const std::string grams = serving.substr(equals + 1, serving.size() - equals - 4);
    picks += CsvLine({Ndb(food.Ndb), food.Record.Name.str(), serving, grams});
    byName[food.Record.Name.str()] = &food;
  }
  std::ofstream(dir / "picks.csv", std::ios::binary) << picks;
  // Not a .flb or .lib file, which hold at most 150 and 50 foods.
  const std::string command = "'" MENUTROVE_BINARY_DIR "/menutrove-foods' make '" +
                              (kUsda / "ABBREV.txt").string() + "' '" +
                              (dir / "picks.csv").string() + "' '" +
                              (dir / "made.foods").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = ReadFile(dir / "made.foods");
  fs::remove_all(dir);
  ASSERT_EQ(made.size(), byName.size() * kFoodRecordSize);
  for (size_t at = 0; at < made.size(); at += kFoodRecordSize) {
    const FoodRecord record =
        DecodeFoodRecord(reinterpret_cast<const uint8_t*>(made.data() + at));
    const auto food = byName.find(record.Name.str());
    ASSERT_NE(food, byName.end()) << record.Name.str();
    EXPECT_EQ(food->second->Record, record) << record.Name.str();
  }
}

// Its name and servings are those of the rules: TableNames with the libraries' names
// fixed; the servings its measures offer, the default of the rule as the record's (a
// library food's own serving first and taken).
TEST(ShippedFoodTable, NamesAndServingsAreTheRulesOwn) {
  const auto descriptions = Descriptions();
  const auto library = LibraryFoods();
  TextError error;
  const auto measures = ReadMeasures(ReadFile(kUsda / "WEIGHT.txt"), error);
  ASSERT_TRUE(measures);
  NdbSet wanted;
  for (const UsdaDescription& food : descriptions) wanted.insert(food.ndb);
  std::ifstream abbrev(kUsda / "ABBREV.txt", std::ios::binary);
  const auto rows = ReadAbbrevRows(abbrev, wanted, error);
  ASSERT_TRUE(rows);
  std::vector<NameRequest> requests;
  for (const UsdaDescription& food : descriptions) {
    const auto shipped = library.find(food.ndb);
    requests.push_back({food.ndb, food.longDescription,
                        shipped == library.end() ? "" : shipped->second.name});
  }
  const auto names = TableNames(requests);
  const auto& table = Table();
  ASSERT_EQ(table.size(), names.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(descriptions[i].ndb);
    EXPECT_EQ(table[i].Record.Name.str(), names[i]);
    const auto shipped = library.find(descriptions[i].ndb);
    const TableServings servings =
        ServingsOfFood(descriptions[i].ndb, *measures, *rows,
                       shipped == library.end() ? nullptr : &shipped->second);
    EXPECT_EQ(table[i].Measures, servings.measures);
    EXPECT_EQ(table[i].Measure, servings.chosen);
    ASSERT_LT(table[i].Measure, table[i].Measures.size());
    EXPECT_EQ(table[i].Record.Serving.str(), table[i].Measures[table[i].Measure].Serving);
    if (shipped != library.end()) EXPECT_EQ(table[i].Measure, 0);
  }
}

// A food a shipped library or the sample pantry holds is in the table with the very
// record of that file, under its NDB number, so that a food found by a search is
// already in the pantry and can be deleted through its library.
TEST(ShippedFoodTable, ShippedFoodsAreTheirFilesOwnRecords) {
  const auto library = LibraryFoods();
  std::map<std::string, const TableFood*> byName;
  for (const TableFood& food : Table()) byName[food.Record.Name.str()] = &food;
  size_t checked = 0;
  for (const auto& entry : fs::directory_iterator(kBuiltData)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".lib" && ext != ".flb") continue;
    const std::string bytes = ReadFile(entry.path());
    for (size_t at = 0; at + kFoodRecordSize <= bytes.size(); at += kFoodRecordSize) {
      const FoodRecord record =
          DecodeFoodRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at));
      SCOPED_TRACE(entry.path().filename().string() + ": " + record.Name.str());
      const auto food = byName.find(record.Name.str());
      ASSERT_NE(food, byName.end());
      EXPECT_EQ(food->second->Record, record);
      const auto source = library.find(Ndb(food->second->Ndb));
      ASSERT_NE(source, library.end()) << "not a library food's number";
      EXPECT_EQ(source->second.name, record.Name.str());
      ++checked;
    }
  }
  EXPECT_GE(checked, library.size());
}

// The rules alone, over the whole table and with the libraries' names fixed: no two
// names alike without regard to case, none longer than 25 printable characters, and
// the servings question's abbreviations each once at most, as a word of its own (it
// writes out only the first, and inside a word too), ", str" only for strained.
TEST(ShippedFoodTable, EveryNameIsUniqueShortPrintableAndReadsOut) {
  const auto descriptions = Descriptions();
  const auto library = LibraryFoods();
  std::vector<NameRequest> alone, withLibraries;
  for (const UsdaDescription& food : descriptions) {
    alone.push_back({food.ndb, food.longDescription, ""});
    const auto shipped = library.find(food.ndb);
    withLibraries.push_back({food.ndb, food.longDescription,
                             shipped == library.end() ? "" : shipped->second.name});
  }
  const std::regex strained(", str($|,| #)");
  std::vector<std::pair<std::string, std::regex>> shortForms;
  for (const char* shortForm :
       {"frz", "ckd", "cnd", "rstd", "bkd", "jce", "brld", "crm", "dr's'g"}) {
    shortForms.emplace_back(shortForm,
                            std::string("(^|[^A-Za-z'])") + shortForm + "($|[^A-Za-z'])");
  }
  for (const auto* requests : {&alone, &withLibraries}) {
    const auto names = TableNames(*requests);
    ASSERT_EQ(names.size(), descriptions.size());
    std::set<std::string> seen;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 25u);
      EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                              [](char c) { return c >= 0x20 && c <= 0x7E; }));
      std::string lower = name;
      for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(lower).second) << "a second food of this name";
      for (const auto& [shortForm, word] : shortForms) {
        const size_t first = name.find(shortForm);
        if (first == std::string::npos) continue;
        EXPECT_EQ(name.find(shortForm, first + 1), std::string::npos) << shortForm;
        EXPECT_TRUE(std::regex_search(name, word)) << shortForm;
      }
      const size_t str = name.find(", str");
      if (str != std::string::npos) {
        EXPECT_TRUE(std::regex_search(name.substr(str), strained));
        EXPECT_NE(ExpandAbbreviations(name).find(", strained"), std::string::npos);
      }
    }
  }
}

}  // namespace
