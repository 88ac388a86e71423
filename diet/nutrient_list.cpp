/*
 * Draws the nutrient table from freshly computed totals in two passes: the rows first, then the
 * calorie shares over rows already written.
 */
#include "diet/nutrient_list.h"

#include <string>

#include "console/primitives.h"
#include "core/format.h"
#include "diet/screen_row.h"
#include "diet/totals.h"

namespace {
constexpr char kArrow[] = "\xC4>";  // ─>
}  // namespace

void ShowNutrientList(Store& store, Console& con) {
  ComputeNutrientTotals(store, store.TestDiet);
  con.ClearScreen();
  SetTextStyle(con, kStyleReverse);
  con.Write("Nutrient           unit          total        % of RDA  % of calories");
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
  const auto& totals = store.NutrientTotals;
  for (int j = 1; j <= kNutrientCount; ++j) {
    WriteNutrientFigures(con, j, totals[j], store.RdaTable(j), {8, 2}, {8, 2});
    con.WriteLn();
  }
  if (totals[kCalories] > 0) {
    for (int j = kProtein; j <= kFat; ++j) {
      // The heading takes row 1, so nutrient j stands on row j + 1: nutrient 2 is on row 3.
      con.GotoXY(1, j + 1);
      TabTo(con, 54);
      WriteInRow(con, kArrow + FormatReal(CalorieShare(totals, j), 6, 1) + "%");
    }
  }
}
