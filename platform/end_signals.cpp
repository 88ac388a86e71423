/*
 * On an end signal, one handler runs the restore callback, unlinks the files named in a fixed
 * table, then lets the signal's default action end the process. Ordinary code changes that table
 * only while the end signals are blocked. Holds nest, so a caller may already have one when it
 * remembers or forgets a name.
 */
#include "platform/end_signals.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<void (*)()> g_restore{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free,
              "a signal handler may read only a lock-free atomic");

// The program writes one file at a time and the food tool one; a few slots spare.
constexpr int kTemporarySlots = 4;
char g_temporary[kTemporarySlots][PATH_MAX];
// Nonzero marks a slot whose path is to be unlinked; clearing it frees the slot.
volatile sig_atomic_t g_temporaryUsed[kTemporarySlots] = {};

bool g_handled = false;
int g_heldDepth = 0;
sigset_t g_maskBeforeHold;

void RemoveTemporaryFiles() {
  for (int i = 0; i < kTemporarySlots; ++i) {
    if (g_temporaryUsed[i]) unlink(g_temporary[i]);
  }
}

void OnEndSignal(int sig) {
  const int savedErrno = errno;
  if (void (*restore)() = g_restore.load()) restore();
  RemoveTemporaryFiles();
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  // The default must be back before the raise, or the pending signal would run this handler again.
  sigaction(sig, &byDefault, nullptr);
  raise(sig);  // blocked until this handler returns, then the default action ends us
  errno = savedErrno;
}

}  // namespace

void HandleEndSignals() {
  if (g_handled) return;
  g_handled = true;
  signal(SIGXFSZ, SIG_IGN);
  for (int sig : kEndSignals) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    // sa_handler is meaningful only without SA_SIGINFO.
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = OnEndSignal;
    sigemptyset(&act.sa_mask);
    // The handler of one end signal is not cut short by another.
    for (int other : kEndSignals) sigaddset(&act.sa_mask, other);
    sigaction(sig, &act, nullptr);
  }
}

void SetSignalRestore(void (*restore)()) { g_restore.store(restore); }

EndSignalsHeld::EndSignalsHeld() {
  // Only the outermost hold saves the mask: with two nested, the depth runs 0, 1, 2, 1, 0 and the
  // last step restores it. An inner save would record the end signals as blocked and leave them
  // so.
  if (g_heldDepth++ > 0) return;
  sigset_t held;
  sigemptyset(&held);
  for (int sig : kEndSignals) sigaddset(&held, sig);
  sigprocmask(SIG_BLOCK, &held, &g_maskBeforeHold);
}

EndSignalsHeld::~EndSignalsHeld() {
  if (--g_heldDepth > 0) return;
  sigprocmask(SIG_SETMASK, &g_maskBeforeHold, nullptr);
}

void RememberTemporaryFile(const char* path) {
  EndSignalsHeld held;
  const size_t length = std::strlen(path);
  // The terminating null needs a byte too, so the longest path kept is PATH_MAX - 1 bytes.
  if (length >= PATH_MAX) return;
  for (int i = 0; i < kTemporarySlots; ++i) {
    if (g_temporaryUsed[i]) continue;
    std::memcpy(g_temporary[i], path, length + 1);
    g_temporaryUsed[i] = 1;
    return;
  }
}

void ForgetTemporaryFile(const char* path) {
  EndSignalsHeld held;
  for (int i = 0; i < kTemporarySlots; ++i) {
    if (g_temporaryUsed[i] && std::strcmp(g_temporary[i], path) == 0) {
      g_temporaryUsed[i] = 0;
      return;
    }
  }
}
