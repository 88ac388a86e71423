#include "tools/tables/usda_abbrev.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/tools/tables/abbrev_rows.h"

namespace {

// Two lines of the table as it is distributed (CR LF line ends).
const std::string kButter =
    "~01001~^~BUTTER,WITH "
    "SALT~^15.87^717^0.85^81.11^2.11^0.06^0.0^0.06^24^0.02^2^24^24^643^"
    "0.09^0.000^0.000^1.0^0.0^0.005^0.034^0.042^0.110^0.003^3^0^3^3^18.8^0.17^2499^684^"
    "671^"
    "0^158^0^0^0^2.32^1.5^60^7.0^51.368^21.021^3.043^215^5.0^~1 pat,  (1\" sq, 1/3\" "
    "high)~^14.2^~1 tbsp~^0\r\n";
const std::string kCarrots = kCarrotsRow;

// An unknown name is reported as a failure but still gives 0, a valid index, so the calling test
// can go on without reading outside the array.
int Field(std::string_view name) {
  for (int k = 0; k < kSourceFieldCount; ++k) {
    if (kSourceFields[k].name == name) return k;
  }
  ADD_FAILURE() << "no field " << name;
  return 0;
}

// The tildes around texts and the CR LF are stripped, while quote marks and commas inside a text
// stay. A line with 3 fields gives no value.
TEST(AbbrevTable, SplitsLinesIntoTheTablesFields) {
  const auto fields = SplitAbbrevLine(kButter);
  ASSERT_TRUE(fields.has_value());
  ASSERT_EQ(fields->size(), 53u);
  EXPECT_EQ((*fields)[0], "01001");
  EXPECT_EQ((*fields)[1], "BUTTER,WITH SALT");
  EXPECT_EQ((*fields)[49], "1 pat,  (1\" sq, 1/3\" high)");
  EXPECT_EQ((*fields)[52], "0");
  EXPECT_FALSE(SplitAbbrevLine("~01001~^~BUTTER~^15.87").has_value());
}

// On failure the error is reported and the table comes back empty, so tests assert the size or use
// at(), which throws for a missing number.
AbbrevTable Rows(const std::string& text, const NdbSet& wanted) {
  std::istringstream in(text);
  TextError error;
  const auto rows = ReadAbbrevRows(in, wanted, error);
  EXPECT_TRUE(rows) << error.line << ": " << error.message;
  return rows.value_or(AbbrevTable{});
}

// The row's order is not the pantry's: fat stands at index 5 of the row, before carbohydrate at 7.
// Figures are therefore looked up by name here, and a wrong column shows as a wrong figure.
TEST(AbbrevTable, KeepsTheFieldsThePantryNeedsFromTheirColumns) {
  const auto table = Rows(kButter + kCarrots, {"01001", "11124"});
  ASSERT_EQ(table.size(), 2u);
  const UsdaFood butter = FromAbbrevRow(UsdaFood{}, table.at("01001"));
  struct Case {
    const char* field;
    const char* figure;
  } const cases[] = {
      {"Energ_Kcal", "717"},   {"Protein", "0.85"},  {"Carbohydrt", "0.06"},
      {"Lipid_Tot", "81.11"},  {"FA_Sat", "51.368"}, {"Cholestrl", "215"},
      {"Fiber_TD", "0.0"},     {"Retinol", "671"},   {"Beta_Carot", "158"},
      {"Vit_A_IU", "2499"},    {"Vit_C", "0.0"},     {"Thiamin", "0.005"},
      {"Riboflavin", "0.034"}, {"Niacin", "0.042"},  {"Vit_B6", "0.003"},
      {"Vit_B12", "0.17"},     {"Folate_Tot", "3"},  {"Sodium", "643"},
      {"Calcium", "24"},       {"Iron", "0.02"},     {"Potassium", "24"},
      {"Zinc", "0.09"},        {"Magnesium", "2"},   {"Vit_E", "2.32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(butter.per100g[Field(c.field)], c.figure);
  }
  EXPECT_EQ(butter.note, "BUTTER,WITH SALT");
}

// Only the wanted rows are split and checked; a row of another food may be anything,
// and the first row of a number is the one kept.
TEST(AbbrevTable, ReadsOnlyTheWantedRows) {
  // A short row, a line without fields and an empty line, none of which may fail the read.
  const std::string broken = "~09999~^~SHORT~^1\r\nnot a row at all\r\n\r\n";
  std::string otherButter = kButter;
  // The second butter row differs in its energy figure, so index 3 below tells which of the two
  // was kept.
  otherButter.replace(otherButter.find("^717^"), 5, "^999^");
  // 12345 is wanted but not in the text. That is no error, the number is just absent from the
  // result, so a caller has to look for it.
  const auto table = Rows(broken + kCarrots + kButter + otherButter, {"01001", "12345"});
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at("01001")[3], "717");
  EXPECT_TRUE(Rows(kButter + kCarrots, {}).empty());
}

TEST(AbbrevTable, ReportsTheLineOfABadWantedRow) {
  TextError error;
  std::istringstream shortRow(kButter + "~09999~^~SHORT~^1\r\n");
  EXPECT_FALSE(ReadAbbrevRows(shortRow, {"01001", "09999"}, error));
  EXPECT_EQ(error.line, 2);
  std::string badFigure = kCarrots;
  badFigure.replace(badFigure.find("^41^"), 4, "^4x^");
  std::istringstream badRow(kButter + kButter + badFigure);
  EXPECT_FALSE(ReadAbbrevRows(badRow, {"11124"}, error));
  EXPECT_EQ(error.line, 3);
  EXPECT_NE(error.message.find("Energ_Kcal"), std::string::npos);
}

// Sets the five vitamin A columns and leaves the other figures empty, which the note tests rely
// on.
UsdaFood Food(bool animal, const char* retinol, const char* beta, const char* alpha,
              const char* crypt, const char* iu) {
  UsdaFood food;
  food.animal = animal;
  food.per100g[Field("Retinol")] = retinol;
  food.per100g[Field("Beta_Carot")] = beta;
  food.per100g[Field("Alpha_Carot")] = alpha;
  food.per100g[Field("Beta_Crypt")] = crypt;
  food.per100g[Field("Vit_A_IU")] = iu;
  return food;
}

// With at least one carotenoid the sum is Retinol + Beta_Carot / 6 + (Alpha_Carot + Beta_Crypt) /
// 12, empty ones counting as 0: 60 / 6 + 12 / 12 + 24 / 12 = 13, and Vit_A_IU is ignored. Without
// carotenoids Vit_A_IU replaces the sum, Retinol included: 333 / 3.33 = 100 for an animal food,
// 100 / 10 = 10 for a plant. If that is empty too, Retinol stands alone, or 0.
TEST(VitaminA, RetinolEquivalentsFromCarotenoidsOrElseFromIu) {
  struct Case {
    UsdaFood food;
    double re;
    bool fromIu;
  } const cases[] = {
      {Food(true, "671", "158", "0", "0", "2499"), 671 + 158.0 / 6, false},
      {Food(false, "0", "60", "12", "24", "999"), 10 + 3, false},
      {Food(false, "", "60", "", "", "999"), 10, false},  // one carotenoid is enough
      {Food(true, "50", "", "", "", "333"), 100, true},
      {Food(false, "0", "", "", "", "100"), 10, true},
      {Food(true, "40", "", "", "", ""), 40, false},
      {Food(false, "", "", "", "", ""), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "expected " << c.re);
    EXPECT_DOUBLE_EQ(RetinolEquivalents(c.food), c.re);
    EXPECT_EQ(VitaminAFromIu(c.food), c.fromIu);
  }
}

TEST(VitaminA, NotesSayWhatTheTableLacked) {
  struct Case {
    UsdaFood food;
    const char* note;
  } const cases[] = {
      {Food(true, "671", "158", "0", "0", "2499"), ""},
      {Food(true, "50", "", "", "", "333"),
       "vitamin A from Vit_A_IU / 3.33 (Retinol not used)"},
      {Food(false, "", "", "", "", "100"), "vitamin A from Vit_A_IU / 10"},
      {Food(false, "", "", "", "", ""), "no vitamin A figures, taken as 0"},
      {Food(true, "40", "", "", "", ""), "vitamin A from Retinol alone"},
      {Food(false, "", "60", "", "1", "999"),
       "vitamin A with Retinol Alpha_Carot taken as 0"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.note);
    // Fill every other field so that only vitamin A can be noted.
    for (int k = 0; k < kSourceFieldCount; ++k) {
      if (k < Field("Retinol") || k > Field("Vit_A_IU")) c.food.per100g[k] = "1";
    }
    EXPECT_EQ(EmptyFieldNote(c.food), c.note);
  }
  UsdaFood food = Food(true, "671", "158", "0", "0", "2499");
  food.per100g[Field("Vit_E")] = "1";
  EXPECT_EQ(
      EmptyFieldNote(food),
      "empty in the table, taken as 0: Energ_Kcal Protein Carbohydrt Lipid_Tot FA_Sat "
      "Cholestrl Fiber_TD Vit_C Thiamin Riboflavin Niacin Vit_B6 Vit_B12 Folate_Tot "
      "Sodium Calcium Iron Potassium Zinc Magnesium; today's units estimated without: "
      "Vit_A_RAE Folate_DFE Folic_Acid");
}

TEST(ServingOf, ScalesEveryFigureToTheServing) {
  const auto table = Rows(kButter, {"01001"});
  UsdaFood pick;
  pick.name = "Butter, salted";
  pick.serving = "1 tbsp=14.2 g.";
  pick.grams = 14.2;
  pick.animal = true;
  const UsdaFood butter = FromAbbrevRow(pick, table.at("01001"));
  const FoodRecord serving = ServingOf(butter);
  EXPECT_EQ(serving.Name.str(), "Butter, salted");
  EXPECT_EQ(serving.Serving.str(), "1 tbsp=14.2 g.");
  // Index 0 is a filler, as nutrients count from 1. Saturated fat is expected in grams here, not
  // as a percentage of the fat.
  const double per100g[23] = {
      0,    717,   0.85,  0.06,  81.11, 51.368, 215, 0.0, 671 + 158.0 / 6,
      0.0,  0.005, 0.034, 0.042, 0.003, 0.17,   3,   643, 24,
      0.02, 24,    0.09,  2,     2.32};
  for (int j = 1; j <= kNutrientCount; ++j) {
    SCOPED_TRACE(j);
    // The comparison is exact, so the order of multiplying and then dividing matters: another
    // order could differ in the last bit. Energy gives 717 * 14.2 / 100 = 101.814.
    EXPECT_EQ(serving.Nutrient[j], (per100g[j] * 14.2) / 100);
  }
  // An empty figure counts as 0.
  UsdaFood empty = butter;
  empty.per100g[Field("Vit_E")] = "";
  EXPECT_EQ(ServingOf(empty).Nutrient[22], 0);
}

// The group is the first two digits, so the number must stay text with its leading zero: 01001 is
// group 01. An empty number counts as not animal.
TEST(AnimalGroups, FollowTheFoodGroupInTheNdbNumber) {
  for (const char* ndb :
       {"01001", "05064", "07029", "10042", "13000", "15121", "17000", "23568"}) {
    EXPECT_TRUE(IsAnimalGroup(ndb)) << ndb;
  }
  for (const char* ndb : {"09003", "11124", "16098", "19335", "04053", "42000", ""}) {
    EXPECT_FALSE(IsAnimalGroup(ndb)) << ndb;
  }
}

}  // namespace
