// The printer. MENUTROVE_PRINTER names it: a file or device to append to, or "|command"
// to pipe to. Unset, "lp" is used when it is installed and has a default destination;
// otherwise the printer is not ready.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class Printer {
 public:
  Printer();  // reads MENUTROVE_PRINTER
  explicit Printer(std::string target) : target_(std::move(target)) {}
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Ready means the printer can be opened now.
  bool Ready();
  // Opens the printer for one report; false when it cannot be opened.
  bool Open();
  // One line of plain text. False when the printer failed; the caller stops printing.
  bool WriteLine(std::string_view line);
  void Close();

 private:
  std::string target_;  // empty: not ready
  std::FILE* out_ = nullptr;
  bool pipe_ = false;
};
