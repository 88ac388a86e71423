#include "diet/screen_row.h"

#include <algorithm>

std::string_view FitFromColumn(std::string_view text, int column) {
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
