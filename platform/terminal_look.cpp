/*
 * Plain mappings from attribute bits and cursor shape: 0x1F, for instance, comes out reverse and
 * bright, but not blinking.
 */
#include "platform/terminal_look.h"

CellLook LookOfAttribute(uint8_t attr) {
  return CellLook{.reverse = (attr & 0x70) != 0,
                  .bright = (attr & 0x08) != 0,
                  .blink = (attr & 0x80) != 0};
}

int CursorVisibility(CursorShape shape) {
  switch (shape) {
    case CursorShape::kHidden:
      return 0;
    case CursorShape::kBlock:
      return 2;
    case CursorShape::kNormal:
      break;
  }
  return 1;
}
