/*
 * Typed keys queue up in order, and Delay and Tone move a virtual clock instead of sleeping, so
 * Now is the start time plus that clock.
 */
#include "platform/scripted_backend.h"

void ScriptedBackend::Type(std::string_view text) {
  for (char c : text) keys_.push_back(static_cast<uint8_t>(c));
}

void ScriptedBackend::Show(const ScreenMemory& screen) {
  shown_ = screen;
  ++shows_;
  if (onShow) onShow(screen);
}

KeyCode ScriptedBackend::ReadKey() {
  // Runs before the empty check, so the hook can still supply the key.
  if (onKeyWait) onKeyWait(shown_);
  if (keys_.empty()) throw KeysExhausted{};
  KeyCode k = keys_.front();
  keys_.pop_front();
  return k;
}

void ScriptedBackend::Delay(int ms) {
  delays_.push_back(ms);
  elapsedMs_ += ms;
}

void ScriptedBackend::Tone(int hz, int ms) {
  tones_.push_back({hz, ms, elapsedMs_});
  elapsedMs_ += ms;
}

DateTime ScriptedBackend::Now() {
  // The set time of day plus the virtual time that has passed.
  DateTime t = start_;
  long totalHundredths = ((t.hour * 60L + t.minute) * 60L + t.second) * 100L +
                         t.hundredths + elapsedMs_ / 10;
  // Wraps at midnight while the date stays put: 23:59:59.50 plus 1000 ms reads 00:00:00.50.
  totalHundredths %= 24L * 3600L * 100L;
  t.hundredths = static_cast<int>(totalHundredths % 100);
  long secs = totalHundredths / 100;
  t.second = static_cast<int>(secs % 60);
  t.minute = static_cast<int>((secs / 60) % 60);
  t.hour = static_cast<int>(secs / 3600);
  return t;
}
