// The goals editor: the 22 goals on one screen with a cursor row. Enter accepts a goal,
// Up, Down, PgUp and PgDn move, typing a value replaces it; a new calorie goal also
// resets the goals that follow it. Changes may then be saved as the goals file. The
// heading names the reference intakes in force, and F2 changes to the other set.
#pragma once

#include <optional>

#include "console/console.h"
#include "core/store.h"
#include "platform/keys.h"

// Screen row r shows nutrient r - 2.
inline constexpr int kFirstGoalRow = 3;
inline constexpr int kLastGoalRow = 24;

// The row edited after `key` on row: Enter, a typed character and Down go to the next
// row, Up to the row above (staying on the first), PgUp to the first row, PgDn past the
// last (the editor ends). Nothing for any other extended key: it is ignored.
std::optional<int> NextGoalRow(int row, KeyCode key);

// The largest goal that can be typed: its figure fits the list's column.
inline constexpr double kHighestGoal = 99999.99;

// A typed goal must lie in 0 to kHighestGoal; a negative goal or a larger one is refused,
// said on the bottom row, and the goal is asked again.
bool GoalInRange(double value);

// A typed goal for nutrient j, in range. 0 (also what text that is not a number gives)
// leaves the goal as it was and returns false; any other value is taken, and a
// calorie goal sets the goals that follow it (carbohydrates and fat for the 1989
// allowances, fat and saturated fat for today's intakes).
bool TakeTypedGoal(NutrientRow& goals, int j, double value, IntakeStandard standard);

void EditGoals(Store& store, Console& con);
