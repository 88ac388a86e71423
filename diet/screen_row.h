// Writing on one screen row: text that would run past column 80 is cut there, and the
// cursor stays on the row written (the console would move it to the next row after a
// write into column 80), so TabTo and new lines work on that row as usual.
#pragma once

#include <string_view>

#include "console/console.h"

inline constexpr int kLastColumn = 80;

// Writes text at the cursor in the current attribute, at most up to column 80.
void WriteInRow(Console& con, std::string_view text);

// The start of nutrient j's row in the nutrient lists: its name, its unit at column 20,
// the amount at column 31 and its percent of the goal at column 46, each figure in a
// field of `width` with the decimals given. An estimate's amount is followed by the
// estimate's mark.
struct FigureField {
  int width, decimals;
};
void WriteNutrientFigures(Console& con, int j, std::string_view unit, double amount,
                          double goal, FigureField amountField, FigureField percentField,
                          bool estimate = false);

// The text cut so that, written from column `column`, it ends by column 80.
std::string_view FitFromColumn(std::string_view text, int column);
