// Reading a screen back in tests: row r as text, the attribute of one cell.
#pragma once

#include <cstdint>
#include <string>

#include "core/screen_memory.h"

// Row r (1..25) as its CP437 bytes, trailing blanks removed.
std::string RowText(const ScreenMemory& screen, int row);
// Row r from column `from`, `length` characters, as CP437 bytes.
std::string TextAt(const ScreenMemory& screen, int row, int from, int length);
uint8_t AttrAt(const ScreenMemory& screen, int row, int col);
