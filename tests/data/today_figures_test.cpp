// Today's units in the built food table: every USDA food's vitamin A in µg RAE, folate
// in µg DFE, vitamin E, retinol and folic acid are the table's own figures for its
// serving, and a figure the table lacks is marked as an estimate; vitamin A from IU
// takes the divisor of the food's origin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/real48.h"
#include "records/food_table.h"
#include "tests/support/scratch_dir.h"
#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"

namespace {

namespace fs = std::filesystem;

const std::vector<TableFood>& Table() {
  static const std::vector<TableFood> foods = [] {
    const std::string bytes =
        FileBytes(fs::path(MENUTROVE_BINARY_DIR) / "data" / kFoodTableFileName);
    const FoodTableRead read = DecodeFoodTable(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(read.Fault, FoodTableFault::kNone);
    return read.Foods;
  }();
  return foods;
}

// ABBREV.txt's rows by NDB number.
const std::map<std::string, std::vector<std::string>>& Abbrev() {
  static const std::map<std::string, std::vector<std::string>> rows = [] {
    std::map<std::string, std::vector<std::string>> byNumber;
    ForEachUsdaLine(FileBytes(fs::path(MENUTROVE_SOURCE_DIR) / "data" / "src" /
                              "usda-sr26" / "ABBREV.txt"),
                    [&](const std::vector<std::string>& fields, int) {
                      byNumber[fields[0]] = fields;
                      return true;
                    });
    return byNumber;
  }();
  return rows;
}

// The grams of a serving text "1 cup=245 g.".
double Grams(const FoodRecord& record) {
  const std::string& serving = record.Serving.str();
  return *ParseDecimal(
      serving.substr(serving.rfind('=') + 1, serving.size() - serving.rfind('=') - 4));
}

const TableFood& Food(const char* ndb) {
  for (const TableFood& food : Table())
    if (NdbText(food.Ndb) == ndb) return food;
  static const TableFood none;
  ADD_FAILURE() << "no food " << ndb;
  return none;
}

TEST(TodaysUnits, EveryTableFigureIsTheTablesOwnOrAnEstimate) {
  // ABBREV.txt's columns of the five figures, in TodayFigure order.
  constexpr int kColumns[kTodayFigureCount] = {34, 30, 41, 35, 28};
  ASSERT_EQ(Table().size(), 8463u);
  int exact = 0, estimated = 0;
  for (const TableFood& food : Table()) {
    const std::string ndb = NdbText(food.Ndb);
    SCOPED_TRACE(ndb);
    const auto row = Abbrev().find(ndb);
    ASSERT_NE(row, Abbrev().end());
    const TodayFigures& today = food.Record.Today;
    ASSERT_TRUE(today.Known);
    const double grams = Grams(food.Record);
    for (int f = 0; f < kTodayFigureCount; ++f) {
      const std::string& figure = row->second[kColumns[f] - 1];
      if (figure.empty()) {
        EXPECT_TRUE(today.IsEstimate(f)) << f;
        ++estimated;
        continue;
      }
      EXPECT_FALSE(today.IsEstimate(f)) << f;
      EXPECT_EQ(today.Amount[f], RoundToReal48(*ParseDecimal(figure) * grams / 100)) << f;
      ++exact;
    }
  }
  // About 82% of the foods have Vit_A_RAE, 78% Folate_DFE.
  EXPECT_GT(exact, 3 * estimated);
}

TEST(TodaysUnits, VitaminAFromIuTakesTheDivisorOfTheFoodsOrigin) {
  struct Case {
    const char* ndb;
    double iu;
    double divisor;
  } const cases[] = {
      {"35051", 96000, 3.33},   // moose liver, of the Alaska Native group: animal
      {"35083", 81200, 3.33},   // walrus liver
      {"04589", 100000, 3.33},  // cod liver oil, of the fats and oils: animal
      {"35027", 210, 10},       // cloudberries, of the same group: plant
      {"01001", 0, 0},          // butter: from retinol and carotenoids, not from IU
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ndb);
    const FoodRecord& record = Food(c.ndb).Record;
    if (c.divisor == 0) continue;
    EXPECT_EQ(record.Nutrient[kVitaminA],
              RoundToReal48(c.iu / c.divisor * Grams(record) / 100));
  }
  // Moose liver per 100 g: about 28,800 RE, no longer 9,600.
  EXPECT_NEAR(Food("35051").Record.Nutrient[kVitaminA], 28828.8, 0.1);
}

}  // namespace
