// The terminal backend: shows the screen memory on a Unix terminal through ncursesw,
// reads keys in the DOS convention, and gives the user's terminal back as it found it
// on every way out, signals and crashes included. One may be active at a time.
#pragma once

#include <cstdio>
#include <deque>

#include "platform/backend.h"

struct screen;  // ncurses' SCREEN, kept out of every file that includes this one

class TerminalBackend : public Backend {
 public:
  // The controlling terminal: standard input and output, the type from $TERM. Throws
  // std::runtime_error when either is not a terminal.
  TerminalBackend();
  // A terminal of the given type (null: $TERM) on the given streams; used to measure
  // what is sent. Throws std::runtime_error when the type is unknown.
  TerminalBackend(std::FILE* in, std::FILE* out, const char* termType);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Gives the terminal back: modes, cursor, the screen the user had. Calling it again
  // does nothing. After it only Now and ClockSeed may be used.
  void Restore();

  void Show(const ScreenMemory& screen) override;
  KeyCode ReadKey() override;
  bool KeyWaiting() override;
  void Delay(int ms) override;
  void Tone(int hz, int ms) override;
  void Bell() override;
  DateTime Now() override;
  uint64_t ClockSeed() override;

 private:
  // Reads one input event, waiting up to timeoutMs (-1: until one comes); a key goes
  // into the queue. False when nothing came.
  bool Poll(int timeoutMs);
  void OnResize();
  void DrawNotice();
  void Paint(const ScreenMemory& screen);

  std::FILE* in_;
  std::FILE* out_;
  screen* term_ = nullptr;
  bool active_ = false;
  bool tooSmall_ = false;
  ScreenMemory shown_{};  // the screen last given to Show
  bool painted_ = false;  // whether the terminal holds shown_ exactly
  int visibility_ = -1;   // the cursor visibility last set
  std::deque<KeyCode> queue_;
};
