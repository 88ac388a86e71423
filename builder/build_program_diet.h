// The diet builder dialogue: the questions before the search, the shortfall report,
// the sodium rule, the search itself, the review of the program diet and its hand-over
// to the test diet.
#pragma once

#include "builder/builder_run.h"
#include "builder/tableau.h"
#include "console/console.h"
#include "core/store.h"
#include "platform/printer.h"
#include "platform/random.h"

// The main menu's "Build program diet". Returns to the main menu (which then clears
// ProgramDiet); the tableau's storage is given back on every way out.
void BuildProgramDiet(Store& store, Console& con, Printer& printer);
// The same, with the tableau's storage from `storage`.
void BuildProgramDiet(Store& store, Console& con, Printer& printer,
                      TableauStorage& storage);

// The search, from a tableau whose right-hand sides are prepared and whose sodium factor
// is set: the clock read, the generator seeded from it, the scan order shuffled, the
// pivot steps made until one ends the search, and ProgramDiet set to the result.
void SearchProgramDiet(BuilderRun& run, Store& store, Console& con);

// ScanOrder := 1..N, then for i = 1..N div 2 swapped with a random position.
void ShuffleScanOrder(BuilderRun& run, Random& random);

// The factor of the sodium rule chosen with key '1', '2' or '3'.
double SodiumFactorFor(char key);

// "Go to test diet (keep data)": program diet servings above 0.005 are added to the test
// diet, and the program diet is cleared.
void CarryIntoTestDiet(Store& store);
