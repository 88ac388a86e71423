#include "diet/maximize.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/format.h"
#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// The foods of the ranking, best first.
std::vector<int> FoodsOf(const EfficientSources& list) {
  std::vector<int> foods;
  // Entries count from 1 and a food number of 0 ends the list, so a gap in the ranking would cut
  // off whatever follows it.
  for (int k = 1; k <= kSourceCount && list[k].food != 0; ++k)
    foods.push_back(list[k].food);
  return foods;
}

class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
  int Food(double calories, double vitaminC) {
    return AddFood(store, "F" + std::to_string(store.FoodCount + 1), "1",
                   {{kCalories, calories}, {kVitaminC, vitaminC}});
  }
  Store store;
};

TEST_F(RankingTest, OnlyServingsAboveFivePercentOfTheGoalQualify) {
  Food(100, 3);     // exactly 5% of 60
  Food(100, 0);     // none
  Food(100, 3.01);  // just above
  // The threshold is strict: 3 of 60 is exactly 5% and stays out, 3.01 gets in. The braces make a
  // vector holding the single food number 3, not three elements.
  EXPECT_EQ(FoodsOf(RankEfficientSources(store, kVitaminC)), std::vector<int>{3});
}

TEST_F(RankingTest, HigherRatioFirstAndEqualRatiosInPantryOrder) {
  Food(100, 10);  // 0.1 per kcal
  Food(50, 10);   // 0.2
  Food(200, 20);  // 0.1, equal to food 1: stays behind it
  Food(10, 5);    // 0.5
  EXPECT_EQ(FoodsOf(RankEfficientSources(store, kVitaminC)),
            (std::vector<int>{4, 2, 1, 3}));
}

TEST_F(RankingTest, AFoodEqualToTheSixteenthDoesNotEnterAStrongerOneDoes) {
  // Sixteen foods fill the ranking, so each later food has to displace one to get in.
  for (int i = 1; i <= 16; ++i) Food(100, 100 - i);  // ratios 0.99 down to 0.84
  Food(100, 84);                                     // equal to entry 16: left out
  EXPECT_EQ(RankEfficientSources(store, kVitaminC)[16].food, 16);
  // 84.5 per 100 kcal is 0.845, between food 15 (0.85) and food 16 (0.84), so food 18 lands in
  // entry 16 and entry 15 keeps its place.
  Food(100, 84.5);  // stronger than entry 16: takes its place
  const EfficientSources list = RankEfficientSources(store, kVitaminC);
  EXPECT_EQ(list[15].food, 15);
  EXPECT_EQ(list[16].food, 18);
  Food(1, 50);  // the strongest of all goes to the top
  EXPECT_EQ(RankEfficientSources(store, kVitaminC)[1].food, 19);
}

TEST_F(RankingTest, CalorieFreeFoodsComeFirstByAmount) {
  Food(10, 30);  // 3 per kcal
  // A ratio per calorie would divide by zero here, so foods 2 and 3 are ordered by amount alone,
  // 20 before 10, ahead of food 1 with its ratio of 3.
  Food(0, 10);
  Food(0, 20);
  Food(0, 0);  // no calories and none of it: does not qualify
  const EfficientSources list = RankEfficientSources(store, kVitaminC);
  EXPECT_EQ(FoodsOf(list), (std::vector<int>{3, 2, 1}));
  // The scale comes from the best food with calories, which scores 10; the calorie-free
  // foods have no score.
  const double scale = SourceScale(list);
  // Entry 3 is food 1, the only one listed with calories, so it sets the scale and scores the full
  // 10.
  EXPECT_EQ(FormatReal(SourceScore(list[3], scale), 6, 3), "10.000");
  EXPECT_EQ(FormatReal(SourceScore(list[1], scale), 6, 3), "    --");
}

TEST_F(RankingTest, AGoalOfZeroLetsEveryFoodWithTheNutrientQualify) {
  // Five percent of a zero goal is zero, so 0.001 is enough to qualify, while an amount of 0 still
  // fails the strict comparison.
  store.RdaTable(kVitaminC) = 0;
  Food(100, 0.001);
  Food(100, 0);
  EXPECT_EQ(FoodsOf(RankEfficientSources(store, kVitaminC)), std::vector<int>{1});
  // With no entries there is no best food to scale by, and the scale is 0.
  EXPECT_EQ(SourceScale(EfficientSources{}), 0);
}

TEST(Maximize, ServingsToGoalAndLimits) {
  // The servings are what is missing from the goal divided by the amount in one serving: (60 - 20)
  // / 10 = 4, and (60 - 80) / 10 = -2.
  EXPECT_DOUBLE_EQ(ServingsToGoal(60, 20, 10), 4);
  EXPECT_DOUBLE_EQ(ServingsToGoal(60, 80, 10), -2);  // already above the goal
  // Numbers 4, 5, 6 and 16 are fat, saturated fat, cholesterol and sodium, whose goals are upper
  // limits rather than needs.
  for (int j = 1; j <= kNutrientCount; ++j)
    EXPECT_EQ(IsLimitNutrient(j), j == 4 || j == 5 || j == 6 || j == 16) << j;
}

TEST(Maximize, WholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"2", 2},
                        {" 22 ", 22},
                        {"+9", 9},
                        {"-3", -3},
                        {"2.0", std::nullopt},
                        {"x", std::nullopt},
                        {"", std::nullopt},
                        {"  ", std::nullopt},
                        {"1 2", std::nullopt},
                        {"-", std::nullopt},
                        {"12345678901", 1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<int> got = ParseWholeNumber(c.text);
    // 1000000 is a marker, not the expected result: 12345678901 does not fit a 32-bit int, and the
    // test only asks for a number too large to name a nutrient. An empty result becomes 0 here and
    // fails.
    if (c.value && *c.value == 1000000)
      EXPECT_GT(got.value_or(0), kNutrientCount);
    else
      EXPECT_EQ(got, c.value);
  }
}

class MaximizeScreenTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
  // Runs the dialogue until the keys run out, leaving the screen it waited on.
  void RunUntilKeysRunOut(std::string_view keys) {
    backend.Type(keys);
    // The exception keeps the screen as it was at the last wait. If the dialogue returned by
    // itself, the missing throw would fail the test.
    EXPECT_THROW(MaximizeNutrient(store, con), KeysExhausted);
  }
};

TEST_F(MaximizeScreenTest, ListsTheNutrientsAndIgnoresWhatCannotBeChosen) {
  RunUntilKeysRunOut("1\rx\r");
  EXPECT_EQ(RowText(screen(), 1), RowOf({{38, "12 Niacin"}}));
  EXPECT_EQ(RowText(screen(), 2), RowOf({{1, " 2 Protein"}, {38, "13 Vitamin B6"}}));
  EXPECT_EQ(RowText(screen(), 11), RowOf({{1, "11 Riboflavin"}, {38, "22 Vitamin E"}}));
  // Refused entries are wiped; the question stays as it was.
  EXPECT_EQ(RowText(screen(), 14), "What nutrient to maximize?");
  EXPECT_EQ(AttrAt(screen(), 14, 1), 0x70);
  EXPECT_EQ(RowText(screen(), 15), "");
  EXPECT_EQ(RowText(screen(), 25), "Esc returns to the test diet menu.");
  // 23 and a fraction are refused too; 22, the last nutrient, is taken.
  backend.Type("23\r2.5\r22\r");
  EXPECT_THROW(MaximizeNutrient(store, con), KeysExhausted);
  EXPECT_EQ(RowText(screen(), 14), "    Efficient sources of \xBAVitamin E\xBA");
}

TEST_F(MaximizeScreenTest, SourceLinesWithScoreServingsAndReverseForChosenFoods) {
  AddFood(store, "Orange juice", "1 cup", {{kCalories, 110}, {kVitaminC, 120}});
  const int pepper = AddFood(store, "Green pepper, a very long name", "1 pod",
                             {{kCalories, 20}, {kVitaminC, 95}});
  store.TestDiet[pepper] = 1;
  // Set by hand because the servings come from this stored total, not from TestDiet, where one
  // pepper would already give 95. The missing amount is 60 - 40 = 20, hence 20 / 95 = 0.21 pods
  // and 20 / 120 = 0.17 cups.
  store.NutrientTotals[kVitaminC] = 40;
  RunUntilKeysRunOut("9\r");
  EXPECT_EQ(RowText(screen(), 14), "    Efficient sources of \xBAVitamin C\xBA");
  // The box above the heading is as wide as the nutrient's name: nine bars for "Vitamin C" between
  // the two corners.
  EXPECT_EQ(TextAt(screen(), 13, 26, 11), "\xC9" + std::string(9, '\xCD') + "\xBB");
  // The name is cut to 22 characters, columns 10 to 31, so that the servings always start at
  // column 32.
  EXPECT_EQ(RowText(screen(), 16), RowOf({{1, "10.000   Green pepper, a very l"},
                                          {32, " Daily needs  0.21 X 1 pod"}}));
  // Reverse video marks a food already in the test diet, and covers the name but not the score in
  // column 1.
  EXPECT_EQ(AttrAt(screen(), 16, 10), 0x70);
  EXPECT_EQ(AttrAt(screen(), 16, 1), 0x07);
  // Pepper gives 95 / 20 = 4.75 per kcal and juice 120 / 110 = 1.091, so juice scores 10 x 1.091 /
  // 4.75 = 2.297.
  EXPECT_EQ(RowText(screen(), 17),
            RowOf({{1, " 2.297   Orange juice"}, {32, " Daily needs  0.17 X 1 cup"}}));
  EXPECT_EQ(AttrAt(screen(), 17, 10), 0x07);
  EXPECT_EQ(RowText(screen(), 18), "");
  // The menu, "List next best" highlighted.
  EXPECT_EQ(TextAt(screen(), 25, 37, 14), "List next best");
  EXPECT_EQ(AttrAt(screen(), 25, 37), 0xF0);
  EXPECT_EQ(AttrAt(screen(), 24, 1), 0x07);
  EXPECT_EQ(TextAt(screen(), 24, 1, 1), "\xCD");
}

TEST_F(MaximizeScreenTest, LimitsSayLimitAndAFullDietNeedsNegativeServings) {
  AddFood(store, "Pickle", "1 large", {{kCalories, 15}, {kSodium, 1400}});
  // The goal is 3000, so (3000 - 4400) / 1400 = -1.00: one pickle less would bring the diet back
  // to its limit.
  store.NutrientTotals[kSodium] = 4400;
  RunUntilKeysRunOut("16\r");
  EXPECT_EQ(TextAt(screen(), 16, 32, 28), " Daily limit -1.00 X 1 large");
}

// A goal of 0 gives no servings figure to reach it: never a negative "needs".
TEST_F(MaximizeScreenTest, AGoalOfZeroSaysNoGoalInsteadOfServings) {
  store.RdaTable(kVitaminC) = 0;
  AddFood(store, "Orange juice", "1 cup", {{kCalories, 110}, {kVitaminC, 120}});
  store.NutrientTotals[kVitaminC] = 300;
  RunUntilKeysRunOut("9\r");
  EXPECT_EQ(RowText(screen(), 16),
            RowOf({{1, "10.000   Orange juice"}, {32, " No goal set, serving 1 cup"}}));
}

TEST_F(MaximizeScreenTest, NextBestOfEightIsEmptyAndHighlightsExit) {
  // Eight foods exactly fill the first page, rows 16 to 23, which leaves nothing for L to show.
  for (int i = 1; i <= 8; ++i)
    AddFood(store, "Fruit " + std::to_string(i), "1",
            {{kCalories, 50}, {kVitaminC, 10.0 + i}});
  RunUntilKeysRunOut("9\rL");
  EXPECT_EQ(RowText(screen(), 16), "");
  EXPECT_EQ(RowText(screen(), 23), "");
  EXPECT_EQ(TextAt(screen(), 25, 10, 4), "Exit");
  EXPECT_EQ(AttrAt(screen(), 25, 10), 0xF0);
  // The menu is laid out afresh: this item covers columns 16 to 39, where "List next best" began
  // at 37 on the first page.
  EXPECT_EQ(TextAt(screen(), 25, 16, 24), "Analyze another nutrient");
}

TEST_F(MaximizeScreenTest, NextBestListsEntriesNineToSixteen) {
  // Calories are equal, so the order is by vitamin C, from Fruit 17 down. The ninth best is Fruit
  // 9, the sixteenth Fruit 2, and Fruit 1 drops out of the ranking.
  for (int i = 1; i <= 17; ++i)
    AddFood(store, "Fruit " + std::to_string(i), "1",
            {{kCalories, 50}, {kVitaminC, 10.0 + i}});
  RunUntilKeysRunOut("9\rL");
  EXPECT_EQ(TextAt(screen(), 16, 10, 8), "Fruit 9 ");  // entry 9: the ninth best
  EXPECT_EQ(TextAt(screen(), 23, 10, 8), "Fruit 2 ");  // entry 16
  EXPECT_EQ(RowText(screen(), 24).substr(0, 1), "\xCD");
}

TEST_F(MaximizeScreenTest, ExitClearsTheScreenAndAnotherNutrientStartsAgain) {
  AddFood(store, "Milk", "1 cup", {{kCalories, 150}, {kCalcium, 300}});
  // 17 ranks calcium and A asks for another nutrient; 9 is vitamin C, of which milk has none
  // listed; after L and A, 2 takes protein and E leaves. Only E makes the call return normally.
  backend.Type("17\rA9\rLA2\rE");
  MaximizeNutrient(store, con);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(screen(), row), "") << row;
}

// Only a number is taken at the question; Esc leaves, also after a refused entry.
TEST_F(MaximizeScreenTest, EscAtTheQuestionLeaves) {
  backend.Type("1\r\x1b");
  MaximizeNutrient(store, con);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(screen(), row), "") << row;
}

}  // namespace
