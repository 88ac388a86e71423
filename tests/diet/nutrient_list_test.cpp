/*
 * Checks the table of nutrient totals that ShowNutrientList draws, with one row per nutrient, the
 * share of its goal, and the share of calories for protein, carbohydrates and fat. Each test sets
 * up foods and servings or the multivitamin, makes the call and reads fixed columns of the screen.
 * Nutrient j stands in row j + 1, below the heading.
 */
#include "diet/nutrient_list.h"

#include <gtest/gtest.h>

#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

class NutrientListTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
};

TEST_F(NutrientListTest, ListsTotalsPercentagesAndShares) {
  const int f =
      AddFood(store, "Mix", "1 cup",
              {{kCalories, 100}, {kProtein, 5}, {kCarbohydrates, 10}, {kFat, 4}});
  // Only servings are set: the call itself has to work out the totals from them.
  store.TestDiet[f] = 1;
  ShowNutrientList(store, con);
  EXPECT_EQ(RowText(screen(), 1),
            "Nutrient           unit          total        % of RDA  % of calories");
  EXPECT_EQ(AttrAt(screen(), 1, 1), 0x70);
  EXPECT_EQ(RowText(screen(), 2),
            RowOf({{1, "Calories"}, {20, "Kcal"}, {31, "  100.00"}, {46, "    5.00"}}));
  EXPECT_EQ(AttrAt(screen(), 2, 1), 0x07);
  // The last column is the energy share at 4 kcal per gram of protein or carbohydrate and 9 of
  // fat. Of 100 kcal, 5 gm of protein give 20%, 10 gm of carbohydrates 40% and 4 gm of fat 36%.
  EXPECT_EQ(RowText(screen(), 3), RowOf({{1, "Protein"},
                                         {20, "gm"},
                                         {31, "    5.00"},
                                         {46, "   10.00"},
                                         {54, "\xC4>  20.0%"}}));
  EXPECT_EQ(TextAt(screen(), 4, 54, 9), "\xC4>  40.0%");
  EXPECT_EQ(TextAt(screen(), 5, 54, 9), "\xC4>  36.0%");
  // Units are bytes of the PC character set: E6 is the micro sign and E0 is alpha.
  EXPECT_EQ(
      RowText(screen(), 15),
      RowOf({{1, "Vitamin B12"}, {20, "\xE6g"}, {31, "    0.00"}, {46, "    0.00"}}));
  EXPECT_EQ(
      RowText(screen(), 23),
      RowOf({{1, "Vitamin E"}, {20, "\xE0TE"}, {31, "    0.00"}, {46, "    0.00"}}));
  EXPECT_EQ(RowText(screen(), 24), "");
}

TEST_F(NutrientListTest, EmptyDietShowsZerosAndNoShares) {
  // The food is in the pantry but has no servings, so it must add nothing. With zero calories
  // there is nothing to take a share of, and those columns stay blank.
  AddFood(store, "Mix", "1 cup", {{kCalories, 100}, {kProtein, 5}});
  ShowNutrientList(store, con);
  for (int row = 2; row <= 23; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(TextAt(screen(), row, 31, 8), "    0.00");
    EXPECT_EQ(TextAt(screen(), row, 46, 8), "    0.00");
    EXPECT_EQ(TextAt(screen(), row, 54, 10), std::string(10, ' '));
  }
}

TEST_F(NutrientListTest, MultivitaminAloneListsThePresetWithoutShares) {
  // The preset counts without a single food: 150 mg of vitamin C against a goal of 60 is 250%. It
  // brings no calories, so protein gets no share either.
  store.TakesMultivitamin = true;
  ShowNutrientList(store, con);
  EXPECT_EQ(RowText(screen(), 10),
            RowOf({{1, "Vitamin C"}, {20, "mg"}, {31, "  150.00"}, {46, "  250.00"}}));
  EXPECT_EQ(TextAt(screen(), 9, 31, 8), " 1400.00");
  EXPECT_EQ(TextAt(screen(), 2, 31, 8), "    0.00");
  EXPECT_EQ(TextAt(screen(), 3, 54, 10), std::string(10, ' '));
}

TEST_F(NutrientListTest, ATotalAboveItsGoalAndAZeroGoal) {
  const int f = AddFood(store, "Orange", "1 medium", {{kCalories, 60}, {kVitaminC, 70}});
  store.TestDiet[f] = 3;
  store.RdaTable(kThiamin) = 0;
  ShowNutrientList(store, con);
  // Three oranges give 3 x 70 = 210 mg, and 210 / 60 is 350%: percentages are not capped at 100.
  EXPECT_EQ(TextAt(screen(), 10, 46, 8), "  350.00");
  // Thiamin's goal is zero, so dashes stand in place of a division by zero.
  EXPECT_EQ(TextAt(screen(), 11, 46, 8), "      --");
  EXPECT_FALSE(ShowsNonNumber(screen()));
}

}  // namespace
