// The text console: DOS-style writing at a cursor into the screen memory, the keyboard
// with its buffer, line input, delays, tones, the clock and the random generator. It
// shows the screen through the backend whenever the program waits.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/screen_memory.h"
#include "platform/backend.h"
#include "platform/random.h"

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}

  ScreenMemory& Screen() { return screen_; }
  const ScreenMemory& Screen() const { return screen_; }
  Backend& Machine() { return backend_; }

  // Segment of the text screen memory: 0xB000 on a monochrome adapter, else 0xB800.
  uint16_t VideoSegment = 0xB800;

  // Writing, as the DOS console does it: text goes at the cursor in the current
  // attribute and wraps after column 80; a line end on row 25 scrolls the screen up,
  // while a write into the very last cell leaves the cursor there. Character 7
  // sounds the bell, 13 returns to column 1, 10 moves down a row, 8 moves back.
  void SetAttribute(uint8_t attr) { screen_.attr = attr; }
  uint8_t Attribute() const { return screen_.attr; }
  void ClearScreen();
  void GotoXY(int col, int row);
  int WhereX() const { return screen_.cursorCol; }
  int WhereY() const { return screen_.cursorRow; }
  void ClearToEndOfLine();
  void Write(std::string_view text);
  void WriteLn(std::string_view text = {});
  void SetCursorShape(CursorShape shape) { screen_.cursorShape = shape; }

  // The keyboard. ReadKeyCode waits for a key and takes all of it as one value: the
  // character in the low byte, and for an extended key (character 0) its scan code in
  // the high byte. Keys are only ever taken whole, so no half of an extended key is
  // left for the next read to take as a character. PeekKey waits and leaves the key in
  // the buffer.
  KeyCode ReadKeyCode();
  bool KeyPressed();
  KeyCode PeekKey();
  // A typed line: characters echoed, Backspace edits, Enter ends; at most maxLength
  // characters are kept. The cursor ends at the start of the next row.
  std::string ReadLine(int maxLength);
  // As ReadLine, but Esc gives the line up: nothing is returned, the text typed and the
  // cursor are left as they are.
  std::optional<std::string> ReadLineOrEscape(int maxLength);

  // Time and sound. Each shows the screen first, because the program then waits.
  void Delay(int ms);
  // Waits ms milliseconds or until a key is pressed: that key and every key typed before
  // it are taken, so that none acts afterwards.
  void DelayUntilKey(int ms);
  void Tone(int hz, int ms);
  void Bell();
  DateTime Now() { return backend_.Now(); }
  Random& Rand() { return random_; }
  void Randomize() { random_.Seed(backend_.ClockSeed()); }

  // Sends the screen memory to the backend.
  void Show() { backend_.Show(screen_); }

 private:
  void PutChar(uint8_t ch);
  void LineFeed();
  void ScrollUp();
  KeyCode NextKey();  // from the buffer, else from the backend
  std::optional<std::string> ReadTypedLine(int maxLength, bool escapeEnds);

  Backend& backend_;
  ScreenMemory screen_{};
  std::deque<KeyCode> buffer_;
  Random random_;
};
