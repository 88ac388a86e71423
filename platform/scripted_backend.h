// A backend for tests: keys come from a list, delays advance a virtual clock, tones and
// bells are recorded, and the screen is kept for reading back. Nothing sleeps.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/backend.h"

// Thrown when the code under test waits for a key and the script has none left.
struct KeysExhausted {};

struct ToneEvent {
  int hz;
  int ms;
  long atMs;  // virtual time at which it started
};

class ScriptedBackend : public Backend {
 public:
  // Typed text: every character a key; "\r" is Enter.
  void Type(std::string_view text);
  void Key(KeyCode key) { keys_.push_back(key); }
  void Extended(uint8_t scan) { keys_.push_back(ExtendedKey(scan)); }
  void Enter() { keys_.push_back(13); }
  size_t KeysLeft() const { return keys_.size(); }

  void SetNow(const DateTime& now) { start_ = now; }
  void SetSeed(uint64_t seed) { seed_ = seed; }
  void SetVideoMode(int mode) { videoMode_ = mode; }

  void Show(const ScreenMemory& screen) override;
  KeyCode ReadKey() override;
  bool KeyWaiting() override { return !keys_.empty(); }
  void Delay(int ms) override;
  void Tone(int hz, int ms) override;
  void Bell() override { ++bells_; }
  DateTime Now() override;
  uint64_t ClockSeed() override { return seed_; }
  int VideoMode() override { return videoMode_; }

  // Called with every screen shown, for tests that look at what was seen mid-way.
  std::function<void(const ScreenMemory&)> onShow;
  // Called with the screen last shown each time the code waits for a key.
  std::function<void(const ScreenMemory&)> onKeyWait;

  // What the test looks at.
  const ScreenMemory& Shown() const { return shown_; }
  int ShowCount() const { return shows_; }
  const std::vector<int>& Delays() const { return delays_; }
  const std::vector<ToneEvent>& Tones() const { return tones_; }
  int Bells() const { return bells_; }
  long ElapsedMs() const { return elapsedMs_; }

 private:
  std::deque<KeyCode> keys_;
  DateTime start_{2026, 12, 22, 9, 30, 0, 0};
  uint64_t seed_ = 12345;
  int videoMode_ = 3;
  long elapsedMs_ = 0;
  ScreenMemory shown_{};
  int shows_ = 0;
  std::vector<int> delays_;
  std::vector<ToneEvent> tones_;
  int bells_ = 0;
};
