// Writing on one screen row: text that would run past column 80 is cut there, and the
// cursor stays on the row written (the console would move it to the next row after a
// write into column 80), so TabTo and new lines work on that row as usual.
#pragma once

#include <string_view>

#include "console/console.h"

inline constexpr int kLastColumn = 80;

// Writes text at the cursor in the current attribute, at most up to column 80.
void WriteInRow(Console& con, std::string_view text);

// The text cut so that, written from column `column`, it ends by column 80.
std::string_view FitFromColumn(std::string_view text, int column);
