// One step of the search for a low-calorie diet: choose the entering column, find the
// pivot row, announce the foods that go up and down, exchange, report progress and
// decide whether the search goes on.
#pragma once

#include "builder/builder_run.h"
#include "console/console.h"
#include "core/store.h"

// True while the search should go on. The screen is shown at most every
// kShowEveryHundredths of the clock between the waits the step makes anyway, so a
// person can watch the pivot count and the totals without every exchange being drawn.
bool PivotStep(BuilderRun& run, Store& store, Console& con);

inline constexpr long kShowEveryHundredths = 5;

// Writes what the search has worked out but not yet written (the totals display), so
// that the screen memory holds what a person would see. Every show of the search does
// it first; so must a test that reads the screen between the steps.
void DrawSearchScreen(BuilderRun& run, const Store& store, Console& con);

// Minutes since midnight of a time of day, to the hundredth of a second.
double MinutesOfDay(const DateTime& now);
// Minutes from `start` (a MinutesOfDay) to now; a search that runs past midnight keeps
// counting instead of going negative.
double ElapsedMinutes(double start, const DateTime& now);
