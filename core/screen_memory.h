// The 80 x 25 text screen memory: code page 437 character and attribute cells, the
// cursor and its shape. Every write of the system lands here; a backend shows it.
#pragma once

#include <array>
#include <cstdint>

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { kHidden, kBlock, kNormal };

struct ScreenMemory {
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  std::array<Cell, kRows * kCols> cells{};
  int cursorRow = 1;  // 1..25
  int cursorCol = 1;  // 1..80
  uint8_t attr = 0x07;
  CursorShape cursorShape = CursorShape::kNormal;

  // Rows and columns counted from 1, as the screens are described.
  Cell& At(int row, int col) { return cells[(row - 1) * kCols + (col - 1)]; }
  const Cell& At(int row, int col) const { return cells[(row - 1) * kCols + (col - 1)]; }
};
