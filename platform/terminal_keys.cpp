#include "platform/terminal_keys.h"

#include <curses.h>

#include "platform/codepage.h"

namespace {

std::optional<KeyCode> DecodeKeyCode(uint32_t code) {
  if (code >= static_cast<uint32_t>(KEY_F(1)) && code <= static_cast<uint32_t>(KEY_F(10)))
    return ExtendedKey(static_cast<uint8_t>(kScanF1 + (code - KEY_F(1))));
  switch (code) {
    case KEY_UP:
      return ExtendedKey(kScanUp);
    case KEY_DOWN:
      return ExtendedKey(kScanDown);
    case KEY_LEFT:
      return ExtendedKey(kScanLeft);
    case KEY_RIGHT:
      return ExtendedKey(kScanRight);
    case KEY_PPAGE:
    case KEY_A3:  // keypad corners, where a terminal sends them apart
      return ExtendedKey(kScanPgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return ExtendedKey(kScanPgDn);
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:  // what some terminals send for Home and End
      return ExtendedKey(kScanHome);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return ExtendedKey(kScanEnd);
    case KEY_IC:
      return ExtendedKey(kScanIns);
    case KEY_DC:
      return ExtendedKey(kScanDel);
    case KEY_ENTER:
      return CharKey(kCharEnter);
    case KEY_BACKSPACE:
      return CharKey(kCharBackspace);
    default:
      return std::nullopt;
  }
}

std::optional<KeyCode> DecodeTypedChar(char32_t ch) {
  if (ch == '\n' || ch == '\r') return CharKey(kCharEnter);
  if (ch == 127) return CharKey(kCharBackspace);  // the usual Backspace of a terminal
  if (ch == 0) return std::nullopt;  // a character 0 would read as an extended key
  if (ch < 0x80) return CharKey(static_cast<uint8_t>(ch));
  // A glyph of the control range (♪ is 13, ⌂ is 127) would act as Enter or Backspace.
  const std::optional<uint8_t> code = UnicodeToCp437(ch);
  if (!code || *code < 0x20 || *code == 0x7F) return std::nullopt;
  return CharKey(*code);
}

}  // namespace

std::optional<KeyCode> DecodeTerminalKey(TerminalInput input) {
  return input.isKeyCode ? DecodeKeyCode(input.value) : DecodeTypedChar(input.value);
}
