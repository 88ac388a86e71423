// The program's outer loop: start-up (banner, title, sign-in, pantry), the main menu,
// the utility menu and the quit path.
#pragma once

#include "console/console.h"
#include "core/store.h"
#include "platform/printer.h"

// Runs the program to its end; returns the exit code (0 after a confirmed quit).
int RunMainMenu(Store& store, Console& con, Printer& printer);

void RunUtilityMenu(Store& store, Console& con);
// The quit path; true when the user confirmed.
bool QuitProgram(Store& store, Console& con);
