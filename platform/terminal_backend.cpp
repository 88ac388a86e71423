#include "platform/terminal_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

// System headers after the standard ones: curses.h defines function-like macros such as
// timeout() and erase().
#include <curses.h>
#include <errno.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/end_signals.h"
#include "platform/fatal.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_look.h"

namespace {

constexpr int kRows = ScreenMemory::kRows;
constexpr int kCols = ScreenMemory::kCols;
constexpr int kEscDelayMs = 50;  // a lone Esc is told from a key sequence by this pause
constexpr const char* kNotice = "Please enlarge this window to at least 80 x 25.";

// ---------------------------------------------------------------------------------
// Giving the terminal back from a signal handler. Nothing there may allocate or call
// into ncurses, so the bytes that undo our modes are worked out while the terminal is
// taken, and the handler only writes them and puts back the saved termios. The end
// signals (Ctrl-C, kill, a closed terminal) call it through end_signals; the crashes
// are handled here.

struct EmergencyRestoreState {
  volatile sig_atomic_t armed = 0;
  int inFd = -1;
  int outFd = -1;
  bool haveTermios = false;
  termios savedTermios{};
  char bytes[512] = {};
  size_t length = 0;
};
EmergencyRestoreState g_emergency;

TerminalBackend* g_active = nullptr;  // the backend that holds the terminal

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[NSIG];
bool g_installed[NSIG] = {};

// A crash by stack overflow can only be handled on a stack of its own.
alignas(16) char g_signalStack[64 * 1024];

void EmergencyRestore() {
  if (!g_emergency.armed) return;
  g_emergency.armed = 0;
  const char* p = g_emergency.bytes;
  size_t left = g_emergency.length;
  while (left > 0) {
    const ssize_t n = write(g_emergency.outFd, p, left);
    if (n > 0) {
      p += n;
      left -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the terminal is gone; nothing more to do
    }
  }
  if (g_emergency.haveTermios)
    tcsetattr(g_emergency.inFd, TCSANOW, &g_emergency.savedTermios);
}

// A crash: give the terminal back and let whatever handled the signal before us (at
// least the default core dump) have it.
void OnCrashSignal(int sig, siginfo_t* info, void*) {
  const int savedErrno = errno;
  EmergencyRestore();
  sigaction(sig, &g_previous[sig], nullptr);
  // A fault happens again when the instruction is retried; a sent signal must be sent
  // again.
  if (info == nullptr || info->si_code <= 0) raise(sig);
  errno = savedErrno;
}

void InstallCrashHandlers() {
  signal(SIGPIPE, SIG_IGN);  // the printer may be a pipe; a closed one is an I/O error

  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t own{};
    own.ss_sp = g_signalStack;
    own.ss_size = sizeof g_signalStack;
    sigaltstack(&own, nullptr);
  }

  for (int sig : kCrashSignals) {
    struct sigaction act {};
    act.sa_sigaction = OnCrashSignal;
    act.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&act.sa_mask);
    sigaction(sig, &act, &g_previous[sig]);
    g_installed[sig] = true;
  }
}

void RemoveCrashHandlers() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!g_installed[sig]) continue;
    sigaction(sig, &g_previous[sig], nullptr);
    g_installed[sig] = false;
  }
}

// A terminfo string of the current terminal, without its padding ("$<5>"): padding is
// for tputs, and raw bytes are all a signal handler can send.
void AppendCapability(std::string& out, const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
}

void PrepareEmergencyBytes() {
  // CAN first: it cancels an escape sequence that a signal may have cut in half.
  std::string bytes = "\x18";
  AppendCapability(bytes, "sgr0");
  AppendCapability(bytes, "rmkx");
  AppendCapability(bytes, "rmcup");
  AppendCapability(bytes, "cnorm");
  g_emergency.length = std::min(bytes.size(), sizeof g_emergency.bytes);
  std::memcpy(g_emergency.bytes, bytes.data(), g_emergency.length);
}

// Cursor keys come as "ESC O x" in keypad mode and "ESC [ x" outside it. A terminal may
// ignore the mode, and after a suspend ncurses sets it again only at the next read, so
// both forms are known.
void KnowBothCursorKeyForms() {
  const struct {
    const char* capability;
    int key;
  } kKeys[] = {{"kcuu1", KEY_UP},    {"kcud1", KEY_DOWN}, {"kcub1", KEY_LEFT},
               {"kcuf1", KEY_RIGHT}, {"khome", KEY_HOME}, {"kend", KEY_END}};
  for (const auto& k : kKeys) {
    const char* value = tigetstr(const_cast<char*>(k.capability));
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) continue;
    std::string other = value;
    if (other.size() != 3 || other[0] != '\x1B') continue;
    if (other[1] == 'O') {
      other[1] = '[';
    } else if (other[1] == '[') {
      other[1] = 'O';
    } else {
      continue;
    }
    if (key_defined(other.c_str()) == 0) define_key(other.c_str(), k.key);
  }
}

void RestoreAtExit() {
  if (g_active != nullptr) g_active->Restore();
}

// ncursesw draws Unicode only under a UTF-8 character type.
void UseUtf8Locale() {
  setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

attr_t AttributesOf(uint8_t attr) {
  const CellLook look = LookOfAttribute(attr);
  attr_t a = A_NORMAL;
  if (look.reverse) a |= A_REVERSE;
  if (look.bright) a |= A_BOLD;
  if (look.blink) a |= A_BLINK;
  return a;
}

// Standard input, once it and standard output are found to be a terminal; else a
// refusal in one line: without a terminal the screens cannot be seen nor keys typed, and
// the run would only end in a read error.
std::FILE* ControllingTerminalInput() {
  if (!isatty(fileno(stdin)))
    throw std::runtime_error("standard input is not a terminal");
  if (!isatty(fileno(stdout)))
    throw std::runtime_error("standard output is not a terminal");
  return stdin;
}

}  // namespace

TerminalBackend::TerminalBackend()
    : TerminalBackend(ControllingTerminalInput(), stdout, nullptr) {}

TerminalBackend::TerminalBackend(std::FILE* in, std::FILE* out, const char* termType)
    : in_(in), out_(out) {
  if (g_active != nullptr) throw std::logic_error("the terminal is already in use");
  UseUtf8Locale();
  g_emergency.inFd = fileno(in);
  g_emergency.outFd = fileno(out);
  g_emergency.haveTermios = isatty(g_emergency.inFd) &&
                            tcgetattr(g_emergency.inFd, &g_emergency.savedTermios) == 0;
  // Before newterm, so that ncurses leaves SIGINT and SIGTERM to us.
  HandleEndSignals();
  SetSignalRestore(EmergencyRestore);
  InstallCrashHandlers();

  term_ = newterm(termType, out, in);
  if (term_ == nullptr) {
    RemoveCrashHandlers();
    const char* name = termType != nullptr ? termType : std::getenv("TERM");
    throw std::runtime_error(std::string("Cannot use the terminal type \"") +
                             (name != nullptr ? name : "") + "\".");
  }
  set_term(term_);
  cbreak();  // not raw: Ctrl-C still interrupts
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  typeahead(-1);  // draw every screen whole, even while keys are arriving
  set_escdelay(kEscDelayMs);
  KnowBothCursorKeyForms();

  PrepareEmergencyBytes();
  active_ = true;
  g_active = this;
  g_emergency.armed = 1;
  static const bool atExitRegistered = std::atexit(RestoreAtExit) == 0;
  (void)atExitRegistered;

  tooSmall_ = LINES < kRows || COLS < kCols;
  if (tooSmall_) DrawNotice();
}

TerminalBackend::~TerminalBackend() { Restore(); }

void TerminalBackend::Restore() {
  if (!active_) return;
  active_ = false;
  curs_set(1);
  endwin();
  g_emergency.armed = 0;
  RemoveCrashHandlers();
  delscreen(term_);
  term_ = nullptr;
  g_active = nullptr;
  std::fflush(out_);
}

void TerminalBackend::Show(const ScreenMemory& screen) {
  if (!active_) return;
  if (tooSmall_) {
    shown_ = screen;
    painted_ = false;
    return;
  }
  Paint(screen);
}

void TerminalBackend::Paint(const ScreenMemory& screen) {
  // Only cells that changed go into the ncurses window; its refresh then sends only what
  // differs from the terminal.
  for (int i = 0; i < kRows * kCols; ++i) {
    const Cell& cell = screen.cells[i];
    if (painted_ && cell == shown_.cells[i]) continue;
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, AttributesOf(cell.attr), 0, nullptr);
    mvwadd_wchnstr(stdscr, i / kCols, i % kCols, &glyph, 1);
  }
  if (&screen != &shown_) shown_ = screen;
  painted_ = true;

  const int visibility = CursorVisibility(screen.cursorShape);
  if (visibility != visibility_) {
    // Some terminals' "very visible" only changes the look of a cursor already shown,
    // so a hidden cursor is first shown; a terminal without it keeps the normal one.
    if (visibility == 2 && visibility_ != 1) curs_set(1);
    if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
    visibility_ = visibility;
  }
  wmove(stdscr, std::clamp(screen.cursorRow, 1, kRows) - 1,
        std::clamp(screen.cursorCol, 1, kCols) - 1);
  wrefresh(stdscr);
}

void TerminalBackend::DrawNotice() {
  werase(stdscr);
  mvwaddstr(stdscr, 0, 0, kNotice);
  wrefresh(stdscr);
}

void TerminalBackend::OnResize() {
  tooSmall_ = LINES < kRows || COLS < kCols;
  painted_ = false;
  werase(stdscr);
  clearok(curscr, TRUE);  // the terminal may hold anything now: send every cell anew
  if (tooSmall_) {
    DrawNotice();
  } else {
    Paint(shown_);
  }
}

bool TerminalBackend::Poll(int timeoutMs) {
  wtimeout(stdscr, timeoutMs);
  wint_t value = 0;
  errno = 0;
  const int kind = wget_wch(stdscr, &value);
  if (kind == ERR) {
    // Waiting without a limit ends only with input; an error other than a signal means
    // the input is closed, and waiting on would never end.
    if (timeoutMs < 0 && errno != EINTR) RuntimeError(kErrReadPastEnd);
    return false;
  }
  if (kind == KEY_CODE_YES && value == KEY_RESIZE) {
    OnResize();
    return true;
  }
  if (tooSmall_) return true;  // typed while the screen could not be seen: dropped
  const std::optional<KeyCode> key =
      DecodeTerminalKey({.isKeyCode = kind == KEY_CODE_YES, .value = value});
  if (key) queue_.push_back(*key);
  return true;
}

KeyCode TerminalBackend::ReadKey() {
  while (queue_.empty()) {
    if (!active_) RuntimeError(kErrReadPastEnd);
    Poll(-1);
  }
  const KeyCode key = queue_.front();
  queue_.pop_front();
  return key;
}

bool TerminalBackend::KeyWaiting() {
  while (active_ && queue_.empty() && Poll(0)) {
  }
  return !queue_.empty();
}

void TerminalBackend::Delay(int ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    // Keys typed meanwhile are read into the queue and stay waiting.
    if (!active_ || !Poll(static_cast<int>(left.count()))) {
      std::this_thread::sleep_until(deadline);  // ncurses may wake a little early
      return;
    }
  }
}

void TerminalBackend::Tone(int /*hz*/, int ms) {
  Bell();
  Delay(ms);
}

void TerminalBackend::Bell() {
  if (active_) beep();
}

DateTime TerminalBackend::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return DateTime{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  static_cast<int>(now.tv_nsec / 10'000'000)};
}

uint64_t TerminalBackend::ClockSeed() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<uint64_t>(now.tv_nsec);
}
