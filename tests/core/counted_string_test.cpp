/*
 * Checks how text is made to fit fixed room: strings that keep only what their capacity holds,
 * names cut at word ends, numbers padded to a width. The cutting and number tests walk case
 * tables, tracing the row that fails. The catalogue tables are read from index 1.
 */
#include "core/counted_string.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "core/nutrients.h"

namespace {

TEST(CountedString, KeepsTheFirstCapacityCharacters) {
  CountedString<25> s = std::string(30, 'a') + "bcdef";
  EXPECT_EQ(s.size(), 25);
  EXPECT_EQ(s.str(), std::string(25, 'a'));
  s += "more";
  EXPECT_EQ(s.size(), 25);
  CountedString<10> t = "short";
  t += "er text";
  EXPECT_EQ(t.str(), "shorter te");
}

TEST(CutToWords, KeepsWholeWordsThatFit) {
  struct Case {
    std::string name;
    size_t room;
    std::string shown;
  };
  // "Pineapple, cnd, jce" takes 19, so room 18 falls back to the 14 of "Pineapple, cnd". A word is
  // split only when the first one alone exceeds the room.
  const Case cases[] = {
      {"Pineapple, cnd, jce pack", 24, "Pineapple, cnd, jce pack"},
      {"Pineapple, cnd, jce pack", 23, "Pineapple, cnd, jce"},
      {"Pineapple, cnd, jce pack", 19, "Pineapple, cnd, jce"},
      {"Pineapple, cnd, jce pack", 18, "Pineapple, cnd"},
      {"Pineapple, cnd, jce pack", 15, "Pineapple, cnd"},  // stops before ", "
      {"Pineapple, cnd, jce pack", 14, "Pineapple, cnd"},
      {"Pineapple, cnd, jce pack", 13, "Pineapple"},
      {"Pineapple, cnd, jce pack", 9, "Pineapple"},
      {"Pineapple, cnd, jce pack", 6, "Pineap"},  // the first word cut
      {"Twenty-five characters ok", 6, "Twenty"},
      {"Milk", 0, ""},
      {", odd", 1, ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " in " << c.room);
    EXPECT_EQ(CutToWords(c.name, c.room), c.shown);
  }
}

TEST(NutrientCatalogue, UnitsAreCodePage437Bytes) {
  EXPECT_EQ(NutrientNames[1], "Calories");
  EXPECT_EQ(NutrientNames[22], "Vitamin E");
  // In code page 437, 0xE6 is the micro sign and 0xE0 alpha, one byte each.
  EXPECT_EQ(NutrientUnits[14], "\xE6g");
  EXPECT_EQ(NutrientUnits[22], "\xE0TE");
  for (int j = 1; j <= kNutrientCount; ++j) {
    EXPECT_LE(NutrientNames[j].size(), 13u);
    EXPECT_LE(NutrientUnits[j].size(), 4u);
  }
  // The sample pantry test checks rows 1 to 18 against goals, so these two must stay behind them.
  EXPECT_EQ(BuilderNutrientOrder[19], kSodium);
  EXPECT_EQ(BuilderNutrientOrder[20], kCalories);
}

TEST(FormatReal, RightAlignsAndWidensWhenNeeded) {
  struct Case {
    double x;
    int width, decimals;
    const char* text;
  };
  // Width is a minimum: 123456.79 takes 9 characters despite width 5. Infinity and NaN become
  // "--", padded like numbers.
  const Case cases[] = {
      {0, 7, 2, "   0.00"},     {2.5, 5, 2, " 2.50"},   {123456.789, 5, 2, "123456.79"},
      {-0.001, 6, 2, "  0.00"}, {-1.5, 6, 1, "  -1.5"}, {1.0 / 0.0, 6, 2, "    --"},
      {0.0 / 0.0, 2, 1, "--"},  {8.6267, 2, 1, "8.6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.text);
  }
  EXPECT_EQ(FormatInt(150), "150");
  EXPECT_EQ(FormatInt(7, 3), "  7");
}

}  // namespace
