/*
 * Tests the screen on which servings of pantry foods are added to the diet. The helpers are
 * checked first: page bounds, cell positions, rounding, and the wording and breaking of the
 * servings question. The screen tests then script the keys and run FoodEntryScreen, which asks for
 * an item number and then for its servings, adds the answer to TestDiet and ends on the nutrient
 * list with the totals recomputed. The page number lives in the fixture, so a second run goes on
 * from the page where the first one stopped.
 */
#include "diet/food_entry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

struct PageCase {
  int foodCount, page;
  EntryPage bounds;
};

// Lets a failing case print its food count, page and bounds in words.
std::ostream& operator<<(std::ostream& os, const PageCase& c) {
  return os << c.foodCount << " foods, page " << c.page << " -> " << c.bounds.first
            << ".." << c.bounds.last << " in rows of " << c.bounds.rows;
}

class EntryPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(EntryPageTest, Bounds) {
  EXPECT_EQ(EntryPageBounds(GetParam().page, GetParam().foodCount), GetParam().bounds);
}

// The three pages end at one third, two thirds and the whole of the food count, each rounded: for
// 2 foods 0.67, 1.33 and 2 become 1, 1 and 2. An empty page has its last food one below its first,
// so a loop from first to last does nothing.
INSTANTIATE_TEST_SUITE_P(
    FoodCounts, EntryPageTest,
    ::testing::Values(PageCase{0, 0, {1, 0, 1}},  // every page empty
                      PageCase{0, 1, {1, 0, 1}}, PageCase{0, 2, {1, 0, 1}},
                      PageCase{1, 0, {1, 0, 1}},  // empty
                      PageCase{1, 1, {1, 1, 1}},  // the one food
                      PageCase{1, 2, {2, 1, 1}}, PageCase{2, 0, {1, 1, 1}},
                      PageCase{2, 1, {2, 1, 1}},  // empty
                      PageCase{2, 2, {2, 2, 1}}, PageCase{150, 0, {1, 50, 18}},
                      PageCase{150, 1, {51, 100, 18}}, PageCase{150, 2, {101, 150, 18}}));

TEST(EntryPages, EveryFoodOnceInAtMostThreeColumnsAboveThePrompt) {
  for (int n = 0; n <= PantryCapacity; ++n) {
    SCOPED_TRACE(n);
    int next = 1;
    for (int page = 0; page <= kLastEntryPage; ++page) {
      const EntryPage p = EntryPageBounds(page, n);
      // Each page must start right where the one before ended; a gap would hide a food and an
      // overlap would list it twice.
      ASSERT_EQ(p.first, next);
      for (int i = p.first; i <= p.last; ++i) {
        const EntryCell cell = EntryCellOf(p, i);
        EXPECT_LE(cell.row, 18);
        EXPECT_LE(cell.column, 53);
      }
      // An empty page such as 1..0 leaves next unchanged.
      next = std::max(next, p.last + 1);
    }
    EXPECT_EQ(next, n + 1);
  }
}

// The foods run down a column before going on to the next, and the columns start 26 apart. The 50
// foods fill 18 + 18 + 14 rows, so food 50 is on row 14 of the third column.
TEST(EntryPages, ColumnsOf18RowsFor150Foods) {
  const EntryPage p = EntryPageBounds(0, 150);
  EXPECT_EQ(EntryCellOf(p, 1), (EntryCell{1, 1}));
  EXPECT_EQ(EntryCellOf(p, 18), (EntryCell{18, 1}));
  EXPECT_EQ(EntryCellOf(p, 19), (EntryCell{1, 27}));
  EXPECT_EQ(EntryCellOf(p, 37), (EntryCell{1, 53}));
  EXPECT_EQ(EntryCellOf(p, 50), (EntryCell{14, 53}));
}

// A half rounds up, so 2.5 picks item 3, while 0.4 becomes 0, the number that leaves the screen.
// Taking away more servings than were chosen gives 0, not a negative count.
TEST(FoodEntry, ItemNumbersRoundAndServingsNeverGoBelowZero) {
  EXPECT_EQ(ChosenFood(2.4), 2);
  EXPECT_EQ(ChosenFood(0.4), 0);
  EXPECT_EQ(ChosenFood(2.5), 3);
  EXPECT_EQ(ChosenFood(150), 150);
  EXPECT_DOUBLE_EQ(AddServings(0.5, -1), 0);
  EXPECT_DOUBLE_EQ(AddServings(1, 0.5), 1.5);
  EXPECT_DOUBLE_EQ(AddServings(1.5, -0.5), 1);
  EXPECT_DOUBLE_EQ(AddServings(0, 0), 0);
}

// 245 / 28.4 = 8.63 is shown with one decimal. Half a gram gets two, since 0.018 would otherwise
// read 0.0; a whole gram already has one, so its 0.035 does read 0.0.
TEST(FoodEntry, OuncesAt28Point4Grams) {
  EXPECT_EQ(OuncesText(245), "8.6");
  EXPECT_EQ(OuncesText(0.5), "0.02");
  EXPECT_EQ(OuncesText(28.4), "1.0");
  EXPECT_EQ(OuncesText(1), "0.0");
  EXPECT_EQ(OuncesText(1000), "35.2");
}

// The serving text is split at "=": the part before it goes into the question, the part after it
// into the detail line, where a final "g." becomes "grams". Ounces are added only when a number
// stands before the "g.". Otherwise the question carries Error and the position of the first
// character that does not fit, 2 for the x in "2x5". Without "=" there is no detail, and the
// question ends in a blank.
TEST(FoodEntry, ServingQuestionAndDetailLine) {
  struct Case {
    const char* name;
    const char* serving;
    const char* question;
    const char* detail;
  };
  const Case cases[] = {
      {"Milk", "1 cup=245 g.", "How many servings of Milk at 1 cup each?",
       "Serving size equals 245 grams or 8.6 ounces"},
      {"Salt", "1 dash=0.5 g.", "How many servings of Salt at 1 dash each?",
       "Serving size equals 0.5 grams or 0.02 ounces"},
      {"Peas, frz, ckd", "1 medium",
       "How many servings of Peas, frozen, cooked at 1 medium each? ", ""},
      {"Bread", "1 slice=1 large", "How many servings of Bread at 1 slice each?",
       "Serving size equals 1 large"},
      {"Stew", "1 bowl=about g.", "How many servings of Stew at Error 1 1 bowl each?",
       "Serving size equals about grams"},
      {"Stew", "1 bowl=2x5 g.", "How many servings of Stew at Error 2 1 bowl each?",
       "Serving size equals 2x5 grams"},
      {"Jam", "1 tbsp=g.", "How many servings of Jam at Error 1 1 tbsp each?",
       "Serving size equals grams"},
      // The question's tail is cut to 25 characters.
      {"Cake", "1 piece of a big cake=80 g.",
       "How many servings of Cake at 1 piece of a big cake eac",
       "Serving size equals 80 grams or 2.8 ounces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serving);
    const ServingQuestion q = BuildServingQuestion(c.name, c.serving);
    EXPECT_EQ(q.question, c.question);
    EXPECT_EQ(q.detail, c.detail);
  }
}

// The arguments are the row width, 76 cells from column 5 to 80, and the cells kept free for the
// answer. The blank at the break is dropped, so joining the rows with one must give the question
// back.
TEST(FoodEntry, QuestionRowsBreakAtABlankAndLeaveRoomForTheAnswer) {
  EXPECT_EQ(QuestionRows("How many? ", 76, 8), std::vector<std::string>{"How many? "});
  const std::string question =
      "How many servings of Chicken breast, roasted without skin at 1 breast half "
      "each? ";
  const std::vector<std::string> rows = QuestionRows(question, 76, 8);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_LE(rows[0].size(), 76u);
  EXPECT_EQ(rows[0] + " " + rows[1], question);
  EXPECT_LE(rows[1].size() + 8, 76u);
  // A question that fits, but not with its answer, moves its last word down.
  const std::string tight(66, 'x');
  // 66 + 7 characters fit in 76 cells, but with 8 more for the answer they need 81.
  EXPECT_EQ(QuestionRows(tight + " each? ", 76, 8),
            (std::vector<std::string>{tight, "each? "}));
}

// The question starts at column 1 here, so 80 - 8 = 72 characters are left. The serving text is
// kept whole and the name is cut to 15 characters, even within a word.
TEST(FoodEntry, TheQuestionUnderTheAnalysisFitsRow25) {
  EXPECT_EQ(AnalysisServingsQuestion("Milk", "1 cup=245 g.", 8),
            "How many servings of Milk at 1 cup=245 g. each? ");
  const std::string q = AnalysisServingsQuestion("Twenty-five characters ok",
                                                 "A serving text of 25 char", 8);
  EXPECT_EQ(q,
            "How many servings of Twenty-five cha at A serving text of 25 char each? ");
  EXPECT_EQ(q.size(), 72u);
}

// "press F1 to analyze " takes 20 cells. A name of 19 characters ends at column 39, and with a
// blank after it the count moves to 41.
TEST(FoodEntry, ChosenCountGoesAtColumn40OrBehindALongName) {
  EXPECT_EQ(ChosenCountColumn(4), 40);
  EXPECT_EQ(ChosenCountColumn(18), 40);
  EXPECT_EQ(ChosenCountColumn(19), 41);
  EXPECT_EQ(ChosenCountColumn(25), 47);
}

class FoodEntryScreenTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
  // Runs the entry screen until the keys run out, leaving the screen it waited on.
  void RunUntilKeysRunOut() {
    EXPECT_THROW(FoodEntryScreen(store, con, page), KeysExhausted);
  }
  // For tests in which the screen returns by itself. Keys left over would mean that it returned
  // too early, so each scripted key has to be used.
  void Run() {
    FoodEntryScreen(store, con, page);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  bool ShowsNutrientList() const {
    return RowText(screen(), 1).substr(0, 8) == "Nutrient";
  }

  int page = 0;
};

// Page 0 lists foods 1 to 50 with numbers in three cells and names from the fifth. The third
// column starts at 53, so a name of 25 characters would need column 81 and loses its last one
// instead of running on to row 2.
TEST_F(FoodEntryScreenTest, APageOf150FoodsInThreeColumns) {
  FillPantry(store, 150);
  store.FoodName[37] = "Twenty-five characters ok";
  store.TestDiet[19] = 0.5;
  store.TestDiet[20] = 0.005;  // not above the threshold
  RunUntilKeysRunOut();
  EXPECT_EQ(RowText(screen(), 1), RowOf({{1, "  1 Food 1"},
                                         {27, " 19 Food 19"},
                                         {53, " 37 Twenty-five characters o"}}));
  EXPECT_EQ(RowText(screen(), 2).substr(0, 10), "  2 Food 2");  // nothing ran over
  EXPECT_EQ(RowText(screen(), 14).substr(52), " 50 Food 50");
  EXPECT_LE(RowText(screen(), 15).size(), 52u);  // no 51st food
  EXPECT_EQ(AttrAt(screen(), 1, 31), 0x70);      // a chosen food's name
  EXPECT_EQ(AttrAt(screen(), 1, 28), 0x07);      // its number
  EXPECT_EQ(AttrAt(screen(), 2, 31), 0x07);
  EXPECT_EQ(
      RowText(screen(), 21),
      RowOf({{7, "Enter number of diet item (0 to exit) or <enter> for next screen"}}));
  EXPECT_EQ(AttrAt(screen(), 21, 7), 0x70);
  EXPECT_EQ(screen().cursorShape, CursorShape::kBlock);
}

// The first run stops on page 1. The second starts there, and its two Enters lead over page 2 back
// to page 0.
TEST_F(FoodEntryScreenTest, EnterPagesOnAndAfterTheLastBackToTheFirst) {
  FillPantry(store, 150);
  backend.Type("\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(page, 1);
  EXPECT_EQ(RowText(screen(), 1).substr(0, 11), " 51 Food 51");
  backend.Type("\r\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(page, 0);
  EXPECT_EQ(RowText(screen(), 1).substr(0, 10), "  1 Food 1");
}

// 2.4 rounds to item 2, and 1/2 is read as 0.5 and added to the serving already chosen. At 100
// kcal a serving the calories come to 150.
TEST_F(FoodEntryScreenTest, AddsAFractionToTheRoundedItem) {
  FillPantry(store, 10);
  store.TestDiet[2] = 1;
  backend.Type("2.4\r1/2\r");
  Run();
  EXPECT_DOUBLE_EQ(store.TestDiet[2], 1.5);
  EXPECT_TRUE(ShowsNutrientList());
  EXPECT_DOUBLE_EQ(store.NutrientTotals[kCalories], 150);  // recomputed
  EXPECT_EQ(screen().cursorShape, CursorShape::kHidden);
}

TEST_F(FoodEntryScreenTest, ANegativeAmountTakesServingsAwayDownToZero) {
  FillPantry(store, 10);
  store.TestDiet[4] = 0.5;
  backend.Type("4\r-1\r");
  Run();
  EXPECT_EQ(store.TestDiet[4], 0);
}

TEST_F(FoodEntryScreenTest, ItemsOutsideTheRangeAreAskedAgainAndZeroReturns) {
  FillPantry(store, 10);
  backend.Type("11\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(
      RowText(screen(), 21),
      RowOf({{7, "Enter number of diet item (0 to exit) or <enter> for next screen"}}));
  EXPECT_EQ(RowText(screen(), 1).substr(0, 10), "  1 Food 1");
  // Neither "abc" nor -1 may count as the 0 that leaves, or Run would find keys left over. 0.4
  // rounds to 0 and does leave.
  backend.Type("abc\r-1\r0.4\r");
  Run();
  EXPECT_TRUE(ShowsNutrientList());
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(store.TestDiet[i], 0);
}

// With no foods even item 1 is out of range and is asked again.
TEST_F(FoodEntryScreenTest, AnEmptyPantryTakesOnlyZero) {
  backend.Type("1\r0\r");
  Run();
  EXPECT_TRUE(ShowsNutrientList());
}

// An empty answer adds nothing and, unlike Enter at the item prompt, does not page on. The 105
// typed before must be gone from InputLine too.
TEST_F(FoodEntryScreenTest, AnEmptyServingsLineBringsTheSamePageBack) {
  FillPantry(store, 150);
  page = 2;
  backend.Type("105\r\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(page, 2);
  EXPECT_EQ(RowText(screen(), 1).substr(0, 12), "101 Food 101");
  EXPECT_EQ(store.TestDiet[105], 0);
  EXPECT_TRUE(store.InputLine.empty());
}

TEST_F(FoodEntryScreenTest, TheServingsQuestionWithItsDetailAndHint) {
  const int peas = AddFood(store, "Peas, frz, ckd", "1 cup=245 g.", {{kCalories, 120}});
  store.TestDiet[peas] = 1.5;
  backend.Type("1\r");
  RunUntilKeysRunOut();
  EXPECT_EQ(RowText(screen(), 21),
            RowOf({{5, "How many servings of Peas, frozen, cooked at 1 cup each?"}}));
  EXPECT_EQ(AttrAt(screen(), 21, 5), 0x70);
  EXPECT_EQ(RowText(screen(), 23),
            RowOf({{10, "Serving size equals 245 grams or 8.6 ounces"}}));
  EXPECT_EQ(AttrAt(screen(), 23, 10), 0x07);
  // The hint shows the name as stored, while the question above writes its abbreviations out.
  EXPECT_EQ(RowText(screen(), 25), RowOf({{1, "press F1 to analyze Peas, frz, ckd"},
                                          {40, "1.50 servings already chosen."}}));
  EXPECT_EQ(AttrAt(screen(), 25, 1), 0x70);
  // The answer is typed behind the question.
  EXPECT_EQ(con.WhereY(), 21);
  // The question is 56 characters long from column 5 and has no blank at its end, so the answer
  // starts at column 61.
  EXPECT_EQ(con.WhereX(), 5 + 56);
}

TEST_F(FoodEntryScreenTest, ALongQuestionGoesOnTwoRowsAndTheAnswerBehindIt) {
  const int f = AddFood(store, "Chicken brst, rstd, crm", "1 breast half w/o skin",
                        {{kCalories, 140}});
  backend.Type("1\r2\r");
  std::string row21, row22;
  // The nutrient list replaces the question before Run returns, so the two rows are caught while
  // they are shown. Screens with the list are skipped to keep the last rows of the question.
  backend.onShow = [&](const ScreenMemory& s) {
    if (RowText(s, 1).substr(0, 8) == "Nutrient") return;
    row21 = RowText(s, 21);
    row22 = RowText(s, 22);
  };
  Run();
  // As last seen before Enter ended the answer.
  EXPECT_EQ(row21,
            RowOf({{5,
                    "How many servings of Chicken brst, roasted, cream at 1 breast "
                    "half w/o skin"}}));
  EXPECT_EQ(row22, RowOf({{5, "each? 2"}}));
  EXPECT_DOUBLE_EQ(store.TestDiet[f], 2);
}

// The question stays on row 21 while it and 8 cells for the answer fit there (it starts
// at column 5: 68 characters at most); one character more moves its last word down.
TEST_F(FoodEntryScreenTest, TheQuestionBreaksOnlyWhenItAndTheAnswerDoNotFitOnRow21) {
  const struct {
    const char* serving;  // with a name of 25 characters
    size_t length;        // of the question
    bool broken;
  } cases[] = {
      {"sssssssssss", 68, false},  // "... at sssssssssss each? "
      {"ssssssssssss", 69, true},
      {"tttttttttttt=100 g.", 68, false},  // "... at tttttttttttt each?"
      {"ttttttttttttt=100 g.", 69, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serving);
    // Empties the pantry so that the food added next is number 1, the item typed below.
    store = Store{};
    SetTypicalGoals(store);
    const int f =
        AddFood(store, "Abcdefghijklmnopqrstuvwxy", c.serving, {{kCalories, 1}});
    const std::string question =
        BuildServingQuestion(store.FoodName[f], store.ServingText[f]).question;
    // Makes sure that the case sits on the limit: 21 + 25 + 4 characters before the serving text,
    // then 11 and " each? " give 68.
    ASSERT_EQ(question.size(), c.length);
    backend.Type("1\r");
    RunUntilKeysRunOut();
    const std::string row21 = RowText(screen(), 21), row22 = RowText(screen(), 22);
    if (c.broken) {
      EXPECT_EQ(row22, RowOf({{5, "each?"}}));
      EXPECT_EQ(con.WhereY(), 22);
    } else {
      // The row read back has no trailing blanks, so the question's own are cut off before
      // comparing.
      EXPECT_EQ(row21.substr(4), question.substr(0, question.find_last_not_of(' ') + 1));
      EXPECT_EQ(row22, "");
      EXPECT_EQ(con.WhereY(), 21);
      EXPECT_LE(con.WhereX() + 8 - 1, 80);  // 8 cells for the answer, the cursor's first
    }
  }
}

TEST_F(FoodEntryScreenTest, F1ShowsTheAnalysisWithTheQuestionOnRow25) {
  FillPantry(store, 6);
  store.FoodName[3] = "Twenty-five characters ok";
  store.ServingText[3] = "A serving text of 25 char";
  backend.Type("3\r");
  backend.Extended(kScanF1);
  RunUntilKeysRunOut();
  // The name gives way to the whole serving text beside the RANK box.
  EXPECT_EQ(RowText(screen(), 1).substr(0, 24), "Analysis of Twenty-five:");
  EXPECT_EQ(TextAt(screen(), 2, 70, 6), "\xBARANK\xBA");
  EXPECT_EQ(RowText(screen(), 25),
            "How many servings of Twenty-five cha at A serving text of 25 char each?");
  EXPECT_EQ(AttrAt(screen(), 25, 1), 0x70);
  EXPECT_EQ(screen().cursorShape, CursorShape::kBlock);
  EXPECT_EQ(con.WhereY(), 25);
}

// F1 draws the analysis and asks again, Down and F10 do nothing, and the 2 typed afterwards still
// answers for food 3.
TEST_F(FoodEntryScreenTest, F1AgainShowsItAgainOtherExtendedKeysAreDropped) {
  FillPantry(store, 6);
  backend.Type("3\r");
  backend.Extended(kScanF1);
  backend.Extended(kScanF1);
  backend.Extended(kScanDown);
  backend.Extended(kScanF10);
  backend.Type("2\r");
  int analyses = 0;
  backend.onShow = [&](const ScreenMemory& s) {
    if (RowText(s, 1).substr(0, 12) == "Analysis of ") ++analyses;
  };
  Run();
  EXPECT_DOUBLE_EQ(store.TestDiet[3], 2);
  EXPECT_TRUE(ShowsNutrientList());
  // Counts screens shown, not keys pressed, so two is a lower bound.
  EXPECT_GE(analyses, 2);
}

}  // namespace
