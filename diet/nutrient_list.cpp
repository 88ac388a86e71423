#include "diet/nutrient_list.h"

#include <string>

#include "console/primitives.h"
#include "core/food_units.h"
#include "core/format.h"
#include "diet/screen_row.h"
#include "diet/totals.h"
#include "diet/upper_limits.h"

namespace {

constexpr char kArrow[] = "\xC4>";  // ─>
constexpr int kNoteColumn = 55;

// On today's intakes, beside a nutrient's figures: an upper limit the day passes (in
// reverse video), and that sodium is a limit.
void WriteLimitNotes(Store& store, Console& con) {
  if (!OnTodaysIntakes(store)) return;
  con.GotoXY(kNoteColumn, kSodium + 1);
  WriteInRow(con, kSodiumLimitNote);
  const std::optional<NutrientRow> limits = PersonsUpperLimits(store);
  if (!limits) return;
  for (int j = 1; j <= kNutrientCount; ++j) {
    if (!PassesUpperLimit(store.LimitTotals, *limits, j)) continue;
    con.GotoXY(kNoteColumn, j + 1);
    SetTextStyle(con, kStyleReverse);
    WriteInRow(con, UpperLimitNote(j, (*limits)[j]));
    SetTextStyle(con, kStyleNormal);
  }
}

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
    WriteNutrientFigures(con, j, NutrientUnit(store, j), totals[j], store.RdaTable(j),
                         {8, 2}, {8, 2}, store.EstimatedTotals[j]);
    con.WriteLn();
  }
  WriteLimitNotes(store, con);
  if (totals[kCalories] > 0) {
    for (int j = kProtein; j <= kFat; ++j) {
      con.GotoXY(1, j + 1);
      TabTo(con, 54);
      WriteInRow(con, kArrow + FormatReal(CalorieShare(totals, j), 6, 1) + "%");
    }
  }
}
