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
#include "tests/support/scratch_dir.h"
#include "tools/tables/chosen_names.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_descriptions.h"
#include "tools/tables/usda_measures.h"
#include "tools/tables/usda_names.h"
#include "tools/tables/usda_table.h"

namespace {

namespace fs = std::filesystem;

const fs::path kUsda = fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "usda-sr26";
const fs::path kBuiltData = fs::path(MENUTROVE_BINARY_DIR) / "data";

std::vector<UsdaDescription> Descriptions() {
  TextError error;
  const auto foods = ReadFoodDescriptions(FileBytes(kUsda / "FOOD_DES.txt"), error);
  EXPECT_TRUE(foods) << "FOOD_DES.txt:" << error.line << ": " << error.message;
  return foods.value_or(std::vector<UsdaDescription>{});
}

// The built table, read once.
const std::vector<TableFood>& Table() {
  static const std::vector<TableFood> foods = [] {
    const std::string bytes = FileBytes(kBuiltData / kFoodTableFileName);
    const FoodTableRead read = DecodeFoodTable(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(read.Fault, FoodTableFault::kNone);
    return read.Foods;
  }();
  return foods;
}

// The foods of the shipped libraries' sources, by NDB number.
std::map<std::string, UsdaFood> LibraryFoods() {
  std::map<std::string, UsdaFood> foods;
  for (const auto& entry :
       fs::directory_iterator(fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src")) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 12 || name.substr(name.size() - 12) != "-library.csv") continue;
    TextError error;
    const auto source = ReadSourceCsv(FileBytes(entry.path()), error);
    EXPECT_TRUE(source) << name << ":" << error.line << ": " << error.message;
    for (const UsdaFood& food : source.value_or(std::vector<UsdaFood>{})) {
      foods.emplace(food.ndb, food);
    }
  }
  return foods;
}

// The names chosen by hand in data/src/usda-sr26-chosen-names/, by NDB number.
std::map<std::string, std::string> ChosenNames() {
  std::map<std::string, std::string> names;
  for (const auto& entry : fs::directory_iterator(
           fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "usda-sr26-chosen-names")) {
    TextError error;
    const auto chosen = ReadChosenNames(FileBytes(entry.path()), error);
    EXPECT_TRUE(chosen) << entry.path() << ":" << error.line << ": " << error.message;
    for (const ChosenName& c : chosen.value_or(std::vector<ChosenName>{}))
      names.emplace(c.ndb, c.name);
  }
  return names;
}

TEST(ShippedFoodTable, HoldsEveryFoodOfTheUsdaTableInItsOrder) {
  const auto descriptions = Descriptions();
  const auto& table = Table();
  ASSERT_EQ(descriptions.size(), 8463u);
  ASSERT_EQ(table.size(), descriptions.size());
  TextError error;
  const auto groups = ReadFoodGroups(FileBytes(kUsda / "FD_GROUP.txt"), error);
  ASSERT_TRUE(groups);
  int commonlyEaten = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(descriptions[i].ndb);
    EXPECT_EQ(NdbText(table[i].Ndb), descriptions[i].ndb);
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
    if (library.contains(NdbText(food.Ndb))) continue;
    // The serving ends in its weight: "1 cup=245 g.".
    const std::string& serving = food.Record.Serving.str();
    const size_t equals = serving.rfind('=');
    ASSERT_NE(equals, std::string::npos) << serving;
    const std::string grams = serving.substr(equals + 1, serving.size() - equals - 4);
    picks += CsvLine({NdbText(food.Ndb), food.Record.Name.str(), serving, grams});
    byName[food.Record.Name.str()] = &food;
  }
  std::ofstream(dir / "picks.csv", std::ios::binary) << picks;
  // Not a .flb or .lib file, which hold at most 150 and 50 foods.
  const std::string command = "'" MENUTROVE_BINARY_DIR "/menutrove-foods' make '" +
                              (kUsda / "ABBREV.txt").string() + "' '" +
                              (dir / "picks.csv").string() + "' '" +
                              (dir / "made.foods").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = FileBytes(dir / "made.foods");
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
  const auto measures = ReadMeasures(FileBytes(kUsda / "WEIGHT.txt"), error);
  ASSERT_TRUE(measures);
  NdbSet wanted;
  for (const UsdaDescription& food : descriptions) wanted.insert(food.ndb);
  std::ifstream abbrev(kUsda / "ABBREV.txt", std::ios::binary);
  const auto rows = ReadAbbrevRows(abbrev, wanted, error);
  ASSERT_TRUE(rows);
  const auto chosen = ChosenNames();
  std::vector<NameRequest> requests;
  for (const UsdaDescription& food : descriptions) {
    const auto shipped = library.find(food.ndb);
    const auto named = chosen.find(food.ndb);
    requests.push_back({food.ndb, food.longDescription,
                        shipped != library.end() ? shipped->second.name
                        : named != chosen.end()  ? named->second
                                                 : ""});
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
    if (shipped != library.end()) {
      EXPECT_EQ(table[i].Measure, 0);
    }
  }
}

// Every name of the built table is the one data/src/usda-sr26-names.txt lists for its
// NDB number, so that a change of the naming rules shows as a diff a person reviews.
// On a difference the built table's list is written in the build tree, to compare and
// copy over the checked-in one when the change is meant.
TEST(ShippedFoodTable, NamesAreTheCheckedInList) {
  const fs::path listed =
      fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" / "usda-sr26-names.txt";
  const fs::path built = fs::path(MENUTROVE_BINARY_DIR) / "usda-sr26-names.txt";
  std::string header, expected;
  std::istringstream lines(FileBytes(listed));
  for (std::string line; std::getline(lines, line);) {
    (line.starts_with("#") ? header : expected) += line + "\n";
  }
  std::string actual;
  for (const TableFood& food : Table()) {
    actual += NdbText(food.Ndb) + "\t" + food.Record.Name.str() + "\n";
  }
  if (actual == expected) return;
  std::ofstream(built, std::ios::binary) << header << actual;
  size_t line = 1, at = 0;
  for (; at < std::min(actual.size(), expected.size()) && actual[at] == expected[at];
       ++at)
    line += actual[at] == '\n';
  ADD_FAILURE() << "the built table's names differ from " << listed.string()
                << " from its food line " << line << " on. The built list is "
                << built.string() << ": review\n  diff " << listed.string() << " "
                << built.string() << "\nand, if the change is meant, copy it over:\n  cp "
                << built.string() << " " << listed.string();
}

// Names that once said something false or left out what tells the food from its
// neighbours, as the built table has them now (by the rules, or chosen by hand).
struct WrongName {
  const char* ndb;
  const char* was;   // the name it had
  const char* name;  // the name it has
};

void PrintTo(const WrongName& c, std::ostream* os) { *os << c.ndb << " " << c.name; }

class NamingCaseThatWasWrong : public ::testing::TestWithParam<WrongName> {};

TEST_P(NamingCaseThatWasWrong, NowSaysWhatTheFoodIs) {
  const WrongName& c = GetParam();
  const auto& table = Table();
  const auto food = std::find_if(table.begin(), table.end(), [&](const TableFood& f) {
    return NdbText(f.Ndb) == c.ndb;
  });
  ASSERT_NE(food, table.end());
  SCOPED_TRACE(food->Description);
  EXPECT_EQ(food->Record.Name.str(), c.name) << "was " << c.was;
}

INSTANTIATE_TEST_SUITE_P(
    ShippedFoodTable, NamingCaseThatWasWrong,
    ::testing::Values(
        // "Turkey, whole, giblets, cooked, simmered": giblets, not the whole bird.
        WrongName{"05172", "Turkey, whole, ckd", "Turkey, giblets, ckd"},
        // Meat only, beside the library's "Chicken thigh, rstd" (meat and skin): the
        // names differed by one comma.
        WrongName{"05098", "Chicken, thigh, rstd", "Chicken thigh meat, rstd"},
        // "Ground Turkey, fat free, raw".
        WrongName{"05662", "Ground Turkey, raw", "Grd turkey, fat free, raw"},
        // "Crackers, cheese, sandwich-type with peanut butter filling".
        WrongName{"18215", "Crackers, cheese", "Crackers, cheese & peanut"},
        // "Chicken, broiler or fryers, breast, skinless, ...": "broiler" said nothing.
        WrongName{"05062", "Chicken, broiler, raw", "Chicken brst, w/o sk, raw"},
        // "Apples, raw, without skin, cooked, microwave": raw and cooked at once.
        WrongName{"09006", "Apples,raw,ckd,microwave", "Apples, w/o sk, micro"},
        // "Candies, MARS SNACKFOOD US, SNICKERS Bar": the maker's "US" as the food.
        WrongName{"19155", "US, Snickers Bar", "Snickers Bar"},
        // "Cookies, chocolate chip, prepared from recipe, made with margarine".
        WrongName{"18165", "Cookies,made w/margarine", "Cookies, choc chip, home"},
        // "Strawberries, frozen, sweetened, whole".
        WrongName{"09319", "Strawberries, frz, whole", "Strawberries, frz, sweet."},
        // "Beef, bologna, reduced sodium".
        WrongName{"43384", "Beef, bologna", "Beef bologna, red. sod."},
        // "PREGO Pasta, Mini Meatball Italian Sauce": the sauce.
        WrongName{"06228", "Mini Meatball Italian", "Prego mini meatball sauce"},
        // "Beef, chuck, mock tender steak, ..., separable lean only, ...": lean.
        WrongName{"23084", "Beef,mock tender,0\",brsd", "Lean mock tender, brsd #2"},
        // "Yogurt, fruit variety, nonfat, fortified with vitamin D": the fruit.
        WrongName{"01218", "Yogurt, nonfat, vitamin D", "Fruit yogurt, skim, vit D"},
        // What the food is, once cut short or left out.
        WrongName{"43019", "Salad dr's'g, sweet", "Sweet & sour dr's'g"},
        WrongName{"04513", "Vegetable oil", "Oil, palm kernel"},
        WrongName{"01043", "Cheese, pimento", "Cheese, process, pimento"},
        WrongName{"21243", "Classic Double", "Classic Double, w/ cheese"},
        WrongName{"07968", "Kielbasa, grilled", "Kielbasa, fully ckd, grld"},
        // A product's name too long loses the words that praise it before the food's.
        WrongName{"28275", "Old Fashioned Cookies #4", "Murray gingersnaps"},
        WrongName{"06434", "Old Fashioned Soup", "Chunky veg beef"},
        WrongName{"21402", "Premium Grilled Sandwich", "Premium grilled chicken"},
        // A drumstick with skin says so.
        WrongName{"05070", "Chicken drumstick,stwd #2", "Chicken drum, w/sk, stwd"},
        WrongName{"05349", "Chicken, with skin, ckd", "Chicken drum, w/sk, ckd"},
        // "meat and skin and giblets and neck": the giblets.
        WrongName{"05004", "Chicken, rstd #2", "Chicken & giblets, rstd"},
        // Dehydrated.
        WrongName{"09030", "Apricots, uncooked", "Dehyd apricots, uncooked"},
        // A frozen concentrate says so; undiluted says no more.
        WrongName{"09214", "Orange jce, undiluted", "Orange jce, frz conc"},
        WrongName{"11303", "Peas, frz, ckd, no salt", "Pod peas, frz, ckd"},
        // Every fruit salad is canned: the syrup is what tells them apart.
        WrongName{"09105", "Fruit salad, cnd #2", "Fruit salad, heavy syrup"},
        WrongName{"19205", "Egg custards, dry mix #3", "Egg custard, 2% milk"},
        WrongName{"22991", "Steam Meal #3", "Kashi sesame chicken"},
        WrongName{"06333", "Cream of Broccoli Soup #2", "Crm broccoli soup, cond."},
        WrongName{"22981", "Chicken Enchilada Sauce", "Kashi chicken enchilada"},
        WrongName{"07907", "USDA Commodity, frz, raw", "Pork sausage, frz, raw"},
        WrongName{"09431", "USDA Commodity,pears,cnd", "Mixed fruit, cnd, drained"},
        // Sandwich crackers with cheese filling, never plain cheese crackers.
        WrongName{"18927", "Crackers, cheese", "Cheese cracker, w/ cheese"}),
    [](const ::testing::TestParamInfo<WrongName>& info) {
      return std::string("ndb") + info.param.ndb;
    });

// No name says the food is raw and cooked at once ("Apples,raw,ckd,microwave").
TEST(ShippedFoodTable, NoNameIsRawAndCooked) {
  const std::regex raw("(^|[ ,])raw([ ,]|$)");
  const std::regex cooked(
      "(^|[ ,])(ckd|rstd|bkd|brld|brsd|grld|stwd|fried|micro|braised|stewed|grilled)"
      "([ ,]|$)");
  for (const TableFood& food : Table()) {
    const std::string name = food.Record.Name.str();
    EXPECT_FALSE(std::regex_search(name, raw) && std::regex_search(name, cooked))
        << name << ": " << food.Description;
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
    const std::string bytes = FileBytes(entry.path());
    for (size_t at = 0; at + kFoodRecordSize <= bytes.size(); at += kFoodRecordSize) {
      const FoodRecord record =
          DecodeFoodRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at));
      SCOPED_TRACE(entry.path().filename().string() + ": " + record.Name.str());
      const auto food = byName.find(record.Name.str());
      ASSERT_NE(food, byName.end());
      EXPECT_EQ(food->second->Record, record);
      const auto source = library.find(NdbText(food->second->Ndb));
      ASSERT_NE(source, library.end()) << "not a library food's number";
      EXPECT_EQ(source->second.name, record.Name.str());
      ++checked;
    }
  }
  EXPECT_GE(checked, library.size());
}

// The rules alone, over the whole table and with the libraries' names fixed: no two
// names alike without regard to case, blanks and commas, none longer than 25 printable
// characters, and the servings question's abbreviations each once at most, as a word of
// its own (it writes out only the first, and inside a word too), ", str" only for
// strained.
TEST(ShippedFoodTable, EveryNameIsUniqueShortPrintableOfOneStyleAndReadsOut) {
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
  const std::regex oneStyle("([^,]|, )*");
  std::vector<std::pair<std::string, std::regex>> shortForms;
  for (const char* shortForm :
       {"frz", "ckd", "cnd", "rstd", "bkd", "jce", "brld", "crm", "dr's'g"}) {
    shortForms.emplace_back(shortForm,
                            std::string("(^|[^A-Za-z'])") + shortForm + "($|[^A-Za-z'])");
  }
  // The rules' names alone and beside the libraries', and the built table's, with the
  // names chosen by hand.
  std::vector<std::vector<std::string>> lists = {
      TableNames(alone), TableNames(withLibraries), {}};
  for (const TableFood& food : Table()) lists.back().push_back(food.Record.Name.str());
  for (const auto& names : lists) {
    ASSERT_EQ(names.size(), descriptions.size());
    std::set<std::string> seen;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 25u);
      EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                              [](char c) { return c >= 0x20 && c <= 0x7E; }));
      // Alike without regard to case, blanks and commas: "Chicken thigh, rstd" and
      // "Chicken, thigh, rstd" would be one name to a person.
      std::string key;
      for (char c : name) {
        if (c != ' ' && c != ',')
          key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      EXPECT_TRUE(seen.insert(key).second) << "a second food of this name";
      // One style: a blank after every comma.
      EXPECT_TRUE(std::regex_match(name, oneStyle)) << "a comma without a blank after it";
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
