// The serving of a USDA table food that goes into the pantry or into a new food: its
// household measures and 100 g, one a line with their calories, the default marked;
// Enter takes the default, a number another, Esc none.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"
#include "core/store.h"
#include "records/food_table.h"

// Row of measure m (0-based): rows 4 on, one a line.
inline constexpr int kServingsFirstRow = 4;
inline constexpr int kServingsPromptRow = 24;

// The line of measure m: its number (from 1), the serving text, its calories.
std::string ServingLine(const TableFood& food, int m);

// The food at the serving chosen (AtMeasure), or nothing when Esc leaves the choice. A
// food with fewer than two measures is taken as it is, without asking.
std::optional<TableFood> ChooseServing(Store& store, Console& con, const TableFood& food);
