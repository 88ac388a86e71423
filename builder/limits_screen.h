// The allowable servings screen: every pantry food with the number of servings the
// builder may add to it, twenty to a page, a highlight to move and new limits to type.
// A limit of 0 takes the food out of the programme.
#pragma once

#include <string>

#include "builder/tableau.h"
#include "console/console.h"
#include "core/store.h"

inline constexpr int kLimitsPageRows = 20;
inline constexpr double kLimitCeiling = 100;  // a limit must stay below it

// Foods Top..Bottom of the page whose last food is asked to be `bottom`: Bottom is at
// least 20 and at most N; Top = Bottom - 19, at least 1 (Top > Bottom: no food).
struct LimitsPage {
  int top = 1;
  int bottom = 0;
};
LimitsPage PageBounds(int bottom, int n);

// "Allowable servings of <name> at <serving> each:", cut to 79 characters so that the
// line never wraps into the next food's row.
std::string FoodLimitLine(const Store& store, int i);

// The column where a limit's text starts: 75 for the width of 5, further left for a
// wider value, so that it always ends in column 79.
int LimitColumn(const std::string& text);

// Returns when the user types Q or q; that key is left waiting.
void EditFoodLimits(DietTableau& t, Store& store, Console& con);
