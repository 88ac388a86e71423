/*
 * Feeds the key decoder with curses key codes and typed characters and compares the result with
 * the DOS key code expected, or with none. The table covers single inputs, and the last test ties
 * the function keys to the helpers that take a key code apart.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Only for the KEY_* codes the decoder is fed with, as ncurses delivers them.
#include <curses.h>

namespace {

// Turns a result into text, so that a failed comparison shows a hexadecimal code or "no key" and
// not the raw bytes of an optional.
std::string Describe(std::optional<KeyCode> key) {
  if (!key) return "no key";
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", *key);
  return buf;
}

struct Case {
  const char* name;
  TerminalInput input;
  std::optional<KeyCode> key;
};

// The flag is needed because both kinds of input are plain numbers, and a curses code can equal
// the number of a character.
TerminalInput Code(int keyCode) {
  return {.isKeyCode = true, .value = static_cast<uint32_t>(keyCode)};
}
TerminalInput Typed(char32_t ch) { return {.isKeyCode = false, .value = ch}; }

// Extended keys carry the scan code in the high byte and zero in the low one, so Up is 0x4800;
// other keys are a single code page 437 byte, so é is 0x0082. The note, face and house glyphs have
// the codes 13, 1 and 127 there, which are also control keys, and are dropped for that reason.
const Case kCases[] = {
    {"Up", Code(KEY_UP), 0x4800},
    {"Down", Code(KEY_DOWN), 0x5000},
    {"Left", Code(KEY_LEFT), 0x4B00},
    {"Right", Code(KEY_RIGHT), 0x4D00},
    {"PgUp", Code(KEY_PPAGE), 0x4900},
    {"PgDn", Code(KEY_NPAGE), 0x5100},
    {"Home", Code(KEY_HOME), 0x4700},
    {"End", Code(KEY_END), 0x4F00},
    {"Ins", Code(KEY_IC), 0x5200},
    {"Del", Code(KEY_DC), 0x5300},
    {"keypad Home", Code(KEY_A1), 0x4700},
    {"keypad PgDn", Code(KEY_C3), 0x5100},
    {"F1", Code(KEY_F(1)), 0x3B00},
    {"F2", Code(KEY_F(2)), 0x3C00},
    {"F10", Code(KEY_F(10)), 0x4400},
    {"F11 has no DOS key here", Code(KEY_F(11)), std::nullopt},
    {"F0", Code(KEY_F(0)), std::nullopt},
    {"keypad Enter", Code(KEY_ENTER), 13},
    {"Backspace key", Code(KEY_BACKSPACE), 8},
    {"resize", Code(KEY_RESIZE), std::nullopt},
    {"mouse", Code(KEY_MOUSE), std::nullopt},
    {"letter", Typed(U'a'), 0x0061},
    {"capital", Typed(U'Z'), 0x005A},
    {"space", Typed(U' '), 0x0020},
    {"digit", Typed(U'7'), 0x0037},
    {"Enter as CR", Typed(U'\r'), 13},
    {"Enter as LF", Typed(U'\n'), 13},
    {"DEL is Backspace", Typed(U'\x7F'), 8},
    {"Ctrl-H is Backspace", Typed(U'\b'), 8},
    {"Esc", Typed(U'\x1B'), 27},
    {"Tab", Typed(U'\t'), 9},
    {"Ctrl-A", Typed(U'\x01'), 1},
    {"NUL would read as an extended key", Typed(U'\0'), std::nullopt},
    {"e acute", Typed(U'é'), 0x0082},
    {"micro sign", Typed(U'\u00B5'), 0x00E6},
    {"box line", Typed(U'─'), 0x00C4},
    {"no-break space", Typed(U'\u00A0'), 0x00FF},
    {"euro has no code", Typed(U'€'), std::nullopt},
    {"emoji has no code", Typed(U'😀'), std::nullopt},
    {"note glyph would act as Enter", Typed(U'♪'), std::nullopt},
    {"face glyph would act as Ctrl-A", Typed(U'☺'), std::nullopt},
    {"house glyph would act as Backspace", Typed(U'⌂'), std::nullopt},
};

TEST(TerminalKeys, DecodesIntoTheDosConvention) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Describe(DecodeTerminalKey(c.input)), Describe(c.key));
  }
}

TEST(TerminalKeys, FunctionKeysAreExtended) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    const auto key = DecodeTerminalKey(Code(KEY_F(n)));
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(IsExtended(*key));
    // Scan codes run on without a gap from F1: F10 is 0x3B + 9 = 0x44, as in the table.
    EXPECT_EQ(KeyScan(*key), kScanF1 + n - 1);
  }
}

}  // namespace
