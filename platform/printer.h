// The printer. MENUTROVE_PRINTER names it: a file or device to append to, or "|command"
// to pipe to. Unset, "lp" is used when it is installed and has a default destination;
// otherwise the printer is not ready. That is looked at each time the printer is asked
// for, so a printer set up while the program runs is found.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

// Long enough for a print command that ends at once to be seen ended, short enough not
// to be felt before the next question.
inline constexpr std::chrono::milliseconds kPrinterEndGrace{300};

class Printer {
 public:
  Printer();  // reads MENUTROVE_PRINTER
  // endGrace: how long after Open a command that ends at once is waited for to be seen
  // ended (a test on a loaded machine gives it more).
  explicit Printer(std::string target,
                   std::chrono::milliseconds endGrace = kPrinterEndGrace)
      : target_(std::move(target)), endGrace_(endGrace) {}
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Ready means the printer can be opened now: a file or device can be opened for
  // append (or created), a command's program is found on PATH.
  bool Ready();
  // Opens the printer for one report; false when it cannot be opened.
  bool Open();
  // One line of plain text and "\n", flushed. False when the printer failed (a full
  // disk, a command that stopped reading); the caller stops printing.
  bool WriteLine(std::string_view line);
  // False when the report is already known to fail: a line failed, or a command has
  // stopped reading (it ended at once, as "false" does). A command that ends at once is
  // seen only once it has ended, so this waits for that until `grace` has passed since
  // Open, never longer. A command that fails later is told by Close.
  bool StillTaking(std::chrono::milliseconds grace);
  bool StillTaking() { return StillTaking(endGrace_); }
  // Ends the report: the file closed, or a command's input closed and the command
  // waited for. True when every line reached the printer: the close succeeded and the
  // command ended with status 0. Without an open report it does nothing and is true.
  bool Close();

 private:
  std::string Target();  // the target now; empty: not ready

  std::string target_;     // empty: not ready
  bool detectLp_ = false;  // unset: "|lp" when lp has a default destination
  std::FILE* out_ = nullptr;
  bool pipe_ = false;
  pid_t child_ = -1;
  std::chrono::steady_clock::time_point opened_{};
  std::chrono::milliseconds endGrace_ = kPrinterEndGrace;
};
