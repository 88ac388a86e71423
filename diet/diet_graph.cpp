/*
 * Turns nutrient totals into bars: ShowDietGraph writes the percent scale, then passes each total
 * and goal from the store to DietGraphBar, which settles length and ending without touching the
 * screen.
 */
#include "diet/diet_graph.h"

#include <cmath>

#include "console/primitives.h"
#include "core/format.h"
#include "diet/screen_row.h"

namespace {
constexpr char kFullBlock = '\xDB';
constexpr char kHalfBlock[] = "\xDD";   // left half
constexpr int kBlocksDrawnInFull = 60;  // 120% of the goal
// 57 blocks and the word PLUS fill 61 cells, as many as 60 blocks and a half block.
constexpr int kBlocksBeforePlus = 57;
}  // namespace

GraphBar DietGraphBar(double total, double goal) {
  GraphBar bar;
  if (goal == 0) {
    if (total > 0) bar = {kBlocksBeforePlus, "PLUS"};
    return bar;
  }
  const double scaled = 50 * (total / goal);
  // Rounded as a double first: a huge ratio must not overflow the block count.
  const double n = std::floor(scaled + 0.5);
  // A total of 50.8 against 100 gives 25.4, so 25 blocks and a half; 25.5 rounds up to 26 and gets
  // none.
  if (scaled - n > 0.25) bar.tail = kHalfBlock;
  if (n > kBlocksDrawnInFull) return {kBlocksBeforePlus, "PLUS"};
  bar.blocks = n > 0 ? static_cast<int>(n) : 0;
  return bar;
}

void ShowDietGraph(Store& store, Console& con) {
  con.ClearScreen();
  SetTextStyle(con, kStyleReverse);
  con.Write("Nutrient         %");
  for (int k = 0; k <= 10; ++k) con.Write(FormatInt(10 * k) + "   ");
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
  for (int j = 1; j <= kNutrientCount; ++j) {
    WriteInRow(con, NutrientNames[j]);
    TabTo(con, 19);
    const GraphBar bar = DietGraphBar(store.NutrientTotals[j], store.RdaTable(j));
    WriteInRow(con, std::string(bar.blocks, kFullBlock) + bar.tail);
    con.WriteLn();
  }
}
