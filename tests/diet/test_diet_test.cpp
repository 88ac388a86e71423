/*
 * Checks the test diet part of the program: the question whether to keep an earlier diet, and the
 * loop that runs one action and then the menu until Quit. The two meet in store.SubMenuChoice:
 * AskKeepPreviousTestDiet puts the first action there and RunTestDiet starts with it. Its numbers
 * follow the menu from left to right, from 1 for Quit to 6 for Maximize nutrs.
 */
#include "diet/test_diet.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace fs = std::filesystem;

namespace {

class TestDietTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override {
    SetTypicalGoals(store);
    FillPantry(store, 9);
  }
  // The keys must end with Quit, or RunTestDiet asks for more and the exception fails the test.
  void Run(std::string_view keys) {
    backend.Type(keys);
    RunTestDiet(store, con, printer);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  Printer printer{""};
};

TEST_F(TestDietTest, NoPreviousDietStartsWithFoodEntryWithoutAQuestion) {
  // No key is queued, so asking the question would throw.
  AskKeepPreviousTestDiet(store, con);
  EXPECT_EQ(store.SubMenuChoice, 3);
  EXPECT_EQ(RowText(screen(), 10), "");
}

TEST_F(TestDietTest, KeepingThePreviousDietStartsWithTheList) {
  // Half a serving of one food is enough to count as a previous diet.
  store.TestDiet[4] = 0.5;
  backend.Type("y");
  AskKeepPreviousTestDiet(store, con);
  EXPECT_EQ(RowText(screen(), 10),
            "         Do you want to keep your previous test diet? (y/n)");
  EXPECT_EQ(store.SubMenuChoice, 5);
  EXPECT_EQ(store.TestDiet[4], 0.5);
}

TEST_F(TestDietTest, DroppingThePreviousDietClearsIt) {
  store.TestDiet[4] = 0.5;
  store.TestDiet[9] = 2;
  // The capital letter is accepted as well.
  backend.Type("N");
  AskKeepPreviousTestDiet(store, con);
  EXPECT_EQ(store.SubMenuChoice, 3);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(store.TestDiet[i], 0) << i;
}

TEST_F(TestDietTest, RunsTheFirstActionThenTheMenuUntilQuit) {
  store.SubMenuChoice = 5;
  backend.Type("q");
  RunTestDiet(store, con, printer);
  // The list stays on the screen above the menu, which takes only rows 24 and 25.
  EXPECT_EQ(RowText(screen(), 1).substr(0, 8), "Nutrient");
  EXPECT_EQ(TextAt(screen(), 24, 1, 3), "\xCD\xCD\xCD");
  EXPECT_EQ(RowText(screen(), 25), RowOf({{5, "Quit"},
                                          {12, "Graph diet"},
                                          {24, "Add food"},
                                          {34, "Review diet"},
                                          {47, "List nutrs"},
                                          {60, "Maximize nutrs"}}));
  EXPECT_EQ(store.SubMenuChoice, 1);
  EXPECT_EQ(screen().cursorShape, CursorShape::kHidden);
}

TEST_F(TestDietTest, TheMenuStartsOnAddFood) {
  store.SubMenuChoice = 2;
  // Nothing is queued, so the run stops at the first menu. Add food is highlighted and already
  // stored as the choice before a key is read.
  backend.Type("");
  EXPECT_THROW(RunTestDiet(store, con, printer), KeysExhausted);
  EXPECT_EQ(RowText(screen(), 1).substr(0, 18), "Nutrient         %");  // the graph
  EXPECT_EQ(AttrAt(screen(), 25, 24), 0xF0);
  EXPECT_EQ(store.SubMenuChoice, 3);
}

TEST_F(TestDietTest, AddFoodGraphAndListFromTheMenu) {
  store.SubMenuChoice = 3;
  // Add 1/2 of food 2, Enter on the menu adds food 3, then graph, list and quit.
  Run("2\r1/2\r\r3\r1 1/2\rGLQ");
  EXPECT_DOUBLE_EQ(store.TestDiet[2], 0.5);
  EXPECT_DOUBLE_EQ(store.TestDiet[3], 5.5);  // "1 1/2" reads as 11/2
  // 0.5 + 5.5 makes six servings in all.
  EXPECT_DOUBLE_EQ(store.NutrientTotals[kCalories], 600);
  EXPECT_EQ(RowText(screen(), 1).substr(0, 8), "Nutrient");
}

TEST_F(TestDietTest, AddFoodComesBackToThePageLastShown) {
  store.SubMenuChoice = 3;
  backend.Type("\r0\rA");  // page 1, then 0 back to the menu, then Add food again
  EXPECT_THROW(RunTestDiet(store, con, printer), KeysExhausted);
  // Food 4 heads the page that was left, so the second Add food did not go back to the start of
  // the pantry.
  EXPECT_EQ(RowText(screen(), 1).substr(0, 9), "  4 Food ");
}

TEST_F(TestDietTest, ReviewFromTheMenuPrintsATestDietTitle) {
  std::string tmpl = (fs::temp_directory_path() / "test_diet_test.XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  // The fixture's printer has an empty path, so this test needs its own to have a file to read.
  Printer filePrinter((dir / "report.txt").string());
  store.PersonName = "ann";
  store.TestDiet[1] = 1;
  store.SubMenuChoice = 4;
  // Print the list, skip the analysis, quit the menu.
  backend.Type("ynq");
  RunTestDiet(store, con, filePrinter);
  std::ifstream in(dir / "report.txt");
  std::string line;
  // The title is the third line of the header. The test sets only the person's name, not the words
  // before it.
  for (int k = 0; k < 3; ++k) std::getline(in, line);
  EXPECT_EQ(line.substr(0, 21), "     Test diet of ANN");
  EXPECT_EQ(RowText(screen(), 1), " 1.00 X 1 cup=100 g. Food 1");
  fs::remove_all(dir);
}

TEST_F(TestDietTest, MaximizeFromTheMenu) {
  store.SubMenuChoice = 6;
  // 9 ranks vitamin C, E leaves the dialogue and clears its screen, and q quits the menu that
  // follows.
  Run("9\rEq");
  EXPECT_EQ(RowText(screen(), 1), "");
}

}  // namespace
