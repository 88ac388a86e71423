/*
 * Runs ShowBanner on a scripted backend and checks both ends of the animation. One test compares
 * the finished screen and the recorded delays with BannerCells; the other captures the first
 * screen shown, where the bar is still whole.
 */
#include "app/banner.h"

#include <gtest/gtest.h>

#include "core/banner_tables.h"
#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

TEST(Banner, BlocksRiseToSpellTheWordAndUseUpTheBar) {
  ScriptedBackend backend;
  Console con(backend);
  ShowBanner(con);
  const ScreenMemory& s = con.Screen();
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      bool isCell = false;
      // Cell columns sit two left of screen columns: a cell with column 8 belongs at screen column
      // 10.
      for (const BannerCell& c : BannerCells)
        if (c.column + 2 == col && c.row == row) isCell = true;
      SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
      EXPECT_EQ(s.At(row, col).ch, isCell ? 0xDB : ' ');
    }
  // 200 ms after the bar, then 5 ms after every cell.
  ASSERT_EQ(backend.Delays().size(), BannerCells.size() + 1);
  EXPECT_EQ(backend.Delays().front(), 200);
  EXPECT_EQ(backend.Delays().back(), 5);
}

TEST(Banner, TheBarIsDrawnFirstWithGapsBetweenLetters) {
  ScriptedBackend backend;
  Console con(backend);
  ScreenMemory first;
  bool seen = false;
  // Called for later screens too, so seen keeps them from overwriting the first.
  backend.onShow = [&](const ScreenMemory& s) {
    if (!seen) first = s;
    seen = true;
  };
  ShowBanner(con);
  ASSERT_TRUE(seen);
  const std::string bar = RowText(first, 10);
  EXPECT_EQ(RowText(first, 11), bar);
  EXPECT_EQ(RowText(first, 9), "");
  ASSERT_EQ(bar.size(), 76u);
  for (int col = 2; col <= 76; ++col) {
    SCOPED_TRACE(col);
    // Eight one-column gaps part nine letters; bar[0] is screen column 1, so the gap at column 10
    // is bar[9].
    const bool gap = col == 10 || col == 18 || col == 27 || col == 35 || col == 44 ||
                     col == 53 || col == 62 || col == 68;
    EXPECT_EQ(bar[col - 1], gap ? ' ' : '\xDB');
  }
}

}  // namespace
