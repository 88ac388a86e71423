#include "person/goals_editor.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "person/sign_in.h"
#include "tests/person/person_fixture.h"
#include "tests/support/screen_text.h"

namespace {

TEST(GoalsEditor, WhereEachKeyLeadsFromARow) {
  struct Case {
    int row;
    KeyCode key;
    std::optional<int> next;
  };
  // Row 25 as the result means that editing is over, and no value means that the key is ignored. A
  // typed character leads one row down, as Enter does, because the prompt moves on once its line
  // is taken. Up and PgUp stop at row 3.
  const Case cases[] = {
      {3, CharKey(kCharEnter), 4},
      {3, CharKey('5'), 4},
      {3, ExtendedKey(kScanDown), 4},
      {3, ExtendedKey(kScanUp), 3},
      {4, ExtendedKey(kScanUp), 3},
      {10, ExtendedKey(kScanUp), 9},
      {10, ExtendedKey(kScanPgUp), 3},
      {3, ExtendedKey(kScanPgUp), 3},
      {10, ExtendedKey(kScanPgDn), 25},
      {3, ExtendedKey(kScanPgDn), 25},
      {24, CharKey(kCharEnter), 25},
      {24, ExtendedKey(kScanDown), 25},
      {3, ExtendedKey(kScanF1), std::nullopt},
      {3, ExtendedKey(kScanF10), std::nullopt},
      {3, ExtendedKey(kScanLeft), std::nullopt},
      {3, ExtendedKey(kScanHome), std::nullopt},
      {3, ExtendedKey(kScanDel), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << std::hex << c.key);
    EXPECT_EQ(NextGoalRow(c.row, c.key), c.next);
  }
}

TEST(GoalsEditor, ATypedCalorieGoalSetsCarbohydratesAndFat) {
  NutrientRow goals = Goals({{1, 2000}, {3, 1}, {4, 2}});
  EXPECT_TRUE(TakeTypedGoal(goals, 1, 900, IntakeStandard::kRda1989));
  EXPECT_EQ(goals[1], 900);
  EXPECT_DOUBLE_EQ(goals[3], 108);
  EXPECT_DOUBLE_EQ(goals[4], 29.97);
  EXPECT_EQ(FormatReal(goals[4], 7, 2), "  29.97");
}

TEST(GoalsEditor, TodaysCalorieGoalSetsFatAndSaturatedFatNotCarbohydrates) {
  NutrientRow goals = Goals({{1, 2000}, {3, 130}, {4, 2}, {5, 3}});
  EXPECT_TRUE(TakeTypedGoal(goals, 1, 1800, IntakeStandard::kDri));
  EXPECT_EQ(goals[3], 130);
  EXPECT_DOUBLE_EQ(goals[4], 59.94);
  EXPECT_DOUBLE_EQ(goals[5], 20);
}

TEST(GoalsEditor, TypedGoalsAreTakenAsTypedButZeroIsNoChange) {
  NutrientRow goals = Goals({{1, 2000}, {3, 240}, {4, 66}, {9, 60}});
  EXPECT_TRUE(TakeTypedGoal(goals, 9, 0.5, IntakeStandard::kRda1989));
  EXPECT_EQ(goals[9], 0.5);
  EXPECT_TRUE(TakeTypedGoal(
      goals, 3, 300, IntakeStandard::kRda1989));  // carbohydrates alone: calories stay
  EXPECT_EQ(goals[1], 2000);
  EXPECT_FALSE(TakeTypedGoal(goals, 4, 0, IntakeStandard::kRda1989));
  EXPECT_EQ(goals[4], 66);
}

TEST(GoalsEditor, AGoalLiesBetweenZeroAndTheLargestTheColumnShows) {
  const struct {
    double value;
    bool inRange;
  } cases[] = {{0, true},     {0.01, true},   {99999.99, true}, {100000, false},
               {1e25, false}, {-0.01, false}, {-50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(GoalInRange(c.value), c.inRange);
  }
}

class EditGoalsTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    store.PersonName = "Pat";
    // Each goal gets its own number, so a row showing the wrong goal stands out. The three set
    // afterwards agree with each other: 2000 x 0.12 = 240 and 2000 x 0.0333 = 66.6.
    for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = j;
    store.RdaTable(1) = 2000;
    store.RdaTable(3) = 240;
    store.RdaTable(4) = 66.6;
    // The copy has to be taken after all goals are set, since the tests compare against it to see
    // what an edit changed.
    before = store.NutrientMatrix[0];
  }
  void Down(int n = 1) {
    for (int i = 0; i < n; ++i) backend.Extended(kScanDown);
  }
  NutrientRow before;
};

TEST_F(EditGoalsTest, ListsTheGoalsWithThePromptOnTheFirstRow) {
  store.RdaTable(14) = 2;
  backend.Extended(kScanPgDn);
  EditGoals(store, con);
  ASSERT_FALSE(shown.empty());
  const ScreenMemory& s = shown.front();
  EXPECT_EQ(RowText(s, 1), "RDA values for Pat: the 1989 Recommended Dietary Allowances");
  EXPECT_EQ(RowText(s, 2), "");
  EXPECT_EQ(TextAt(s, 25, 1, 47), "F2 changes to today's Dietary Reference Intakes");
  EXPECT_EQ(TextAt(s, 25, 70, 11), "PgDn leaves");
  EXPECT_EQ(RowText(s, 3),
            "Calories       2000.00 Kcal<-- <ENTER> to accept, type new value to change");
  EXPECT_EQ(AttrAt(s, 3, 28), 0x70);
  EXPECT_EQ(AttrAt(s, 3, 74), 0x70);
  EXPECT_EQ(AttrAt(s, 3, 75), 0x07);
  EXPECT_EQ(RowText(s, 5), "Carbohydrates   240.00 gm");
  EXPECT_EQ(RowText(s, 16), "Vitamin B12       2.00 \xE6g");
  EXPECT_EQ(RowText(s, 24), "Vitamin E        22.00 \xE0TE");
}

TEST_F(EditGoalsTest, PgDnOnTheFirstRowEndsWithoutAQuestion) {
  backend.Extended(kScanPgDn);
  EditGoals(store, con);
  EXPECT_FALSE(store.ScratchFlag);
  EXPECT_FALSE(ScreenWith("Save revised RDAs"));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_FALSE(ReadFile("Pat"));
}

TEST_F(EditGoalsTest, EnterOnEveryRowEndsWithoutAQuestion) {
  // One Enter for each of the 22 goals; the last leads from row 24 to row 25 and so ends the
  // editing.
  for (int i = 0; i < 22; ++i) backend.Enter();
  EditGoals(store, con);
  EXPECT_EQ(store.NutrientMatrix[0], before);
  EXPECT_FALSE(ScreenWith("Save revised RDAs"));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(EditGoalsTest, NineHundredCaloriesSetCarbohydratesAndFatAtOnce) {
  backend.Type("900\r");
  backend.Extended(kScanPgDn);
  backend.Type("n");
  EditGoals(store, con);
  EXPECT_EQ(store.RdaTable(1), 900);
  EXPECT_DOUBLE_EQ(store.RdaTable(3), 108);
  EXPECT_DOUBLE_EQ(store.RdaTable(4), 29.97);
  auto list = ScreenWith("RDA values");  // the last list drawn, before PgDn
  ASSERT_TRUE(list);
  EXPECT_EQ(TextAt(*list, 5, 1, 25), "Carbohydrates   108.00 gm");
  EXPECT_EQ(TextAt(*list, 6, 1, 25), "Fat              29.97 gm");
  // Row 4 is highlighted in the same screen that already shows the new carbohydrates and fat, so
  // the dependent rows are redrawn without the prompt having to reach them.
  EXPECT_EQ(AttrAt(*list, 4, 28), 0x70);  // the prompt moved on to protein
  // Not saved: the changes stay for the run only.
  ASSERT_TRUE(ScreenWith("Save revised RDAs as your permanent goals? (y/n) "));
  EXPECT_FALSE(ReadFile("Pat"));
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
}

TEST_F(EditGoalsTest, TheMoveKeysChooseTheRowEdited) {
  Down(2);                    // carbohydrates
  backend.Type("-50\r");      // refused: carbohydrates asked again
  backend.Extended(kScanUp);  // protein
  backend.Extended(kScanUp);  // calories
  backend.Extended(kScanUp);  // stays on calories
  backend.Extended(kScanUp);  // stays on calories
  backend.Extended(kScanF1);  // ignored, as are the other extended keys
  backend.Extended(kScanF10);
  backend.Extended(kScanHome);
  backend.Extended(kScanLeft);
  backend.Type("44\r");         // calories 44; on to protein
  backend.Extended(kScanPgUp);  // calories
  backend.Enter();              // protein
  backend.Type("0\r");          // 0 leaves protein; on to carbohydrates
  backend.Type("abc\r");        // not a number leaves carbohydrates; on to fat
  backend.Type("7\r");          // fat 7 typed after the calories stays
  Down(11);                     // sodium
  backend.Type("2500\r");
  backend.Extended(kScanPgDn);
  backend.Type("y");
  EditGoals(store, con);

  NutrientRow expected = before;
  expected[1] = 44;
  expected[3] = 44 * 0.12;
  expected[4] = 7;
  expected[16] = 2500;
  EXPECT_EQ(store.NutrientMatrix[0], expected);
  EXPECT_TRUE(store.ScratchFlag);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(ReadFile("Pat"), GoalsBytes(expected));

  // The saved sodium goal is set back to 3000 by the next sign-in.
  backend.Type("Pat\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.RdaTable(16), 3000);
  EXPECT_EQ(store.RdaTable(1), 44);
}

// A goal too large for its column, or a negative one, is refused on the bottom row; the
// old goal stays and the same row is asked again.
TEST_F(EditGoalsTest, AGoalOutOfRangeIsRefusedAndAskedAgain) {
  for (const char* typed : {"1234567890123456789012345\r", "-50\r", "100000\r"}) {
    SCOPED_TRACE(typed);
    shown.clear();
    Down(2);  // carbohydrates
    backend.Type(typed);
    backend.Extended(kScanPgDn);
    EditGoals(store, con);
    EXPECT_EQ(store.NutrientMatrix[0], before);
    EXPECT_FALSE(store.ScratchFlag);
    EXPECT_FALSE(ScreenWith("Save revised RDAs"));
    auto refused = ScreenWith("Not taken");
    ASSERT_TRUE(refused);
    EXPECT_EQ(RowText(*refused, 25), "Not taken: a goal lies between 0 and 99999.99." +
                                         std::string(23, ' ') + "PgDn leaves");
    EXPECT_EQ(AttrAt(*refused, 25, 1), 0x70);
    EXPECT_EQ(
        RowText(*refused, 5),
        "Carbohydrates   240.00 gm  <-- <ENTER> to accept, type new value to change");
  }
  // The largest goal is taken and fits its column.
  Down(2);
  backend.Type("99999.99\r");
  backend.Extended(kScanPgDn);
  backend.Type("n");
  EditGoals(store, con);
  EXPECT_EQ(store.RdaTable(3), 99999.99);
  auto list = ScreenWith("RDA values");
  ASSERT_TRUE(list);
  EXPECT_EQ(RowText(*list, 5), "Carbohydrates  99999.99 gm");
}

TEST_F(EditGoalsTest, TypingShowsWhatTheNewValueReplaces) {
  store.RdaTable(2) = 58;
  // While a line is typed it takes the place of the old value, and the note beside it says what
  // will happen. For calories the note is about the goals that change along with them; for protein
  // it names the value being replaced.
  backend.Type("92\r8\r");
  backend.Extended(kScanPgDn);
  backend.Type("n");
  EditGoals(store, con);
  auto calories = ScreenWith("CH and fat will be adjusted.");
  ASSERT_TRUE(calories);
  EXPECT_EQ(RowText(*calories, 3),
            "Calories       92          CH and fat will be adjusted.");
  EXPECT_EQ(AttrAt(*calories, 3, 28), 0x70);
  EXPECT_EQ(AttrAt(*calories, 3, 16), 0x07);
  EXPECT_EQ(calories->cursorShape, CursorShape::kBlock);  // shown while a line is typed
  // Typing starts at column 16, so after the two digits of 92 the cursor is at column 18.
  EXPECT_EQ(calories->cursorCol, 18);
  auto protein = ScreenWith("Replace   58.00");
  ASSERT_TRUE(protein);
  EXPECT_EQ(RowText(*protein, 4), "Protein        8           Replace   58.00");
  EXPECT_EQ(protein->cursorShape, CursorShape::kBlock);
  EXPECT_EQ(store.RdaTable(1), 92);
  EXPECT_EQ(store.RdaTable(2), 8);
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
}

}  // namespace
