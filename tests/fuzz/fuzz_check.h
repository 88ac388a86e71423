// What every harness does when a property fails: abort, which libFuzzer reports as a
// crash with the input that caused it.
#pragma once

#include <cstdlib>

inline void Check(bool ok) {
  if (!ok) std::abort();
}
