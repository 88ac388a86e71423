/*
 * Turns letter patterns into the banner's list of filled cells and a table of the blank columns
 * between letters. Both are built before main from kWord, by walking it with the same running
 * offset: a letter's width, then one blank. A change to that step must be made in both functions,
 * or the gaps no longer match the cells.
 */
#include "core/banner_tables.h"

#include <array>
#include <string_view>

namespace {

// Each letter as seven rows of '#' (a block) and '.' (blank), all rows of one width.
struct Glyph {
  std::array<std::string_view, 7> rows;
};

constexpr Glyph kO = {
    {".######.", "##....##", "##....##", "##....##", "##....##", "##....##", ".######."}};
constexpr Glyph kP = {
    {"######.", "##...##", "##...##", "######.", "##.....", "##.....", "##....."}};
constexpr Glyph kA = {
    {"..####..", ".##..##.", "##....##", "##....##", "########", "##....##", "##....##"}};
constexpr Glyph kL = {
    {"##.....", "##.....", "##.....", "##.....", "##.....", "##.....", "#######"}};
constexpr Glyph kG = {
    {".######.", "##....##", "##......", "##..####", "##....##", "##....##", ".######."}};
constexpr Glyph kR = {
    {"#######.", "##....##", "##....##", "#######.", "##..##..", "##...##.", "##....##"}};
constexpr Glyph kI = {{"#####", ".###.", ".###.", ".###.", ".###.", ".###.", "#####"}};
constexpr Glyph kN = {
    {"##....##", "###...##", "####..##", "##.##.##", "##..####", "##...###", "##....##"}};

// The widths 8+7+8+7+8+8+8+5+8 give 67 columns, and 8 blanks between letters make 75. Another word
// or glyph width changes that total, which MakeGaps and IsBannerGap hold as 75.
constexpr std::array<const Glyph*, 9> kWord = {&kO, &kP, &kA, &kL, &kG,
                                               &kR, &kA, &kI, &kN};
constexpr int kTopRow = 3;

std::vector<BannerCell> MakeCells() {
  std::vector<BannerCell> cells;
  int offset = 0;
  for (const Glyph* g : kWord) {
    // The first row's width is used to index all seven rows, so a shorter row would be read past
    // its end.
    const int width = static_cast<int>(g->rows[0].size());
    for (int x = 0; x < width; ++x, ++offset)
      for (int y = 0; y < 7; ++y)
        if (g->rows[y][x] == '#') cells.push_back({offset, kTopRow + y});
    ++offset;  // the blank column between letters
  }
  return cells;
}

std::vector<bool> MakeGaps() {
  std::vector<bool> gaps(75, false);
  int offset = 0;
  for (const Glyph* g : kWord) {
    offset += static_cast<int>(g->rows[0].size());
    // After the O the offset is 8, the first gap; after the N it is 75, one past the table, so
    // nothing is marked there.
    if (offset < 75) gaps[offset] = true;
    ++offset;
  }
  return gaps;
}

const std::vector<bool> kGaps = MakeGaps();

}  // namespace

const std::vector<BannerCell> BannerCells = MakeCells();

bool IsBannerGap(int offset) { return offset >= 0 && offset < 75 && kGaps[offset]; }
