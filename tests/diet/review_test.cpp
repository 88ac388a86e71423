#include "diet/review.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace fs = std::filesystem;

namespace {

class ReviewTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "review_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    SetTypicalGoals(store);
    store.PersonName = "mary";
    backend.SetNow(DateTime{2026, 3, 4, 13, 7, 9, 0});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string PrintedPath() const { return (dir_ / "report.txt").string(); }
  std::vector<std::string> Printed() const {
    std::ifstream in(PrintedPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Runs the review to its end with the keys.
  void Review(Printer& printer, std::string_view keys) {
    backend.Type(keys);
    ReviewDiet(store, con, printer, "Test diet of ");
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }

  fs::path dir_;
};

TEST_F(ReviewTest, AnEmptyDietShowsNoCalories) {
  Printer printer(PrintedPath());
  Review(printer, "n");
  EXPECT_EQ(RowText(screen(), 1), RowOf({{43, "   0.00 calories"}}));
  EXPECT_EQ(RowText(screen(), 2), "");
  // Neither creating the Printer nor answering no may create the file.
  EXPECT_FALSE(fs::exists(PrintedPath()));
}

TEST_F(ReviewTest, ProgramDietInNormalTestDietInReverseWithTheirThresholds) {
  const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
  const int egg = AddFood(store, "Egg", "1 large", {{kCalories, 75}});
  const int rice = AddFood(store, "Rice", "1 cup", {{kCalories, 200}});
  // Milk is in both diets and gets two lines, the program diet's first, instead of one sum.
  store.ProgramDiet[milk] = 2;
  store.TestDiet[milk] = 0.5;
  store.ProgramDiet[egg] = 0.003;  // not listed: the program diet counts from 0.005
  store.TestDiet[rice] = 0.003;    // listed: any test servings count
  Printer printer("");
  Review(printer, "n");
  EXPECT_EQ(RowText(screen(), 1), " 2.00 X 1 cup Milk");
  EXPECT_EQ(AttrAt(screen(), 1, 1), 0x07);
  EXPECT_EQ(RowText(screen(), 2), " 0.50 X 1 cup Milk");
  EXPECT_EQ(AttrAt(screen(), 2, 1), 0x70);
  // 0.003 servings round to 0.00 on the screen but still make a line.
  EXPECT_EQ(RowText(screen(), 3), " 0.00 X 1 cup Rice");
  EXPECT_EQ(RowText(screen(), 4), RowOf({{43, " 375.60 calories"}}));
  // Milk counts 2 x 150 + 0.5 x 150 = 375 and rice 0.003 x 200 = 0.6. The egg, being below its
  // threshold, adds nothing to the total either.
  EXPECT_DOUBLE_EQ(store.RunningTotal, 300 + 75 + 0.6);
}

TEST_F(ReviewTest, TwentyOneFoodsPauseAfterTwenty) {
  for (int i = 1; i <= 21; ++i) {
    AddFood(store, "Food " + std::to_string(i), "1 cup", {{kCalories, 10}});
    store.TestDiet[i] = 1;
  }
  Printer printer("");
  backend.Type("n");
  EXPECT_THROW(ReviewDiet(store, con, printer, "Test diet of "), KeysExhausted);
  EXPECT_EQ(RowText(screen(), 20), " 1.00 X 1 cup Food 20");
  EXPECT_EQ(RowText(screen(), 21), "");
  EXPECT_EQ(RowText(screen(), 25), "Press key to see remainder of diet.");
  EXPECT_EQ(AttrAt(screen(), 25, 1), 0x70);

  // An extended key is taken whole: nothing of it is left for the next question.
  backend.Type("n");
  backend.Extended(kScanPgDn);
  ReviewDiet(store, con, printer, "Test diet of ");
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(RowText(screen(), 1), " 1.00 X 1 cup Food 21");
  EXPECT_EQ(RowText(screen(), 2), RowOf({{43, " 210.00 calories"}}));
  EXPECT_EQ(RowText(screen(), 25), "");
}

TEST_F(ReviewTest, TwentyFoodsFitWithoutAPause) {
  for (int i = 1; i <= 20; ++i) {
    AddFood(store, "Food " + std::to_string(i), "1 cup", {{kCalories, 10}});
    store.TestDiet[i] = 1;
  }
  Printer printer("");
  Review(printer, "n");
  EXPECT_EQ(RowText(screen(), 1), " 1.00 X 1 cup Food 1");
  // The limit of 20 is for food lines: the calories may still follow in row 21 without a pause.
  EXPECT_EQ(RowText(screen(), 21), RowOf({{43, " 200.00 calories"}}));
}

TEST_F(ReviewTest, PrintsTheListAndTheAnalysisLineByLine) {
  const int milk = AddFood(store, "Milk", "1 cup=244 g.",
                           {{kCalories, 150}, {kProtein, 8}, {kCalcium, 300}});
  const int orange =
      AddFood(store, "Orange", "1 medium", {{kCalories, 60}, {kVitaminC, 70}});
  // Milk comes from the test diet and the orange from the program diet. The printout lists them
  // together in pantry order, with nothing to tell the diets apart.
  store.TestDiet[milk] = 2;
  store.ProgramDiet[orange] = 1.5;
  store.TakesMultivitamin = true;
  Printer printer(PrintedPath());
  // The first y prints the list, the second the analysis.
  Review(printer, "yy");
  // The printer gets UTF-8 text: µ is C2 B5, α is CE B1.
  const std::vector<std::string> expected = {
      "     OPALGRAIN MENUTROVE",
      "",
      "     Test diet of MARY    Date 3/4/2026  Time 1:7:9 p.m.",
      "",
      "         FOOD                    DAILY    WEEKLY   SERVING SIZE",
      "",
      "     Milk                        2.00     14.00    1 cup=244 g.",
      "     Orange                      1.50     10.50    1 medium",
      "            390.00 calories",
      "",
      "     Nutritional Analysis",
      "",
      "     Nutrient              RDA            total        % of RDA",
      "",
      "     Calories           2000.00Kcal       390.00        19.50",
      "     Protein              50.00  gm        16.00        32.00",
      "     Carbohydrates       300.00  gm         0.00         0.00",
      "     Fat                  65.00  gm         0.00         0.00",
      "     Saturated fat        20.00  gm         0.00         0.00",
      "     Cholesterol         300.00  mg         0.00         0.00",
      "     Dietary fiber        25.00  gm         0.00         0.00",
      "     Vitamin A          1000.00  RE      1400.00       140.00",
      "     Vitamin C            60.00  mg       255.00       425.00",
      "     Thiamin               1.50  mg         5.00       333.33",
      "     Riboflavin            1.70  mg         5.00       294.12",
      "     Niacin               19.00  mg        30.00       157.89",
      "     Vitamin B6            2.00  mg         3.00       150.00",
      "     Vitamin B12           2.00  \xC2\xB5g         4.50       225.00",  // µg in
                                                                               // UTF-8
      "     Folacin             200.00  \xC2\xB5g       400.00       200.00",
      "     Sodium             3000.00  mg         0.00         0.00",
      "     Calcium             800.00  mg       762.00        95.25",
      "     Iron                 10.00  mg        30.00       300.00",
      "     Potassium          3500.00  mg         7.70         0.22",
      "     Zinc                 15.00  mg        24.00       160.00",
      "     Magnesium           350.00  mg       100.00        28.57",
      "     Vitamin E            10.00 \xCE\xB1TE        10.00       100.00",
  };
  const std::vector<std::string> printed = Printed();
  // This has to be fatal, since the loop below would otherwise read past the end of a shorter
  // printout.
  ASSERT_EQ(printed.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(printed[k], expected[k]) << k;
  // The screen: the program diet's line, the test diet's, the calories; the analysis
  // question's row is cleared.
  EXPECT_EQ(RowText(screen(), 1), " 2.00 X 1 cup=244 g. Milk");
  EXPECT_EQ(RowText(screen(), 2), " 1.50 X 1 medium Orange");
  EXPECT_EQ(RowText(screen(), 3), RowOf({{43, " 390.00 calories"}}));
  EXPECT_EQ(RowText(screen(), 5), "");
  // The totals now hold both diets with the multivitamin.
  EXPECT_EQ(store.NutrientTotals[kVitaminC], 255);
}

TEST_F(ReviewTest, NoToTheAnalysisPrintsTheListOnly) {
  const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
  store.TestDiet[milk] = 1;
  Printer printer(PrintedPath());
  backend.Type("y");
  EXPECT_THROW(ReviewDiet(store, con, printer, "Test diet of "), KeysExhausted);
  EXPECT_EQ(RowText(screen(), 3), "");
  EXPECT_EQ(RowText(screen(), 4), "         Also print analysis? (y/n)");
  EXPECT_EQ(screen().cursorShape, CursorShape::kBlock);
  Review(printer, "yn");  // a second review appends to the same printer
  EXPECT_EQ(RowText(screen(), 4), "");
  const std::vector<std::string> printed = Printed();
  ASSERT_EQ(printed.size(), 2u * 8);
  EXPECT_EQ(printed[15], "            150.00 calories");
}

TEST_F(ReviewTest, APrinterNotReadySaysSoUntilAKeyAndTheListFollows) {
  const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
  store.TestDiet[milk] = 1;
  Printer printer((dir_ / "no such dir" / "report.txt").string());
  std::vector<ScreenMemory> waits;
  backend.onKeyWait = [&](const ScreenMemory& s) { waits.push_back(s); };
  backend.Type("y");
  backend.Extended(kScanF1);                         // any key, taken whole
  ReviewDiet(store, con, printer, "Test diet of ");  // no analysis question follows
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_EQ(RowText(waits[1], 10), "         Also print list? (y/n)");
  EXPECT_EQ(RowText(waits[1], 12), "         Printer not ready: nothing was printed.");
  EXPECT_EQ(RowText(waits[1], 14), "         Press any key to see the list.");
  EXPECT_EQ(RowText(screen(), 1), " 1.00 X 1 cup Milk");
  EXPECT_EQ(RowText(screen(), 2), RowOf({{43, " 150.00 calories"}}));
  EXPECT_EQ(RowText(screen(), 3), "");
  EXPECT_FALSE(store.PrintReport);
}

TEST_F(ReviewTest, APrinterFailingWhilePrintingStopsThePrintoutOnly) {
  // This Linux device opens normally but fails each write for lack of space, so the error appears
  // only once printing has begun, unlike a path that cannot be opened.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
  store.TestDiet[milk] = 1;
  Printer printer("/dev/full");
  // A second question would find no key and throw, so the single y also proves that none is asked.
  Review(printer, "y");  // printing stops at once: no analysis question
  EXPECT_EQ(RowText(screen(), 1), " 1.00 X 1 cup Milk");
  EXPECT_EQ(RowText(screen(), 2), RowOf({{43, " 150.00 calories"}}));
  // The message goes below the calories, so the list on the screen stays complete.
  EXPECT_EQ(RowText(screen(), 3), RowOf({{10, "The printer failed: printing stopped."}}));
  EXPECT_FALSE(store.PrintReport);
}

// A print command that ends at once is told as soon as the list is shown: the analysis
// is not offered.
TEST_F(ReviewTest, APrintCommandThatEndedAtOnceIsToldBeforeTheAnalysisIsOffered) {
  const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
  store.TestDiet[milk] = 1;
  Printer printer("|false", std::chrono::seconds(10));  // time to be seen ended
  backend.Type("yy");
  ReviewDiet(store, con, printer, "Test diet of ");
  EXPECT_EQ(RowText(screen(), 3), RowOf({{10, "The printer failed: printing stopped."}}));
  EXPECT_EQ(RowText(screen(), 4), "");
  EXPECT_EQ(backend.KeysLeft(), 1u);  // the second y: nothing asked for it
  EXPECT_FALSE(store.PrintReport);
}

}  // namespace

// A print command that fails after it started (it stops reading at once, or reads
// everything and ends with an error) is told once under the list, whether the analysis
// was printed or not; a command that ends well is not.
TEST_F(ReviewTest, APrintCommandThatFailsIsToldOnceWhereverItFails) {
  struct Case {
    const char* command;
    const char* keys;
    bool fails;
  };
  const std::string fine = "|cat > '" + PrintedPath() + "'";
  for (const Case& c :
       {Case{"|false", "yn", true}, Case{"|false", "yy", true},
        Case{"|cat >/dev/null; exit 1", "yn", true},
        Case{"|cat >/dev/null; exit 1", "yy", true},
        Case{"|cat >/dev/null; kill -9 $$", "yy", true}, Case{fine.c_str(), "yn", false},
        Case{fine.c_str(), "yy", false}}) {
    SCOPED_TRACE(testing::Message() << c.command << " " << c.keys);
    const int milk = AddFood(store, "Milk", "1 cup", {{kCalories, 150}});
    store.TestDiet[milk] = 1;
    Printer printer(c.command);
    // "|false" may be seen to fail at the list's first lines, before the analysis is
    // asked for; then the last key is left.
    backend.Type(c.keys);
    ReviewDiet(store, con, printer, "Test diet of ");
    int told = 0;
    for (int row = 1; row <= 25; ++row) {
      told += RowText(screen(), row) ==
              RowOf({{10, "The printer failed: printing stopped."}});
    }
    EXPECT_EQ(told, c.fails ? 1 : 0);
    EXPECT_EQ(RowText(screen(), 2), RowOf({{43, " 150.00 calories"}}));
    EXPECT_FALSE(store.PrintReport);
    store.FoodCount = 0;
    while (backend.KeysLeft() > 0) backend.ReadKey();
  }
}
