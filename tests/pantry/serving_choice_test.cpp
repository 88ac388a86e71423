#include "pantry/serving_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/primitives.h"
#include "tests/pantry/editor_fixture.h"
#include "tests/support/table_file.h"

namespace {

using namespace editor_test;

// Kohlrabi, raw, whose record is of its second measure, 1 cup of 135 g.
TableFood Kohlrabi() {
  TableFood food =
      TableFoodOf(11241, "Kohlrabi, raw", "Vegetables and Vegetable Products",
                  Food("Kohlrabi, raw", 36.5, 0.25, 10, "1 cup=135 g."));
  food.Measures = {{"1 slice=15 g.", 15}, {"1 cup=135 g.", 135}, {"100 g=100 g.", 100}};
  food.Measure = 1;
  return food;
}

class ServingChoiceTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SetPantry({"Apple"});
    ScratchDirectory::WriteFile(dir.DataPath() + "/" + kFoodTableFileName,
                                TableFileBytes({Kohlrabi()}));
  }
};

// Adding a table food: its servings are shown and the one typed (Enter: the default)
// goes into the pantry with its figures; Esc adds nothing; a number not listed beeps
// and asks again.
TEST_F(ServingChoiceTest, TheServingChosenIsThePantrysWithItsFigures) {
  struct Case {
    const char* keys;  // at the serving question
    const char* serving;
    double grams;  // 0: nothing added
    int bells;
  };
  const Case cases[] = {
      {"\r", "1 cup=135 g.", 135, 0},          {"1\r", "1 slice=15 g.", 15, 0},
      {"3\r", "100 g=100 g.", 100, 0},         {"\x1b", "", 0, 0},
      {"9\r0\rx\r\r", "1 cup=135 g.", 135, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SetPantry({"Apple"});
    shown.clear();
    const int bells = backend.Bells();
    // Nothing added, nothing to save.
    Keys(std::string("1Skohlrabi\rA1\r") + c.keys + (c.grams == 0 ? "QQ4" : "QQ4n"));
    FoodEditMenu(store, con, files);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(backend.Bells() - bells, c.bells);
    if (c.grams == 0) {
      EXPECT_EQ(PantryNames(), std::vector<std::string>{"Apple"});
      continue;
    }
    ASSERT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Kohlrabi, raw"}));
    EXPECT_EQ(store.ServingText[2].str(), c.serving);
    const double scale = c.grams / 135;
    EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kCalories], 36.5 * scale);
    EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kFat], 0.25 * scale);
    EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kSaturatedFat], 0.025 * scale);  // 10%
  }
}

TEST_F(ServingChoiceTest, TheScreenListsEveryServingWithItsCaloriesAndMarksTheDefault) {
  Keys("1Skohlrabi\rA1\r\rQQ4n");
  FoodEditMenu(store, con, files);
  const ScreenMemory* s = ScreenWith("Servings of Kohlrabi, raw");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(RowText(*s, 2), "Kohlrabi, raw");
  EXPECT_EQ(AttrAt(*s, 3, 1), 0x70);
  EXPECT_EQ(RowText(*s, 4), " 1  1 slice=15 g.                  4");
  EXPECT_EQ(RowText(*s, 5), " 2  1 cup=135 g.                  37  (Enter)");
  EXPECT_EQ(RowText(*s, 6), " 3  100 g=100 g.                  27");
  EXPECT_EQ(AttrAt(*s, 5, 5), StyleAttribute(kStyleBright));
  EXPECT_EQ(AttrAt(*s, 4, 5), StyleAttribute(kStyleNormal));
  EXPECT_EQ(RowText(*s, 24), "Which serving? Enter takes 2, Esc takes none:");
}

// An ingredient is taken at the serving chosen: the amount asked for is of it, and so
// are the new food's figures.
TEST_F(ServingChoiceTest, AnIngredientIsTakenAtTheServingChosen) {
  Keys("2Skohlrabi\r1\r1\r2\r QQKohlrabi mix\r1 bowl\ryn4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("How much Kohlrabi, raw at 1 slice=15 g. each?"));
  EXPECT_TRUE(Saw("2.00 X 1 slice=15 g. of Kohlrabi, raw"));
  ASSERT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Kohlrabi mix"}));
  EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kCalories], 2 * 36.5 * 15 / 135);
}

// A food with one measure, or none, is taken as it is, without a question.
TEST(ChooseServing, AFoodOfOneMeasureIsTakenWithoutAQuestion) {
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  TableFood food = Kohlrabi();
  food.Measures.resize(1);
  food.Measure = 0;
  EXPECT_EQ(ChooseServing(store, con, food), food);
  food.Measures.clear();
  EXPECT_EQ(ChooseServing(store, con, food), food);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

}  // namespace
