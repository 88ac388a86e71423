// What the terminal backend sends: the bytes ncurses writes for a whole new 80 x 25
// screen, against those for one changed cell, and the time each Show takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/screen_memory.h"
#include "platform/terminal_backend.h"

namespace {

// A terminal that writes into a scratch file, so that what it sends can be counted.
class CountedTerminal {
 public:
  CountedTerminal() {
    // Not a real terminal: give it the size of the text screen.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    in_ = std::tmpfile();
    out_ = std::tmpfile();
    term_ = new TerminalBackend(in_, out_, "xterm-256color");
    Sent();  // what starting up sent is not counted
  }
  ~CountedTerminal() {
    delete term_;
    std::fclose(in_);
    std::fclose(out_);
  }
  TerminalBackend& Term() { return *term_; }

  // Bytes sent since the last call. ncurses writes to the file descriptor itself, past
  // the stream's idea of its position, so the descriptor's offset is read, then rewound
  // to keep the file small.
  long Sent() {
    const long sent = static_cast<long>(lseek(fileno(out_), 0, SEEK_CUR));
    lseek(fileno(out_), 0, SEEK_SET);
    return sent;
  }

 private:
  std::FILE* in_;
  std::FILE* out_;
  TerminalBackend* term_;
};

// A busy screen: text in the styles the system uses between two rules. Screens of
// different seeds differ in nearly every cell and share no shifted lines, so ncurses
// cannot scroll one into the other.
ScreenMemory BusyScreen(uint32_t seed) {
  ScreenMemory s;
  constexpr uint8_t kAttrs[] = {0x07, 0x70, 0x0F, 0x07, 0x87, 0x07};
  uint32_t mix = seed * 2654435761u + 1;
  for (int row = 1; row <= ScreenMemory::kRows; ++row) {
    const uint8_t attr = kAttrs[(row + seed) % 6];
    for (int col = 1; col <= ScreenMemory::kCols; ++col) {
      mix = mix * 1664525u + 1013904223u;
      Cell& c = s.At(row, col);
      if (row == 1 || row == ScreenMemory::kRows) {
        c.ch = seed % 2 == 0 ? 0xCD : 0xC4;  // ═ or ─
      } else {
        c.ch = static_cast<uint8_t>('A' + (mix >> 16) % 26);
      }
      c.attr = attr;
    }
  }
  s.cursorRow = 25;
  s.cursorCol = 1;
  return s;
}

void BM_ShowWholeNewScreen(benchmark::State& state) {
  CountedTerminal t;
  const ScreenMemory screens[2] = {BusyScreen(0), BusyScreen(1)};
  t.Term().Show(screens[1]);
  state.counters["first_show_bytes"] = static_cast<double>(t.Sent());
  long bytes = 0;
  int next = 0;
  for (auto _ : state) {
    t.Term().Show(screens[next]);
    next = 1 - next;
    bytes += t.Sent();
  }
  state.counters["bytes_per_show"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowWholeNewScreen);

void BM_ShowOneChangedCell(benchmark::State& state) {
  CountedTerminal t;
  ScreenMemory screen = BusyScreen(0);
  t.Term().Show(screen);
  t.Sent();
  long bytes = 0;
  for (auto _ : state) {
    Cell& c = screen.At(12, 40);
    c.ch = c.ch == '*' ? '+' : '*';
    t.Term().Show(screen);
    bytes += t.Sent();
  }
  state.counters["bytes_per_show"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowOneChangedCell);

void BM_ShowUnchangedScreen(benchmark::State& state) {
  CountedTerminal t;
  const ScreenMemory screen = BusyScreen(0);
  t.Term().Show(screen);
  t.Sent();
  long bytes = 0;
  for (auto _ : state) {
    t.Term().Show(screen);
    bytes += t.Sent();
  }
  state.counters["bytes_per_show"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShowUnchangedScreen);

}  // namespace
