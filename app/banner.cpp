/*
 * Draws a two-row bar, then lifts blocks out of it one BannerCells entry at a time, with a short
 * pause after each.
 */
#include "app/banner.h"

#include "core/banner_tables.h"

namespace {
constexpr char kBlock = static_cast<char>(0xDB);

void PutAt(Console& con, int col, int row, char ch) {
  con.GotoXY(col, row);
  con.Write(std::string_view(&ch, 1));
}
}  // namespace

void ShowBanner(Console& con) {
  con.ClearScreen();
  for (int row = 10; row <= 11; ++row)
    for (int col = 2; col <= 76; ++col)
      PutAt(con, col, row, IsBannerGap(col - 2) ? ' ' : kBlock);
  con.Delay(200);
  for (const BannerCell& cell : BannerCells) {
    const int c = cell.column + 2;
    // A cell of row 8 is drawn at 10, 9 and 8, each step blanking the row below, so rows 9 to 11
    // end empty.
    for (int r = 10; r >= cell.row; --r) {
      PutAt(con, c, r, kBlock);
      PutAt(con, c, r + 1, ' ');
    }
    con.Delay(5);
  }
}
