// The diet review: every food of the program diet (normal video) and of the test diet
// (reverse video) with its servings and serving size, the day's calories, and on request
// the same list and a nutritional analysis on the printer.
#pragma once

#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "platform/printer.h"

// The title ("Test diet of ", "Program diet of ") heads the printout. Leaves the list on
// the screen for the caller's menu bar. A printer that is not ready when printing is
// asked for turns printing off: the screen says so until a key, then the list follows.
// One that fails while printing stops the printout, says so under the list, and the
// review goes on.
void ReviewDiet(Store& store, Console& con, Printer& printer, std::string_view title);

// With the cursor below row 20: "Press key to see remainder of diet." on row 25, one key,
// and a cleared screen, so that each screen holds at most 20 food lines.
void PauseIfPageFull(Console& con);
