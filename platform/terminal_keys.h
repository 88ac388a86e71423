// Terminal input as DOS keys: what ncurses reads (a key code, or a typed wide character)
// becomes the key code the system expects, or nothing when it has no DOS key.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keys.h"

struct TerminalInput {
  bool isKeyCode;  // true: an ncurses KEY_* code; false: a typed character
  uint32_t value;
};

std::optional<KeyCode> DecodeTerminalKey(TerminalInput input);
