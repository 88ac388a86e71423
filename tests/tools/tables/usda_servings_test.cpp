#include "tools/tables/usda_servings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DefaultCase {
  const char* what;
  std::vector<UsdaMeasure> measures;
  double kcalPer100g;
  const char* serving;  // the default's text
};

// The measures of foods whose first household measure is not what a person uses, and
// of foods whose first one is.
TEST(DefaultServing, IsTheMeasureAPersonUses) {
  const DefaultCase cases[] = {
      {"pie: a piece before 1 oz and the whole pie",
       {{1, 1, "oz", 28.35},
        {2, 1, "pie (9\" dia)", 1000},
        {3, 1, "piece (1/8 of 9\" dia)", 125}},
       265,
       "1 piece=125 g."},
      {"eclair before 1 oz",
       {{1, 1, "oz", 28.35}, {2, 1, "eclair (5\" long)", 100}},
       262,
       "1 eclair (5\" long)=100 g."},
      {"wine: a glass before 1 fl oz",
       {{1, 1, "fl oz", 29.4}, {2, 1, "serving 5 fl oz", 147}},
       83,
       "1 serving 5 fl oz=147 g."},
      {"giblets: the food before 1 unit",
       {{1, 1, "unit (yield from 1 lb ready-to-cook chicken)", 23},
        {2, 1, "giblets", 75}},
       124,
       "1 giblets=75 g."},
      {"pilinuts: an ounce before a cup of 863 kcal",
       {{1, 1, "cup", 120}, {2, 1, "oz", 28.35}},
       719,
       "1 oz=28.35 g."},
      {"a breast of 1171 g is no default: 100 g",
       {{1, 1, "breast", 1171}},
       150,
       "100 g=100 g."},
      {"over 500 g goes after every smaller measure",
       {{1, 1, "roast", 1300}, {2, 1, "oz", 28.35}},
       200,
       "1 oz=28.35 g."},
      {"500 g itself may be the default", {{1, 1, "bottle", 500}}, 0, "1 bottle=500 g."},
      {"banana: medium before the other sizes and the cups",
       {{1, 1, "cup, mashed", 225},
        {2, 1, "cup, sliced", 150},
        {3, 1, "extra small (less than 6\" long)", 81},
        {4, 1, "small (6\" to 6-7/8\" long)", 101},
        {5, 1, "medium (7\" to 7-7/8\" long)", 118},
        {6, 1, "NLEA serving", 126}},
       89,
       "1 medium=118 g."},
      {"cheese: a slice before the cups",
       {{1, 1, "cup, diced", 132}, {2, 1, "oz", 28.35}, {3, 1, "slice (1 oz)", 28}},
       403,
       "1 slice (1 oz)=28 g."},
      {"meat: 3 oz, a serving, keeps its place before the steak",
       {{1, 3, "oz", 85}, {2, 1, "steak", 458}},
       170,
       "3 oz=85 g."},
      {"a piece is taken however rich",
       {{1, 1, "serving", 400}, {2, 1, "oz", 28.35}},
       250,
       "1 serving=400 g."},
      {"kohlrabi: a slice of 16 g is no piece to take before the cup",
       {{1, 1, "cup", 135}, {2, 1, "slice", 16}},
       27,
       "1 cup=135 g."},
      {"shrimp: 3 oz before one medium shrimp of 6 g",
       {{1, 1, "medium", 6}, {2, 3, "oz", 85}},
       85,
       "3 oz=85 g."},
      {"the first measure stays when it is right",
       {{1, 1, "cup", 244}, {2, 1, "fl oz", 30.5}, {3, 1, "quart", 976}},
       61,
       "1 cup=244 g."},
      {"1 oz before 100 g when nothing else is smaller",
       {{1, 1, "oz", 28.35}, {2, 1, "lb", 453.6}},
       300,
       "1 oz=28.35 g."},
      {"no measure: 100 g", {}, 100, "100 g=100 g."},
      {"an amount too long to write is not offered",
       {{1, 1.2345678901234568e+29, "cup", 1}, {2, 1, "tbsp", 15}},
       100,
       "1 tbsp=15 g."},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TableServings servings = ServingsOfMeasures(c.measures, c.kcalPer100g);
    ASSERT_LT(servings.chosen, static_cast<int>(servings.measures.size()));
    EXPECT_EQ(servings.measures[servings.chosen].Serving, c.serving);
    EXPECT_EQ(servings.measures.back().Serving, "100 g=100 g.");
    for (const TableMeasure& m : servings.measures) EXPECT_LE(m.Serving.size(), 25u);
  }
}

TEST(DefaultServing, OffersEveryMeasureOnceInOrderThen100g) {
  const TableServings servings = ServingsOfMeasures(
      {{1, 1, "cup", 244}, {2, 1, "cup", 244}, {3, 100, "g", 100}, {4, 1, "tbsp", 15}},
      60);
  const std::vector<TableMeasure> offered = {
      {"1 cup=244 g.", 244}, {"100 g=100 g.", 100}, {"1 tbsp=15 g.", 15}};
  EXPECT_EQ(servings.measures, offered);
  EXPECT_EQ(servings.chosen, 0);
  // No more than a screen holds.
  std::vector<UsdaMeasure> many;
  for (int k = 1; k <= 30; ++k) many.push_back({k, double(k), "cup", 10.0 * k});
  const TableServings capped = ServingsOfMeasures(many, 50);
  EXPECT_EQ(capped.measures.size(), static_cast<size_t>(kTableMeasureCapacity));
  EXPECT_EQ(capped.measures.back().Serving, "100 g=100 g.");
}

TEST(DefaultServing, ALibraryFoodsOwnServingComesFirstAndIsTaken) {
  const TableServings servings = ServingsAfter(
      {"1 medium=118 g.", 118},
      {{1, 1, "cup, mashed", 225}, {2, 1, "medium (7\" to 7-7/8\" long)", 118}});
  const std::vector<TableMeasure> offered = {
      {"1 medium=118 g.", 118}, {"1 cup mashed=225 g.", 225}, {"100 g=100 g.", 100}};
  EXPECT_EQ(servings.measures, offered);
  EXPECT_EQ(servings.chosen, 0);
}

}  // namespace
