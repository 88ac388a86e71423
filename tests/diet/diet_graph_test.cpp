/*
 * Checks the bar graph that sets a diet's totals against its goals, first the arithmetic of one
 * bar, then the drawn screen. The parameterized cases compare the block count and tail from
 * DietGraphBar. The screen tests fill goals and NutrientTotals in the store before ShowDietGraph
 * runs, then read the rows back from the console.
 */
#include "diet/diet_graph.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

const std::string kHalf = "\xDD";

struct BarCase {
  double total, goal;
  GraphBar bar;
};

std::ostream& operator<<(std::ostream& os, const BarCase& c) {
  return os << c.total << " of " << c.goal << " -> " << c.bar.blocks << " blocks + '"
            << c.bar.tail << "'";
}

class GraphBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(GraphBarTest, LengthAndTail) {
  const BarCase& c = GetParam();
  EXPECT_EQ(DietGraphBar(c.total, c.goal), c.bar);
}

// With r = total / goal, a bar has 50r blocks, so one block stands for 2%. The count rounds to the
// nearest block, and a remainder above 0.25 but below 0.5 adds the half block. A rounded count
// above 60 becomes 57 blocks and PLUS, 61 cells together.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GraphBarTest,
    ::testing::Values(BarCase{0, 100, {0, ""}},          // no bar
                      BarCase{0.8, 100, {0, kHalf}},     // 50r = 0.4: a half block only
                      BarCase{0.5, 100, {0, ""}},        // 0.25 is not above 0.25
                      BarCase{1, 100, {1, ""}},          // 0.5 rounds up to a block
                      BarCase{20.6, 100, {10, kHalf}},   // 10.3
                      BarCase{21.2, 100, {11, ""}},      // 10.6
                      BarCase{20.4, 100, {10, ""}},      // 10.2
                      BarCase{60, 60, {50, ""}},         // 100% reaches the "100" label
                      BarCase{120, 100, {60, ""}},       // 120% is drawn in full
                      BarCase{120.8, 100, {60, kHalf}},  // 60.4
                      BarCase{121, 100, {57, "PLUS"}},   // 60.5 rounds to 61
                      BarCase{122, 100, {57, "PLUS"}},   // 61
                      BarCase{1e30, 1, {57, "PLUS"}},    // far beyond any block count
                      BarCase{0, 0, {0, ""}},            // no goal, nothing eaten
                      BarCase{5, 0, {57, "PLUS"}}));     // no goal, something eaten

class DietGraphTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override { SetTypicalGoals(store); }
};

TEST_F(DietGraphTest, ScaleRowAndBars) {
  store.NutrientTotals[kCalories] = 2000;  // 100%
  // 50 x 61 / 50 = 61 blocks is one more than is drawn in full, so PLUS starts at column 19 + 57 =
  // 76.
  store.NutrientTotals[kProtein] = 61;     // 122%
  store.NutrientTotals[kVitaminC] = 0.48;  // 0.8%
  // Nothing eaten against a goal of 0 would be 0 / 0; the row must show its label alone.
  store.RdaTable(kThiamin) = 0;
  store.NutrientTotals[kThiamin] = 0;
  ShowDietGraph(store, con);
  EXPECT_EQ(RowText(screen(), 1),
            "Nutrient         %0   10   20   30   40   50   60   70   80   90   100");
  EXPECT_EQ(AttrAt(screen(), 1, 19), 0x70);
  EXPECT_EQ(TextAt(screen(), 1, 68, 3), "100");
  EXPECT_EQ(RowText(screen(), 2),
            "Calories" + std::string(10, ' ') + std::string(50, '\xDB'));
  EXPECT_EQ(TextAt(screen(), 2, 68, 2), "\xDB ");  // the bar ends under the "100" label
  EXPECT_EQ(RowText(screen(), 3),
            "Protein" + std::string(11, ' ') + std::string(57, '\xDB') + "PLUS");
  EXPECT_EQ(TextAt(screen(), 3, 76, 4), "PLUS");
  EXPECT_EQ(RowText(screen(), 10), "Vitamin C" + std::string(9, ' ') + kHalf);
  EXPECT_EQ(RowText(screen(), 11), "Thiamin");
  EXPECT_EQ(RowText(screen(), 23), "Vitamin E");
  EXPECT_EQ(RowText(screen(), 24), "");
}

// 12 of 60 gives 10 blocks; a graph that added up TestDiet itself would draw 50.
TEST_F(DietGraphTest, DrawsTheTotalsAsTheyStandWithoutRecomputing) {
  const int f = AddFood(store, "Orange", "1 medium", {{kCalories, 60}, {kVitaminC, 60}});
  store.TestDiet[f] = 1;                 // would give 100% of vitamin C
  store.NutrientTotals[kVitaminC] = 12;  // the totals last computed: 20%
  ShowDietGraph(store, con);
  EXPECT_EQ(RowText(screen(), 10),
            "Vitamin C" + std::string(9, ' ') + std::string(10, '\xDB'));
  EXPECT_EQ(store.NutrientTotals[kVitaminC], 12);
}

}  // namespace
