// The program: the terminal, the store and the printer, and the fatal run-time error
// reported on a restored terminal.
#include <cstdio>
#include <new>
#include <stdexcept>

#include "app/main_menu.h"
#include "platform/codepage.h"
#include "platform/fatal.h"
#include "platform/printer.h"
#include "platform/terminal_backend.h"

int main(int argc, char** argv) {
  Store store;
  // The words arrive as UTF-8; the system's text is code page 437.
  for (int i = 1; i < argc; ++i) store.Arguments.push_back(Utf8ToCp437(argv[i]));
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
