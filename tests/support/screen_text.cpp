/*
 * Reads characters and attributes cell by cell from a ScreenMemory, counting columns from 1.
 */
#include "tests/support/screen_text.h"

std::string RowText(const ScreenMemory& screen, int row) {
  std::string text = TextAt(screen, row, 1, ScreenMemory::kCols);
  // On a blank row npos + 1 wraps to 0, which erases everything.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TextAt(const ScreenMemory& screen, int row, int from, int length) {
  std::string text;
  for (int c = from; c < from + length && c <= ScreenMemory::kCols; ++c)
    text.push_back(static_cast<char>(screen.At(row, c).ch));
  return text;
}

uint8_t AttrAt(const ScreenMemory& screen, int row, int col) {
  return screen.At(row, col).attr;
}
