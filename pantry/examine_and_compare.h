// Looking at library foods without adding them: "Examine food" shows one with the food
// analysis screens, ranked against the pantry, and as a bar graph of its share of each
// goal; "3 Compare foods" shows two side by side, brightening on each row the food that
// gives more of the nutrient per calorie.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/file_picker.h"
#include "core/store.h"
#include "pantry/editor_state.h"

// The examined food stands in the slot behind the pantry, which FoodCount never counts
// (slot 151 when the pantry is full: the tables have room for it).
inline int ScratchFood(const Store& store) { return store.FoodCount + 1; }

// Run from the bar menu with a library listed: asks for the entry, shows the analysis
// with ranks and then the graph, each until a key.
void ExamineFood(Store& store, Console& con, EditorState& editor);

// The graph of the scratch food: row 1 its name and serving, row 2 the scale, rows 3..24
// one bar per nutrient. Waits for nothing.
void ShowFoodGraph(Store& store, Console& con, int food);
// Column of "Serving size is " on the graph's row 1: 45, or further left so that a long
// serving text still ends by column 79.
int GraphServingColumn(int servingLength);

// Two library foods, from one library or two, then the comparison screen.
void CompareFoods(Store& store, Console& con, FileList& files, EditorState& editor);

// The comparison of two working records (saturated fat in grams), one serving each.
void ShowComparison(Store& store, Console& con, const FoodRecord& a, const FoodRecord& b);

// serving + "-" + name in at most `width` characters. The serving text is never cut (a
// cut inside its weight would show another figure): the name gives way, by whole words
// (CutToWords).
std::string ComparisonLabel(std::string_view serving, std::string_view name, int width);
inline constexpr int kLeftLabelWidth = 32;   // ends before "COMPARISON" at column 34
inline constexpr int kRightLabelWidth = 35;  // starts after it, ends at column 79
static_assert(kLeftLabelWidth > FoodText::kCapacity &&
                  kRightLabelWidth > FoodText::kCapacity,
              "a whole serving text and its dash fit either label");

// Row 1 of the comparison: A's label from column 1, "COMPARISON", B's label ending at
// column 79, a blank at least either side of "COMPARISON". It stands at column 34 when
// both labels fit there, and moves towards the shorter label when the longer needs its
// columns; names give way, by whole words, only when the two whole labels cannot share
// the row, and then so that together they show the most.
struct ComparisonHeadingRow {
  std::string left, right;
  int comparisonColumn = 34;
};
ComparisonHeadingRow ComparisonHeading(const FoodRecord& a, const FoodRecord& b);

// 100 x amount / goal with width and decimals; "--" for a goal of 0.
std::string PercentOfGoalText(double amount, double goal, int width, int decimals);

// Which of two foods gives more of a nutrient per calorie (a food that has it without
// calories gives the most): +1 the first, -1 the second, 0 neither.
int RicherPerCalorie(double a, double caloriesA, double b, double caloriesB);
