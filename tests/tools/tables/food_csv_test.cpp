#include "tools/tables/food_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/real48.h"

namespace {

const std::string kHeader =
    "Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,"
    "Dietary fiber,Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,"
    "Folacin,Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E\n";

// Two foods as the tool writes them: saturated fat in grams (2.5 of 10 g fat, and a food
// without fat whose figure is kept as it stands).
const std::string kTwoFoods =
    kHeader +
    "\"Peas, frz, ckd\",1/2 cup=80 g.,62.4,4.12,11.4,10,2.5,0,4.4,16.8,7.92,0.227,0.078,"
    "1.89,0.09,0,47,58,19,1.22,88,0.53,18,0.02\n"
    "Cola,12 fl oz=370 g.,151.7,0,39.146,0,0.7,0,0,0,0,0,0,0,0,0,0,14.8,7.4,0.074,11.1,"
    "0.037,0,0\n";

// A failed read is reported here and gives an empty list, so a test that indexes the result must
// first assert its size.
std::vector<FoodRecord> Read(const std::string& text) {
  TextError error;
  auto foods = ReadFoodCsv(text, error);
  EXPECT_TRUE(foods.has_value()) << error.line << ": " << error.message;
  return foods.value_or(std::vector<FoodRecord>{});
}

// A food that cannot be encoded is reported and left out, which makes the result shorter instead
// of stopping the test.
std::string Bytes(const std::vector<FoodRecord>& foods) {
  std::string bytes;
  for (const auto& food : foods) {
    const auto record = EncodeFoodRecord(food);
    EXPECT_TRUE(record.has_value());
    if (record) bytes.append(record->begin(), record->end());
  }
  return bytes;
}

TEST(FoodCsv, ReadsGramsAndGivesRecordsInFileForm) {
  const auto foods = Read(kTwoFoods);
  ASSERT_EQ(foods.size(), 2u);
  EXPECT_EQ(foods[0].Name.str(), "Peas, frz, ckd");
  EXPECT_EQ(foods[0].Serving.str(), "1/2 cup=80 g.");
  // The exact comparison holds only if reading keeps the full double, as 62.4 has no exact Real48
  // form.
  EXPECT_EQ(foods[0].Nutrient[kCalories], 62.4);
  EXPECT_EQ(foods[0].Nutrient[kFat], 10);
  EXPECT_EQ(foods[0].Nutrient[kSaturatedFat], 25);  // percent of the fat
  // Nutrients count from 1, so 22 is the last column, Vitamin E.
  EXPECT_EQ(foods[0].Nutrient[22], 0.02);
  EXPECT_EQ(foods[1].Nutrient[kSaturatedFat], 0.7);  // fat 0: kept unchanged
}

// Writing has to undo the percentage: 25 percent of 10 g fat becomes 2.5 g again. The second pass
// adds the rounding to Real48, which must not show in the text.
TEST(FoodCsv, CsvToFileToCsvIsTheIdentity) {
  const auto foods = Read(kTwoFoods);
  EXPECT_EQ(WriteFoodCsv(foods), kTwoFoods);
  // Through the bytes of the file as well.
  std::vector<FoodRecord> decoded;
  const std::string bytes = Bytes(foods);
  // Bytes joins whole records, so each step lands on the start of one and the decoder has a full
  // record to read.
  for (size_t at = 0; at < bytes.size(); at += kFoodRecordSize) {
    decoded.push_back(
        DecodeFoodRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
  }
  EXPECT_EQ(WriteFoodCsv(decoded), kTwoFoods);
}

TEST(FoodCsv, FileToCsvToFileKeepsEveryByte) {
  // Records with awkward values: tiny and huge, negative, fat 0 with a figure, texts that
  // need quotes.
  std::vector<FoodRecord> foods;
  double x = 0.7;
  for (int i = 0; i < 60; ++i) {
    FoodRecord food;
    food.Name.Assign(i % 3 == 0 ? "Oil, \"extra\" virgin" : "food " + std::to_string(i));
    food.Serving.Assign(i % 4 == 0 ? " 1 tbsp=13.5 g. " : "#" + std::to_string(i));
    for (int j = 1; j <= kNutrientCount; ++j) {
      // A fixed recurrence rather than a random source, so a failure repeats. The remainder keeps
      // x below 1000.
      x = std::fmod(x * 7919.37 + 0.123, 1000.0);
      // The exponent runs from -3 to 3 over x / 100, which spreads the sizes widely, and nutrient
      // 13 is made negative. Rounding first gives the foods values that a file can hold.
      food.Nutrient[j] =
          RoundToReal48(std::pow(x / 100, (j % 7) - 3) * (j == 13 ? -1 : 1));
    }
    // With no fat a percentage cannot be turned into grams, so the saturated fat figure has to
    // pass through unchanged.
    if (i % 5 == 0) food.Nutrient[kFat] = 0;
    foods.push_back(food);
  }
  // Grams beyond what a Real48 holds, though the file's percentage and fat are not.
  FoodRecord huge;
  huge.Nutrient[kFat] = RoundToReal48(1.6e38);
  // In grams this is 1.6e38 * 1e30 / 100 = 1.6e66, far above the Real48 limit of about 1.7e38. The
  // reader must therefore judge the percentage it works out, not the grams in the text.
  huge.Nutrient[kSaturatedFat] = RoundToReal48(1e30);
  foods.push_back(huge);
  const std::string csv = WriteFoodCsv(foods);
  const auto back = Read(csv);
  EXPECT_EQ(Bytes(back), Bytes(foods));
  EXPECT_EQ(WriteFoodCsv(back), csv);
}

// The first 12 characters of kHeader are "Name,Serving", replaced here by other case and a blank
// after the comma. kHeader brings its own line end, so the added one makes a blank line.
TEST(FoodCsv, AcceptsCommentsBlankLinesAndAnyHeaderCase) {
  const std::string text = "# foods for a test\n" + std::string("NAME, serving") +
                           kHeader.substr(12) + "\n" + kTwoFoods.substr(kHeader.size());
  EXPECT_EQ(Read(text).size(), 2u);
  // A header without rows is a valid table of no foods.
  EXPECT_TRUE(Read(kHeader).empty());
}

TEST(FoodCsv, RefusesBadRowsNamingTheLine) {
  const std::string row =
      "Apple,1 medium=182 "
      "g.,94.6,0.47,25.1,0.31,0.05,0,4.4,9.9,8.4,0.03,0.05,0.17,0.07,0,"
      "5.5,1.8,10.9,0.22,195,0.07,9.1,0.33\n";
  auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = row;
    changed.replace(changed.find(from), from.size(), to);
    return kHeader + row + changed;
  };
  struct Case {
    std::string text;
    int line;
    const char* message;
  } const cases[] = {
      {"Name,Serving\n" + row, 1, "header"},
      {"", 1, "header"},
      {with(",0.33\n", "\n"), 3, "23 columns, a food has 24"},
      {with(",0.33\n", ",0.33,1\n"), 3, "25 columns"},
      {with("0.47", "abc"), 3, "Protein: \"abc\" is not a number"},
      {with("0.47", "nan"), 3, "Protein: \"nan\" is not a number"},
      {with("94.6", ""), 3, "Calories: \"\" is not a number"},
      {with("Apple", "\"Apple, raw, with the skin on\""), 3,
       "has 28 characters; at most 25"},
      {with("1 medium=182 g.", "\"1 medium apple, 3 in.=182 g.\""), 3, "the serving"},
      {with("195", "2e38"), 3, "Potassium: 2e38 is beyond the Real48 range"},
      {with("0.31,0.05", "1e-30,1e10"), 3,
       "Saturated fat: 1e10 is beyond the Real48 range as a percentage of the fat"},
      {with("0.31,0.05", "0,1e39"), 3, "Saturated fat: 1e39 is beyond the Real48 range"},
      {kHeader + row + "\"Apple,1\n", 3, "not closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextError error;
    EXPECT_FALSE(ReadFoodCsv(c.text, error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

const std::string kSourceHeader =
    "NDB_No,Name,Serving,Grams,Origin,Energ_Kcal,Protein,Carbohydrt,Lipid_Tot,FA_Sat,"
    "Cholestrl,Fiber_TD,Retinol,Beta_Carot,Alpha_Carot,Beta_Crypt,Vit_A_IU,Vit_C,Thiamin,"
    "Riboflavin,Niacin,Vit_B6,Vit_B12,Folate_Tot,Sodium,Calcium,Iron,Potassium,Zinc,"
    "Magnesium,Vit_E,Vit_A_RAE,Folate_DFE,Folic_Acid,Note\n";
const std::string kCarrotRow =
    "11124,\"Carrots, raw\",1 medium=61 g.,61,plant,41,0.93,9.58,0.24,0.037,0,2.8,0,8285,"
    "3477,0,16706,5.9,0.066,0.058,0.983,0.138,0.00,19,69,33,0.30,320,0.24,12,0.66,835,19,"
    "0,\"CARROTS,RAW\"\n";

TEST(SourceCsv, ReadsTheTableFiguresAsText) {
  TextError error;
  const auto foods = ReadSourceCsv(kSourceHeader + "# vegetables\n" + kCarrotRow, error);
  ASSERT_TRUE(foods) << error.message;
  ASSERT_EQ(foods->size(), 1u);
  const UsdaFood& carrot = (*foods)[0];
  EXPECT_EQ(carrot.line, 3);
  EXPECT_EQ(carrot.ndb, "11124");
  EXPECT_EQ(carrot.name, "Carrots, raw");
  EXPECT_EQ(carrot.grams, 61);
  EXPECT_FALSE(carrot.animal);
  EXPECT_EQ(carrot.per100g[0], "41");
  EXPECT_EQ(carrot.per100g[18 - 1], "0.00");  // Vit_B12 stays as the table writes it
  EXPECT_EQ(carrot.per100g[kSourceFieldCount - 4], "0.66");  // Vit_E
  EXPECT_EQ(carrot.per100g[kSourceFieldCount - 3], "835");   // Vit_A_RAE
  EXPECT_EQ(carrot.note, "CARROTS,RAW");
  EXPECT_EQ(WriteSourceCsv(*foods), kSourceHeader + kCarrotRow);
}

TEST(SourceCsv, RefusesBadRowsNamingTheLine) {
  auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = kCarrotRow;
    changed.replace(changed.find(from), from.size(), to);
    return kSourceHeader + kCarrotRow + changed;
  };
  struct Case {
    std::string text;
    const char* message;
  } const cases[] = {
      {with(",61,", ",0,"), "Grams"},
      {with(",61,", ",x,"), "Grams: \"x\" is not a number"},
      {with("plant", "mineral"), "Origin"},
      {with("11124", "11-24"), "NDB_No"},
      {with("8285", "-1"), "Beta_Carot: -1"},
      {with("8285", "lots"), "Beta_Carot: \"lots\" is not a number"},
      {with(",\"CARROTS,RAW\"", ""), "34 columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextError error;
    EXPECT_FALSE(ReadSourceCsv(c.text, error).has_value());
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

// A missing fifth column and an empty one both fall back to the food group in the number, while a
// given origin is taken as written.
TEST(PickList, TakesOriginFromTheFoodGroupUnlessGiven) {
  TextError error;
  const auto picks = ReadPickList(
      "NDB_No,Name,Serving,Grams,Origin\n"
      "01001,\"Butter, salted\",1 tbsp=14.2 g.,14.2\n"
      "23568,\"Ground beef, brld\",3 oz=85 g.,85,\n"
      "43100,Breakfast bar,1 bar=28 g.,28,animal\n"
      "09003,\"Apple, raw\",1 medium=182 g.,182,plant\n",
      error);
  ASSERT_TRUE(picks) << error.message;
  ASSERT_EQ(picks->size(), 4u);
  EXPECT_TRUE((*picks)[0].animal);
  EXPECT_EQ((*picks)[0].grams, 14.2);
  EXPECT_TRUE((*picks)[1].animal);
  EXPECT_TRUE((*picks)[2].animal);
  EXPECT_FALSE((*picks)[3].animal);
  EXPECT_EQ((*picks)[3].line, 5);

  EXPECT_FALSE(ReadPickList("NDB_No,Name,Serving,Grams\n09003,Apple,1 medium\n", error));
  EXPECT_EQ(error.line, 2);
}

}  // namespace
