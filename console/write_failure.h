// A full disk (or a write-protected directory) while saving must not end the run and
// take the user's work in memory with it. Every write goes through a temporary file, so
// the old file is still intact: the dialogue says so and goes on.
#pragma once

#include <functional>

#include "console/console.h"

// Runs write. True when it finished; false when it failed with a run-time error, after a
// framed message and a key press.
bool WriteOrReport(Console& con, const std::function<void()>& write);
