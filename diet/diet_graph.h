// "Graph diet": one bar per nutrient, its length the total as a share of the goal, one
// full block for each 2% and a half block for a remainder, drawn up to 120%.
#pragma once

#include <string>

#include "console/console.h"
#include "core/store.h"

struct GraphBar {
  int blocks = 0;    // full blocks
  std::string tail;  // "", a half block, or "PLUS" for a bar beyond 120%
  friend bool operator==(const GraphBar&, const GraphBar&) = default;
};

// The bar for a total and its goal: n = 50 x total / goal rounded (a half up); a half
// block when 50 x total / goal lies more than 0.25 above n; beyond 60 blocks, 57 and
// "PLUS". A goal of 0 has no ratio: a total above it is beyond any scale ("PLUS"),
// nothing at all draws no bar.
GraphBar DietGraphBar(double total, double goal);

// Draws rows 1..23 from the totals as they stand; waits for nothing.
void ShowDietGraph(Store& store, Console& con);
