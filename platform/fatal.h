// The fatal run-time error: the program ends with "Runtime error N" and exit code N.
// It is thrown up to main, which restores the terminal first; tests catch it.
#pragma once

#include <cerrno>

// DOS and run-time error codes the system reports.
inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrReadPastEnd = 100;  // also a short record
inline constexpr int kErrWrite = 101;
inline constexpr int kErrOutOfMemory = 203;

struct FatalError {
  int code;
  int cause = 0;  // errno when it was raised: why a file could not be written
};

[[noreturn]] inline void RuntimeError(int code) { throw FatalError{code, errno}; }
