// Writing a new person's goals file, which a folder the person may not write in must not
// turn into lost answers: the goals stay in memory, and the person is told where and why
// they could not be kept.
#pragma once

#include <functional>

#include "console/console.h"
#include "core/store.h"

// Runs write, which writes the new person's files (the intake choice, the goals). When
// it fails, says which folder and why, and offers to try again (once the folder is
// fixed) or to go on with what is in memory for this run only.
void SaveNewGoals(Store& store, Console& con, const std::function<void()>& write);
