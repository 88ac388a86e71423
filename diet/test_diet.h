// The test diet: the question on entry when servings are left from before, and the test
// diet menu that runs food entry and every analysis of the diet.
#pragma once

#include "console/console.h"
#include "core/store.h"
#include "platform/printer.h"

// Asks whether to keep a diet left from before (and clears it on "N"); sets
// SubMenuChoice to 5 (List nutrs) for a kept diet, else 3 (Add food).
void AskKeepPreviousTestDiet(Store& store, Console& con);

// Runs the action in SubMenuChoice first, then the test diet menu until Quit. The
// printer serves "Review diet".
void RunTestDiet(Store& store, Console& con, Printer& printer);
