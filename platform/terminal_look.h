// How a text screen attribute byte and a cursor shape look on a terminal. The terminal
// keeps the user's own colours; of the attribute only what the styles use is shown.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/screen_memory.h"

struct CellLook {
  bool reverse = false;  // any background colour: the light-grey field of 0x70
  bool bright = false;   // foreground intensity bit 3: 0x0F
  bool blink = false;    // bit 7: 0x87, 0xF0, 0x8F
  friend bool operator==(const CellLook&, const CellLook&) = default;
  friend std::ostream& operator<<(std::ostream& os, const CellLook& look) {
    return os << "{reverse " << look.reverse << ", bright " << look.bright << ", blink "
              << look.blink << "}";
  }
};

CellLook LookOfAttribute(uint8_t attr);

// The terminal cursor visibility for a shape: 0 hidden, 1 normal, 2 very visible.
int CursorVisibility(CursorShape shape);
