// One food's analysis: what a serving supplies of each nutrient against the goals, the
// shares of its calories, a highlight on nutrients it is a dense source of, and the RANK
// column placing it among the pantry foods by amount per calorie.
#pragma once

#include "console/console.h"
#include "core/store.h"

// The calorie base K: the greater of the stated calories and 4 x protein + 4 x
// carbohydrates + 9 x fat, so that the three shares never add up to more than 100%.
double CalorieBase(const NutrientRow& food);
// The share of K from nutrient j (2, 3 or 4) in percent; 0 when K is 0.
double FoodCalorieShare(const NutrientRow& food, int j);

// D(j) = (a(j) / a(1)) / g(j) x g(1) > 2: the food gives more than twice the share of the
// goal of j per calorie that the calorie goal asks for. A food that has the nutrient but
// no calories, or a nutrient whose goal is 0, has no quotient and counts as dense; a
// food without the nutrient, or goals without calories, never does.
bool IsDenseSource(const NutrientRow& food, const NutrientRow& goals, int j);

// 1 + the number of pantry foods 1..FoodCount strictly richer in nutrient j per calorie
// than the food (see source_strength.h for foods without calories). Equal foods share a
// rank; the food never counts against itself.
int FoodRank(const Store& store, int food, int j);
// Ranks below the integer nearest to FoodCount / 3 are highlighted.
bool RankInTopThird(int rank, int foodCount);

// Row 1, "Analysis of NAME:" and "Serving size is TEXT", beside the RANK box (columns
// 70..75, rows 1..3), which is always drawn whole. The serving text is never cut: it
// starts "Serving size is " at column 45 when it ends there before the box, and further
// left, so that it ends at column 69, when it does not. The name then gives way by whole
// words if it would reach the label (one blank between them).
struct AnalysisHeading {
  int servingColumn = 45;
  int nameRoom = 0;  // characters of the name shown
};
AnalysisHeading AnalysisHeadingOf(int nameLength, int servingLength);

// Clears the screen and draws rows 1..24 for food (1..FoodCount + 1); waits for nothing.
void ShowFoodAnalysis(Store& store, Console& con, int food);
// Draws the RANK box and column over the analysis; waits for nothing.
void ShowFoodRanks(Store& store, Console& con, int food);
