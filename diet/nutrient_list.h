// The "List nutrs" screen: the test diet's totals beside the goals, with the shares of
// calories from protein, carbohydrates and fat.
#pragma once

#include "console/console.h"
#include "core/store.h"

// Recomputes the totals of the test diet and draws rows 1..23; waits for nothing (the
// caller's menu bar goes on rows 24 and 25).
void ShowNutrientList(Store& store, Console& con);
