#include "tools/tables/usda_measures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ServingCase {
  double amount;
  const char* description;
  double grams;
  const char* serving;
};

void ExpectServings(std::initializer_list<ServingCase> cases) {
  for (const ServingCase& c : cases) {
    SCOPED_TRACE(c.serving);
    const std::string serving =
        ServingText({1, c.amount, c.description, c.grams}).value_or("(none)");
    EXPECT_EQ(serving, c.serving);
    EXPECT_LE(serving.size(), 25u);
  }
}

TEST(ServingText, IsWrittenAsTheShippedServings) {
  ExpectServings({
      {1, "cup", 245, "1 cup=245 g."},
      {1, "tbsp", 14.0, "1 tbsp=14 g."},
      {1, "tablespoon", 13.5, "1 tbsp=13.5 g."},
      {2, "teaspoons", 8.4, "2 tsp=8.4 g."},
      {1, "oz", 28.35, "1 oz=28.35 g."},
      {1, "cup, pitted", 154, "1 cup pitted=154 g."},
      {10, "strips", 50, "10 strips=50 g."},
      // Amounts below 1 the table rounded from a fraction, and others.
      {.5, "cup slices", 85, "1/2 cup slices=85 g."},
      {.25, "cup", 59, "1/4 cup=59 g."},
      {.75, "cup", 55, "3/4 cup=55 g."},
      {.333, "cup", 50, "1/3 cup=50 g."},
      {.33, "cup", 50, "1/3 cup=50 g."},
      {.67, "cup", 100, "2/3 cup=100 g."},
      {.125, "pie", 100, "1/8 pie=100 g."},
      {.083, "pie", 60, "1/12 pie=60 g."},
      {.35, "cup", 50, "0.35 cup=50 g."},
      {.99, "cup", 50, "0.99 cup=50 g."},
      {1.5, "oz", 42.5, "1.5 oz=42.5 g."},
      {56, "grams 1 serving", 56, "56 grams 1 serving=56 g."},
      // Remarks stay when they fit, tidied.
      {1, "medium (3\" dia)", 182, "1 medium (3\" dia)=182 g."},
      {3, "oz ( 1 serving )", 85, "3 oz (1 serving)=85 g."},
      {1, "container (6 oz)", 170, "1 container (6 oz)=170 g."},
  });
}

// Too long for 25 characters: remarks go first, then the parts after a comma (so that
// "breast, bone removed" never becomes "breast bone"), then words from the end with a
// word left hanging, and the first word is cut only when it alone is too long.
TEST(ServingText, ALongMeasureLosesItsLeastTellingWordsFirst) {
  // "1 cup chopped or diced=140 g." would take 29 characters, so the part after the comma goes
  // whole; "1 cup diced=140 g." takes 18 and keeps it. In the last case "=1234.5 g." takes 10 and
  // "1 " takes 2, which leaves 13 letters for the word.
  ExpectServings({
      {1, "cup (1 NLEA serving)", 28, "1 cup=28 g."},
      {1, "pat (1\" sq, 1/3\" high)", 5.0, "1 pat=5 g."},
      {1, "breast, bone removed", 101, "1 breast=101 g."},
      {1, "cup, chopped or diced", 140, "1 cup=140 g."},
      {1, "cup, diced", 140, "1 cup diced=140 g."},
      {1, "spray , about 1/3 second (1 NLEA serving)", 0.3, "1 spray=0.3 g."},
      {1, "chop without refuse (Yield from 1 cooked chop, with refuse, weighing 209g)",
       146, "1 chop=146 g."},
      {1, "drumstick with skin", 133, "1 drumstick=133 g."},
      {1, "jar Beech-Nut Stage 2 (4 oz)", 113, "1 jar Beech-Nut=113 g."},
      {1, "potato large (3\" to 4-1/4\" dia.", 299, "1 potato large=299 g."},
      {1, "extraordinarilylongmeasure", 1234.5, "1 extraordinari=1234.5 g."},
  });
}

// An amount or a weight so long that no word of the measure would fit is no serving
// text at all, never one of more than 25 characters.
TEST(ServingText, AnAmountOrWeightTooLongToWriteGivesNone) {
  const UsdaMeasure cases[] = {
      {1, 1.2345678901234568e+29, "cup", 1},
      {1, 1, "cup", 1.2345678901234568e+29},
      {1, 12345678.5, "cup", 12345678.25},
  };
  for (const UsdaMeasure& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(ServingText(c), std::nullopt);
  }
  // Long figures that still leave the measure room are written whole.
  EXPECT_EQ(ServingText({1, 1234567, "cup", 1234567.25}), "1234567 cup=1234567.25 g.");
}

TEST(Measures, KeepsEachFoodsInSeqOrder) {
  const std::string weight =
      "~01001~^2^1^~tbsp~^14.2^^\r\n"
      "~01001~^1^1^~pat (1\" sq, 1/3\" high)~^5.0^^\r\n"
      "~01001~^3^1^~cup~^227^^\r\n"
      "\r\n"
      "~11124~^1^.5^~cup chopped~^64^8^0.5\r\n";
  TextError error;
  const auto measures = ReadMeasures(weight, error);
  ASSERT_TRUE(measures) << error.line << ": " << error.message;
  ASSERT_EQ(measures->size(), 2u);
  const std::vector<UsdaMeasure>& butter = measures->at("01001");
  ASSERT_EQ(butter.size(), 3u);
  EXPECT_EQ(butter[0].seq, 1);
  EXPECT_EQ(butter[0].amount, 1);
  EXPECT_EQ(butter[0].description, "pat (1\" sq, 1/3\" high)");
  EXPECT_EQ(butter[0].grams, 5);
  EXPECT_EQ(butter[1].description, "tbsp");
  EXPECT_EQ(butter[2].description, "cup");
  EXPECT_EQ(ServingText(measures->at("11124").at(0)), "1/2 cup chopped=64 g.");
}

TEST(Measures, ReportsTheLineOfABadMeasure) {
  const std::string good = "~01001~^1^1^~tbsp~^14.2^^\r\n";
  for (const char* bad :
       {"~01001~^1^1^~tbsp~^14.2\r\n", "~01001~^x^1^~tbsp~^14.2^^\r\n",
        "~01001~^1.5^1^~tbsp~^14.2^^\r\n", "~01001~^2^0^~tbsp~^14.2^^\r\n",
        "~01001~^2^1^~tbsp~^^^\r\n", "~01001~^2^1^~tbsp~^-1^^\r\n",
        "~01002~^99999999999^1^~tbsp~^14.2^^\r\n", "~01002~^1e999^1^~tbsp~^14.2^^\r\n"}) {
    SCOPED_TRACE(bad);
    TextError error;
    EXPECT_FALSE(ReadMeasures(good + bad, error));
    EXPECT_EQ(error.line, 2);
  }
}

}  // namespace
