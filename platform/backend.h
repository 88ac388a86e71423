// The machine below the console: a screen to show, a keyboard, a clock, a speaker.
// The terminal backend drives a real terminal; the scripted backend serves tests.
#pragma once

#include <cstdint>

#include "core/screen_memory.h"
#include "platform/keys.h"

struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Makes the terminal show the screen memory; only changed cells need be sent.
  virtual void Show(const ScreenMemory& screen) = 0;
  // Waits for a key and takes it.
  virtual KeyCode ReadKey() = 0;
  // True when a key is waiting; does not take it.
  virtual bool KeyWaiting() = 0;
  // Waits ms milliseconds; keys typed meanwhile stay waiting.
  virtual void Delay(int ms) = 0;
  // A tone of hz for ms milliseconds (the terminal bell, then the wait).
  virtual void Tone(int hz, int ms) = 0;
  // The console bell (character 7 written to the console).
  virtual void Bell() = 0;
  virtual DateTime Now() = 0;
  // A seed for the random generator, taken from the clock.
  virtual uint64_t ClockSeed() = 0;
  // The BIOS video mode: 7 for a monochrome adapter, 3 for colour.
  virtual int VideoMode() { return 3; }
};
