#include "diet/food_analysis.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// Nutrients not named stay 0, because the row is value-initialized before the amounts go in.
NutrientRow Row(std::initializer_list<NutrientAmount> amounts) {
  NutrientRow row{};
  for (const NutrientAmount& a : amounts) row[a.nutrient] = a.amount;
  return row;
}

// D is the food's nutrient per calorie divided by the goals' nutrient per calorie. For 10 mg of
// vitamin C in 100 kcal that is (10 / 100) / (60 / 2000) = 3.33. The limit of 2 is exclusive, and
// the cases that would divide by 0 have fixed answers: some of the nutrient counts as dense, none
// of it does not.
TEST(DensityIndex, DenseWhenMoreThanTwiceAsRichPerCalorieAsTheGoals) {
  const NutrientRow goals = Row({{kCalories, 2000}, {kVitaminC, 60}, {kThiamin, 0}});
  struct Case {
    const char* what;
    NutrientRow food;
    int j;
    bool dense;
  };
  const Case cases[] = {
      {"D = 3.33", Row({{kCalories, 100}, {kVitaminC, 10}}), kVitaminC, true},
      {"D = 2 exactly", Row({{kCalories, 100}, {kVitaminC, 6}}), kVitaminC, false},
      {"D = 0.33", Row({{kCalories, 100}, {kVitaminC, 1}}), kVitaminC, false},
      {"calories: D = 1", Row({{kCalories, 100}}), kCalories, false},
      {"none of it", Row({{kCalories, 100}}), kVitaminC, false},
      {"no calories, some of it", Row({{kVitaminC, 1}}), kVitaminC, true},
      {"no calories, none of it", Row({}), kVitaminC, false},
      {"a goal of 0", Row({{kCalories, 100}, {kThiamin, 0.1}}), kThiamin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsDenseSource(c.food, goals, c.j), c.dense);
  }
  // The same food is dense against the full goals above, so the missing calorie goal alone turns
  // the answer to false.
  EXPECT_FALSE(IsDenseSource(Row({{kCalories, 100}, {kVitaminC, 10}}),
                             Row({{kVitaminC, 60}}), kVitaminC));  // no calorie goal
}

// Protein and carbohydrates count 4 kcal a gram and fat 9. Dividing by the greater of the stated
// calories and this sum keeps the three shares from adding up to more than 100%.
TEST(CalorieShares, TakenOfTheGreaterOfCaloriesAndTheirSum) {
  // 4 x 10 + 4 x 10 + 9 x 5 = 125 > 100 stated: the shares add up to 100.
  const NutrientRow rich =
      Row({{kCalories, 100}, {kProtein, 10}, {kCarbohydrates, 10}, {kFat, 5}});
  EXPECT_DOUBLE_EQ(CalorieBase(rich), 125);
  EXPECT_EQ(FormatReal(FoodCalorieShare(rich, kProtein), 6, 1), "  32.0");
  EXPECT_EQ(FormatReal(FoodCalorieShare(rich, kCarbohydrates), 6, 1), "  32.0");
  EXPECT_EQ(FormatReal(FoodCalorieShare(rich, kFat), 6, 1), "  36.0");
  const NutrientRow sugarFree = Row({{kCalories, 100}, {kProtein, 5}});
  EXPECT_DOUBLE_EQ(CalorieBase(sugarFree), 100);
  EXPECT_EQ(FormatReal(FoodCalorieShare(sugarFree, kProtein), 6, 1), "  20.0");
  const NutrientRow onlyCalories = Row({{kCalories, 100}});
  const NutrientRow nothing = Row({});
  // The loop relies on protein, carbohydrates and fat having consecutive nutrient numbers.
  for (int j = kProtein; j <= kFat; ++j) {
    EXPECT_EQ(FoodCalorieShare(onlyCalories, j), 0);
    EXPECT_EQ(FoodCalorieShare(nothing, j), 0);  // K = 0
  }
}

class RankTest : public ::testing::Test {
 protected:
  // Nutrient 18 is iron; the number returned is the food's place in the pantry, which FoodRank
  // takes.
  int Food(double calories, double iron) {
    return AddFood(store, "F", "1", {{kCalories, calories}, {18, iron}});
  }
  Store store;
};

// A rank is 1 plus the number of foods with strictly more iron per calorie. Foods a and b tie
// behind c and both get 2, and d, with three foods ahead of it, gets 4, so rank 3 is not given.
TEST_F(RankTest, StrictlyRicherFoodsCountAndEqualOnesShareTheRank) {
  const int a = Food(100, 4);  // 0.04 per kcal
  const int b = Food(50, 2);   // 0.04: equal
  const int c = Food(10, 1);   // 0.1: the richest
  const int d = Food(100, 1);  // 0.01
  EXPECT_EQ(FoodRank(store, c, 18), 1);
  EXPECT_EQ(FoodRank(store, a, 18), 2);
  EXPECT_EQ(FoodRank(store, b, 18), 2);
  EXPECT_EQ(FoodRank(store, d, 18), 4);
}

TEST_F(RankTest, AFoodBehindThePantryIsRankedAgainstAllOfIt) {
  Food(100, 4);
  Food(100, 3);
  // The examined food sits in the slot behind the pantry, not counted in FoodCount.
  store.NutrientMatrix[3] = Row({{kCalories, 100}, {18, 1}});
  // Both pantry foods have more iron for the same 100 kcal, hence 1 + 2. With 3 mg below, the
  // examined food ties with the second one and only the first is still ahead.
  EXPECT_EQ(FoodRank(store, 3, 18), 3);
  store.NutrientMatrix[3] = Row({{kCalories, 100}, {18, 3}});
  EXPECT_EQ(FoodRank(store, 3, 18), 2);
}

// Without calories there is no amount per calorie to compare. Such foods come before one with
// calories if they hold any iron, and are ordered among themselves by the plain amount. The food
// with neither must not push the others down.
TEST_F(RankTest, FoodsWithoutCalories) {
  const int withCalories = Food(100, 50);
  const int freeSmall = Food(0, 1);
  const int freeLarge = Food(0, 2);
  Food(0, 0);  // neither calories nor iron: richer than nothing
  EXPECT_EQ(FoodRank(store, freeLarge, 18), 1);
  EXPECT_EQ(FoodRank(store, freeSmall, 18), 2);
  EXPECT_EQ(FoodRank(store, withCalories, 18), 3);
}

// A rank is highlighted when it is below the rounded third of the food count: 5 / 3 = 1.67 rounds
// to 2, so rank 1 qualifies, while 4 / 3 rounds to 1 and leaves none.
TEST(RankColumn, TopThirdIsBelowTheNearestIntegerToAThird) {
  struct Case {
    int foodCount, lastHighlighted;
  };
  for (const Case c : {Case{3, 0}, Case{4, 0}, Case{5, 1}, Case{6, 1}, Case{150, 49}}) {
    SCOPED_TRACE(c.foodCount);
    // Runs one past the food count, because a food behind the pantry can come after every food in
    // it.
    for (int rank = 1; rank <= c.foodCount + 1; ++rank)
      EXPECT_EQ(RankInTopThird(rank, c.foodCount), rank <= c.lastHighlighted) << rank;
  }
}

TEST(AnalysisHeading, TheServingTextEndsBeforeTheRankBoxAndTheNameGivesWay) {
  for (int name = 0; name <= 25; ++name)
    for (int serving = 0; serving <= 25; ++serving) {
      SCOPED_TRACE(testing::Message() << "name " << name << ", serving " << serving);
      const AnalysisHeading h = AnalysisHeadingOf(name, serving);
      const int servingEnd = h.servingColumn + 16 + serving - 1;
      EXPECT_LE(servingEnd, 69);                       // clear of the box
      EXPECT_EQ(h.servingColumn == 45, serving <= 9);  // moved only when it must be
      if (serving > 9) {
        EXPECT_EQ(servingEnd, 69);  // and no further than that
      }
      EXPECT_LE(12 + h.nameRoom + 1, h.servingColumn - 2);  // a blank before the label
      EXPECT_EQ(h.nameRoom == name, 12 + name + 1 <= h.servingColumn - 2);
    }
  const struct {
    int name, serving, column, nameRoom;
  } cases[] = {
      {6, 8, 45, 6},     // Orange, 1 medium
      {18, 16, 38, 18},  // Chicken brst, rstd, 1/2 breast=86 g.
      {10, 15, 39, 10},  // Peach, raw, 1 medium=150 g.
      {23, 18, 36, 21},  // Chicken drumstick, rstd, 1 drumstick=105 g.
      {25, 25, 29, 14},
  };
  for (const auto& c : cases) {
    const AnalysisHeading h = AnalysisHeadingOf(c.name, c.serving);
    EXPECT_EQ(h.servingColumn, c.column) << c.name << ", " << c.serving;
    EXPECT_EQ(h.nameRoom, c.nameRoom) << c.name << ", " << c.serving;
  }
}

class FoodAnalysisScreenTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
};

// The stated 100 kcal exceed 4 x 5 + 4 x 10 + 9 x 4 = 96, so the shares are taken of 100. Nutrient
// j is on row j + 2: vitamin C, number 9, on row 11 and vitamin E, number 22, on row 24.
TEST_F(FoodAnalysisScreenTest, RowsOfTheAnalysis) {
  const int f = AddFood(store, "Orange", "1 medium",
                        {{kCalories, 100},
                         {kProtein, 5},
                         {kCarbohydrates, 10},
                         {kFat, 4},
                         {kVitaminC, 10},
                         {kThiamin, 0.01}});
  ShowFoodAnalysis(store, con, f);
  EXPECT_EQ(RowText(screen(), 1),
            RowOf({{1, "Analysis of Orange:"}, {45, "Serving size is 1 medium"}}));
  EXPECT_EQ(AttrAt(screen(), 1, 13), 0x70);  // the name
  EXPECT_EQ(AttrAt(screen(), 1, 19), 0x07);  // ":"
  EXPECT_EQ(AttrAt(screen(), 1, 61), 0x70);  // the serving text
  EXPECT_EQ(RowText(screen(), 2),
            "Nutrient           unit         total        % of RDA");
  EXPECT_EQ(AttrAt(screen(), 2, 1), 0x70);
  EXPECT_EQ(RowText(screen(), 3),
            RowOf({{1, "Calories"}, {20, "Kcal"}, {31, "100.00"}, {46, "   5.0"}}));
  EXPECT_EQ(RowText(screen(), 4), RowOf({{1, "Protein"},
                                         {20, "gm"},
                                         {31, "  5.00"},
                                         {46, "  10.0"},
                                         {56, "  20.0 % of calories"}}));
  EXPECT_EQ(TextAt(screen(), 5, 56, 15), "  40.0 \"  \"   \"");
  EXPECT_EQ(TextAt(screen(), 6, 56, 15), "  36.0 \"  \"   \"");
  EXPECT_EQ(RowText(screen(), 11),
            RowOf({{1, "Vitamin C"}, {20, "mg"}, {31, " 10.00"}, {46, "  16.7"}}));
  EXPECT_EQ(AttrAt(screen(), 11, 1), 0x0F);  // D = 3.33: bright
  EXPECT_EQ(AttrAt(screen(), 11, 46), 0x0F);
  EXPECT_EQ(AttrAt(screen(), 11, 56), 0x07);
  EXPECT_EQ(AttrAt(screen(), 3, 1), 0x07);   // calories: D = 1
  EXPECT_EQ(AttrAt(screen(), 12, 1), 0x07);  // thiamin: D = 0.13
  EXPECT_EQ(RowText(screen(), 24).substr(0, 9), "Vitamin E");
  EXPECT_EQ(RowText(screen(), 25), "");
}

// With all amounts 0 and a thiamin goal of 0, both the calorie shares and the percentage of the
// goal would be 0 / 0. The share reads 0.0 and the percentage "--".
TEST_F(FoodAnalysisScreenTest, ALongServingTextEndsBeforeTheBoxAndAZeroFoodReadsWell) {
  store.RdaTable(kThiamin) = 0;
  const int f =
      AddFood(store, "Twenty-five characters ok", "A serving text of 25 char", {});
  ShowFoodAnalysis(store, con, f);
  ShowFoodRanks(store, con, f);
  EXPECT_EQ(RowText(screen(), 1),
            RowOf({{1, "Analysis of Twenty-five:"},
                   {29, "Serving size is A serving text of 25 char"},
                   {70, "\xC9\xCD\xCD\xCD\xCD\xBB"}}));
  EXPECT_EQ(TextAt(screen(), 2, 70, 6), "\xBARANK\xBA");
  EXPECT_EQ(RowText(screen(), 2).substr(0, 8), "Nutrient");  // the table keeps its rows
  EXPECT_EQ(TextAt(screen(), 4, 56, 6), "   0.0");
  EXPECT_EQ(TextAt(screen(), 12, 46, 6), "    --");
  EXPECT_FALSE(ShowsNonNumber(screen()));
}

// Serving texts that reached under the box: they move left and the box stays whole.
TEST_F(FoodAnalysisScreenTest, TheRankBoxStaysWholeBesideALongServingText) {
  const struct {
    const char* name;
    const char* serving;
    const char* heading;  // "Analysis of NAME:" as shown
    int servingColumn;
  } cases[] = {
      {"Chicken brst, rstd", "1/2 breast=86 g.", "Analysis of Chicken brst, rstd:", 38},
      {"Peach, raw", "1 medium=150 g.", "Analysis of Peach, raw:", 39},
      {"Chicken drumstick, rstd", "1 drumstick=105 g.",
       "Analysis of Chicken drumstick:", 36},
      {"Milk", "1 cup=245 g.", "Analysis of Milk:", 42},
      {"Milk", "1 cup", "Analysis of Milk:", 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts over with one food and fresh goals, so no case depends on the one before.
    store = Store{};
    SetTypicalGoals(store);
    const int f = AddFood(store, c.name, c.serving, {{kCalories, 100}});
    ShowFoodAnalysis(store, con, f);
    ShowFoodRanks(store, con, f);
    std::string row1 = RowOf(
        {{1, c.heading}, {c.servingColumn, std::string("Serving size is ") + c.serving}});
    // TextAt returns exactly 69 cells with their blanks, so the expected row is padded to the same
    // width.
    row1.resize(69, ' ');
    EXPECT_EQ(TextAt(screen(), 1, 1, 69), row1);
    EXPECT_EQ(TextAt(screen(), 1, 70, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(TextAt(screen(), 2, 70, 6), "\xBARANK\xBA");
    EXPECT_EQ(TextAt(screen(), 3, 70, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  }
}

TEST_F(FoodAnalysisScreenTest, RankBoxAndColumn) {
  for (int i = 1; i <= 6; ++i)
    AddFood(store, "Food", "1", {{kCalories, 100}, {18, 1.0 * i}, {kCalcium, 10}});
  // Gives food 6 no calcium; the other five stay equal in it.
  store.NutrientMatrix[6][kCalcium] = 0;
  ShowFoodAnalysis(store, con, 6);
  ShowFoodRanks(store, con, 6);
  EXPECT_EQ(TextAt(screen(), 1, 70, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(TextAt(screen(), 2, 70, 6), "\xBARANK\xBA");
  EXPECT_EQ(AttrAt(screen(), 2, 71), 0x70);
  EXPECT_EQ(TextAt(screen(), 3, 70, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(TextAt(screen(), 7, 71, 3), " --");   // saturated fat: none
  EXPECT_EQ(TextAt(screen(), 19, 71, 3), " --");  // calcium: none
  EXPECT_EQ(TextAt(screen(), 20, 71, 3), "  1");  // iron: the richest of six
  EXPECT_EQ(AttrAt(screen(), 20, 73), 0x70);
  ShowFoodAnalysis(store, con, 2);
  ShowFoodRanks(store, con, 2);
  // Foods 3 to 6 have more iron, so food 2 is fifth. Of six foods only rank 1 is highlighted, as 6
  // / 3 = 2 is already too high.
  EXPECT_EQ(TextAt(screen(), 20, 71, 3), "  5");
  EXPECT_EQ(AttrAt(screen(), 20, 73), 0x07);
  EXPECT_EQ(TextAt(screen(), 19, 71, 3), "  1");  // five foods share rank 1 in calcium
  EXPECT_EQ(AttrAt(screen(), 19, 73), 0x70);
}

}  // namespace
