// The cells of the start-up banner: the word OPALGRAIN in block letters seven rows high
// across screen columns 2..76, one blank column between letters. Cells are listed column
// by column from the left and, within a column, from the top row down.
#pragma once

#include <vector>

struct BannerCell {
  int column;  // offset 0..74; the screen column is the offset + 2
  int row;     // screen row 3..9
};

extern const std::vector<BannerCell> BannerCells;

// True for the offsets (0..74) of the blank columns between letters.
bool IsBannerGap(int offset);
