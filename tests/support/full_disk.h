// A disk that is full for this test process: files cannot grow past a few bytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored so that the write fails instead of the process).
#pragma once

#include <signal.h>
#include <sys/resource.h>

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 40) {
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() { Clear(); }
  // The disk has room again.
  void Clear() {
    if (cleared_) return;
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
    cleared_ = true;
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = nullptr;
  bool cleared_ = false;
};
