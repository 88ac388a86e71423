/*
 * Checks how a DOS text attribute is reduced to reverse, bright and blink, and which visibility
 * number each cursor shape gets.
 */
#include "platform/terminal_look.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  uint8_t attr;
  CellLook look;
};

TEST(TerminalLook, ShowsEveryStyleAttribute) {
  // Bit 0x80 gives blink, 0x08 bright, and any background bit in 0x70 reverse. So 0x1F, with
  // background 1 and foreground 15, is reverse and bright.
  const Case cases[] = {
      {0x07, {.reverse = false, .bright = false, .blink = false}},  // normal
      {0x70, {.reverse = true, .bright = false, .blink = false}},   // reverse
      {0x0F, {.reverse = false, .bright = true, .blink = false}},   // bright
      {0x87, {.reverse = false, .bright = false, .blink = true}},   // normal, blinking
      {0xF0, {.reverse = true, .bright = false, .blink = true}},    // reverse, blinking
      {0x8F, {.reverse = false, .bright = true, .blink = true}},    // bright, blinking
      // Attributes no style gives still look like their nearest style.
      {0x00, {.reverse = false, .bright = false, .blink = false}},
      {0x1F, {.reverse = true, .bright = true, .blink = false}},
      {0x47, {.reverse = true, .bright = false, .blink = false}},
  };
  for (const Case& c : cases) {
    // Converted to int because a uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << int{c.attr});
    EXPECT_EQ(LookOfAttribute(c.attr), c.look);
  }
}

TEST(TerminalLook, CursorShapesAsTerminalVisibility) {
  // The numbers are those curs_set takes: invisible, normal and very visible.
  EXPECT_EQ(CursorVisibility(CursorShape::kHidden), 0);
  EXPECT_EQ(CursorVisibility(CursorShape::kNormal), 1);
  EXPECT_EQ(CursorVisibility(CursorShape::kBlock), 2);
}

}  // namespace
