/*
 * Cuts text to the room left on the current row and puts the cursor back if the write moved it
 * down. The nutrient rows are built from such writes, with a tab to a fixed column before each
 * later field.
 */
#include "diet/screen_row.h"

#include <algorithm>

#include "console/primitives.h"
#include "core/format.h"
#include "core/nutrients.h"
#include "diet/totals.h"

std::string_view FitFromColumn(std::string_view text, int column) {
  // Column 80 leaves room for 1 character and column 81 for none. Without the max, a column
  // further right would give a negative number, which becomes huge as a size_t.
  const int room = std::max(kLastColumn - column + 1, 0);
  return text.substr(0, std::min<size_t>(text.size(), room));
}

void WriteInRow(Console& con, std::string_view text) {
  const int row = con.WhereY();
  const std::string_view fitted = FitFromColumn(text, con.WhereX());
  con.Write(fitted);
  // A write into column 80 leaves the cursor at the start of the next row.
  if (!fitted.empty() && con.WhereY() != row) con.GotoXY(kLastColumn, row);
}

void WriteNutrientFigures(Console& con, int j, double amount, double goal,
                          FigureField amountField, FigureField percentField) {
  WriteInRow(con, NutrientNames[j]);
  TabTo(con, 20);
  WriteInRow(con, NutrientUnits[j]);
  TabTo(con, 31);
  WriteInRow(con, FormatReal(amount, amountField.width, amountField.decimals));
  TabTo(con, 46);
  WriteInRow(con, FormatReal(PercentOfGoal(amount, goal), percentField.width,
                             percentField.decimals));
}
