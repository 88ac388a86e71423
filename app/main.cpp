// The program: the command line, the terminal, the store and the printer, and the fatal
// run-time error reported on a restored terminal.
#include <cstdio>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "platform/codepage.h"
#include "platform/end_signals.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/terminal_backend.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: menutrove [NAME...]\n"
      "Menutrove, a diet planner and nutrient analyser for an 80 x 25 terminal.\n"
      "\n"
      "NAME is the person who signs in; its words are joined, blanks and dots dropped,\n"
      "and the first 8 characters name the person's files. Without it the program asks.\n"
      "\n"
      "Files are kept in the current directory: the person's goals (a file named after\n"
      "the person), the pantry NAME.flb, food libraries *.lib and saved test diets\n"
      "*.std. The shipped files (sample.flb, the libraries, the .rda goal tables,\n"
      "htwt.txt, infodupe.txt) are looked for there first, then in the data directory.\n"
      "\n"
      "Keys: arrows and Enter, or a caption's bright letter, choose in the menus; Quit\n"
      "in the main menu ends the run. Utilities, Edit food library, then S in the\n"
      "library picker searches every food of the USDA table.\n"
      "\n"
      "Environment:\n"
      "  MENUTROVE_DATA     the data directory (now %s)\n"
      "  MENUTROVE_PRINTER  where reports are printed: a file or device to append to,\n"
      "                     or |command to pipe to; unset, lp when it has a default\n"
      "                     destination\n"
      "\n"
      "  -h, --help this text\n"
      "  --version  the program's name and version\n"
      "  --         the words after it are the name, even one that begins with -\n"
      "See menutrove(1).\n",
      DataDirectory().c_str());
}

// The words before "--" that begin with "-" are options, a lone "-" too: the program
// reads no standard input, and no person is called "-". What the options ask for is
// done here, before the terminal is touched: the status to end with, or nothing to run.
std::optional<int> RunOptions(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--") return std::nullopt;
    if (!word.starts_with("-")) continue;
    if (word == "--help" || word == "-h") {
      PrintUsage();
      return 0;
    }
    if (word == "--version") {
      std::printf("menutrove " MENUTROVE_VERSION "\n");
      return 0;
    }
    std::fprintf(stderr, "menutrove: unknown option %s (menutrove --help lists them)\n",
                 word.c_str());
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (const std::optional<int> status = RunOptions(words)) return *status;
  HandleEndSignals();

  Store store;
  // The words arrive as UTF-8; the system's text is code page 437.
  bool optionsEnded = false;
  for (const std::string& word : words) {
    if (word == "--" && !optionsEnded) {
      optionsEnded = true;
      continue;
    }
    store.Arguments.push_back(Utf8ToCp437(word));
  }
  Printer printer;
  int code = 0;
  try {
    TerminalBackend terminal;
    Console con(terminal);
    try {
      code = RunMainMenu(store, con, printer);
    } catch (const FatalError& e) {
      code = e.code;
    } catch (const std::bad_alloc&) {
      code = kErrOutOfMemory;
    }
    terminal.Restore();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "menutrove: %s\n", e.what());
    return 1;
  }
  if (code != 0) std::printf("Runtime error %d\n", code);
  return code;
}
