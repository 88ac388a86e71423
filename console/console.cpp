#include "console/console.h"

#include <algorithm>

void Console::ClearScreen() {
  for (Cell& c : screen_.cells) c = Cell{' ', screen_.attr};
  screen_.cursorRow = 1;
  screen_.cursorCol = 1;
}

void Console::GotoXY(int col, int row) {
  screen_.cursorCol = std::clamp(col, 1, ScreenMemory::kCols);
  screen_.cursorRow = std::clamp(row, 1, ScreenMemory::kRows);
}

void Console::ClearToEndOfLine() {
  for (int c = screen_.cursorCol; c <= ScreenMemory::kCols; ++c)
    screen_.At(screen_.cursorRow, c) = Cell{' ', screen_.attr};
}

void Console::ScrollUp() {
  auto& cells = screen_.cells;
  std::copy(cells.begin() + ScreenMemory::kCols, cells.end(), cells.begin());
  std::fill(cells.end() - ScreenMemory::kCols, cells.end(), Cell{' ', screen_.attr});
}

void Console::LineFeed() {
  if (screen_.cursorRow < ScreenMemory::kRows) {
    ++screen_.cursorRow;
  } else {
    ScrollUp();
  }
}

void Console::PutChar(uint8_t ch) {
  switch (ch) {
    case 7:
      Bell();
      return;
    case 8:
      if (screen_.cursorCol > 1) --screen_.cursorCol;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      screen_.cursorCol = 1;
      return;
    default:
      break;
  }
  screen_.At(screen_.cursorRow, screen_.cursorCol) = Cell{ch, screen_.attr};
  if (screen_.cursorCol < ScreenMemory::kCols) {
    ++screen_.cursorCol;
  } else if (screen_.cursorRow < ScreenMemory::kRows) {
    screen_.cursorCol = 1;
    ++screen_.cursorRow;
  }
  // The last cell of the screen does not scroll it: a prompt that reaches the corner
  // must not push the whole screen up a row.
}

void Console::Write(std::string_view text) {
  for (char c : text) PutChar(static_cast<uint8_t>(c));
}

void Console::WriteLn(std::string_view text) {
  Write(text);
  screen_.cursorCol = 1;
  LineFeed();
}

KeyCode Console::NextKey() {
  if (!buffer_.empty()) {
    KeyCode k = buffer_.front();
    buffer_.pop_front();
    return k;
  }
  Show();
  return backend_.ReadKey();
}

KeyCode Console::ReadKeyCode() { return NextKey(); }

bool Console::KeyPressed() { return !buffer_.empty() || backend_.KeyWaiting(); }

KeyCode Console::PeekKey() {
  if (buffer_.empty()) {
    Show();
    buffer_.push_back(backend_.ReadKey());
  }
  return buffer_.front();
}

std::string Console::ReadLine(int maxLength) {
  return ReadTypedLine(maxLength, false).value_or("");
}

std::optional<std::string> Console::ReadLineOrEscape(int maxLength) {
  return ReadTypedLine(maxLength, true);
}

std::optional<std::string> Console::ReadTypedLine(int maxLength, bool escapeEnds) {
  std::string line;
  for (;;) {
    const KeyCode key = ReadKeyCode();
    if (IsExtended(key)) continue;  // extended keys do not edit the line
    const uint8_t ch = KeyChar(key);
    const char c = static_cast<char>(ch);
    if (ch == kCharEnter) break;
    // The cursor stays where it is: a line on the bottom row must not scroll the screen.
    if (ch == kCharEsc && escapeEnds) return std::nullopt;
    if (ch == kCharBackspace || ch == 127) {
      if (!line.empty()) {
        line.pop_back();
        PutChar(8);
        screen_.At(screen_.cursorRow, screen_.cursorCol) = Cell{' ', screen_.attr};
      }
      continue;
    }
    if (ch < 32 || static_cast<int>(line.size()) >= maxLength) {
      Bell();
      continue;
    }
    line.push_back(c);
    PutChar(ch);
  }
  WriteLn();
  return line;
}

void Console::Delay(int ms) {
  Show();
  backend_.Delay(ms);
}

void Console::DelayUntilKey(int ms) {
  Show();
  constexpr int kStepMs = 50;  // how soon a key typed during the wait ends it
  for (int waited = 0; waited < ms; waited += kStepMs) {
    if (KeyPressed()) {
      buffer_.clear();
      while (backend_.KeyWaiting()) backend_.ReadKey();
      return;
    }
    backend_.Delay(std::min(kStepMs, ms - waited));
  }
}

void Console::Tone(int hz, int ms) {
  Show();
  backend_.Tone(hz, ms);
}

void Console::Bell() { backend_.Bell(); }
