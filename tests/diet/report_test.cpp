/*
 * Checks the text lines of the printed diet report and of the review screen, as strings and
 * without a printer or a screen. Each function gets plain values and returns finished lines, so a
 * change of one space in a column shows up here. Non-ASCII characters are still single bytes of
 * the PC character set at this stage.
 */
#include "diet/report.h"

#include <gtest/gtest.h>

namespace {

DateTime At(int hour, int minute, int second) {
  return DateTime{2026, 12, 22, hour, minute, second, 0};
}

TEST(ReportHeader, TimeOfDayInNaturalWidths) {
  struct Case {
    DateTime when;
    const char* text;
  };
  // Noon keeps its 12 and afternoon hours lose 12, but midnight shows as 0, not 12. Minutes and
  // seconds get no leading zero, so 13:07:09 reads 1:7:9.
  const Case cases[] = {
      {At(12, 30, 5), "12:30:5 p.m."}, {At(0, 15, 0), "0:15:0 a.m."},
      {At(13, 7, 9), "1:7:9 p.m."},    {At(11, 59, 59), "11:59:59 a.m."},
      {At(23, 0, 0), "11:0:0 p.m."},   {At(1, 2, 3), "1:2:3 a.m."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeOfDayText(c.when), c.text);
  }
  EXPECT_EQ(DateText(DateTime{2027, 1, 2, 0, 0, 0, 0}), "1/2/2027");
  EXPECT_EQ(DateText(At(0, 0, 0)), "12/22/2026");
}

TEST(ReportHeader, SixLinesWithTitleNameInCapitalsDateAndTime) {
  const std::vector<std::string> expected = {
      "     OPALGRAIN MENUTROVE",
      "",
      "     Test diet of MARYANN    Date 12/22/2026  Time 1:7:9 p.m.",
      "",
      "         FOOD                    DAILY    WEEKLY   SERVING SIZE",
      ""};
  EXPECT_EQ(ReportHeaderLines("Test diet of ", "MaryAnn", At(13, 7, 9)), expected);
  // Letters are capitalized, while the byte 84 passes through unchanged.
  EXPECT_EQ(ReportHeaderLines("Program diet of ", "jo\x84", At(9, 5, 0))[2],
            "     Program diet of JO\x84    Date 12/22/2026  Time 9:5:0 a.m.");
}

TEST(ReportRows, FoodRowPadsTheNameTo27) {
  // The weekly figure is seven times the daily one: 2 gives 14.00. After the 27-character name the
  // daily servings take five columns, so 12.25 touches the padding with no blank of its own.
  EXPECT_EQ(PrintedDietRow("Egg", 2, "1 large"),
            "     Egg" + std::string(24, ' ') + " 2.00     14.00    1 large");
  EXPECT_EQ(PrintedDietRow("Twenty-five characters ok", 0.5, "1 cup=245 g."),
            "     Twenty-five characters ok   0.50      3.50    1 cup=245 g.");
  EXPECT_EQ(PrintedDietRow("Rice", 12.25, "1 cup"),
            "     Rice" + std::string(23, ' ') + "12.25     85.75    1 cup");
  // The number is right-aligned to end in column 18, whatever its length.
  EXPECT_EQ(PrintedCaloriesLine(1234.5), "           1234.50 calories");
  EXPECT_EQ(PrintedCaloriesLine(0), "              0.00 calories");
}

TEST(ReportRows, AnalysisLines) {
  const std::vector<std::string> header = {
      "", "     Nutritional Analysis", "",
      "     Nutrient              RDA            total        % of RDA", ""};
  EXPECT_EQ(AnalysisHeaderLines(), header);
  // The first argument is the nutrient's number, which picks name and unit; then come goal and
  // total. The unit is right-aligned in four columns, so Kcal touches the number. 100 of 2000 is
  // 5%.
  EXPECT_EQ(AnalysisLine(1, 2000, 100),
            "     Calories           2000.00Kcal       100.00         5.00");
  EXPECT_EQ(AnalysisLine(14, 2, 3),
            "     Vitamin B12           2.00  \xE6g         3.00       150.00");
  EXPECT_EQ(AnalysisLine(3, 300, 0),
            "     Carbohydrates       300.00  gm         0.00         0.00");
  // A goal of zero has no percentage, and dashes take its place.
  EXPECT_EQ(AnalysisLine(10, 0, 1.5),
            "     Thiamin               0.00  mg         1.50           --");
}

TEST(ReportRows, ReviewScreenLines) {
  EXPECT_EQ(ReviewScreenLine(0.5, "1 cup", "Milk"), " 0.50 X 1 cup Milk");
  EXPECT_EQ(ReviewCaloriesText(0), "   0.00 calories");
}

}  // namespace
