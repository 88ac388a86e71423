// Writing a new person's goals file, which a folder the person may not write in must not
// turn into lost answers: the goals stay in memory, and the person is told where and why
// they could not be kept.
#pragma once

#include "console/console.h"
#include "core/store.h"

// Writes goals as the goals file of PersonName. When that fails, says which folder and
// why, and offers to try again (once the folder is fixed) or to go on with the goals in
// memory for this run only.
void SaveNewGoals(Store& store, Console& con, const NutrientRow& goals);
