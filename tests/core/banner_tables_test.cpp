/*
 * Checks the banner's cell table for bounds and order, and against IsBannerGap, so that the two
 * descriptions of the letter columns cannot drift apart.
 */
#include "core/banner_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BannerTables, CellsLieInTheBannerAreaInColumnOrder) {
  ASSERT_FALSE(BannerCells.empty());
  for (size_t k = 0; k < BannerCells.size(); ++k) {
    const BannerCell& c = BannerCells[k];
    SCOPED_TRACE(k);
    EXPECT_GE(c.column, 0);
    EXPECT_LE(c.column, 74);
    EXPECT_GE(c.row, 3);
    EXPECT_LE(c.row, 9);
    if (k > 0) {
      const BannerCell& p = BannerCells[k - 1];
      // Strictly rising by column, then row, which also rules out duplicate cells.
      EXPECT_TRUE(p.column < c.column || (p.column == c.column && p.row < c.row));
    }
  }
  EXPECT_EQ(BannerCells.front().column, 0);
  EXPECT_EQ(BannerCells.back().column, 74);
}

TEST(BannerTables, EveryLetterColumnHasACellAndGapsHaveNone) {
  std::set<int> columns;
  // The set folds the cells of a column into one entry, so count is 1 for a used column and 0 for
  // a gap.
  for (const BannerCell& c : BannerCells) columns.insert(c.column);
  int gaps = 0;
  for (int offset = 0; offset <= 74; ++offset) {
    SCOPED_TRACE(offset);
    if (IsBannerGap(offset)) {
      ++gaps;
      EXPECT_EQ(columns.count(offset), 0u);
    } else {
      EXPECT_EQ(columns.count(offset), 1u);
    }
  }
  EXPECT_EQ(gaps, 8);  // between the nine letters of OPALGRAIN
}

}  // namespace
