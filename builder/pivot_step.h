// One step of the search for a low-calorie diet: choose the entering column, find the
// pivot row, exchange, work out the totals and the rules that follow, and decide
// whether the search goes on. SearchStep does the search and reports what it did;
// PivotStep draws the report (search_screen) and asks for the key that may stop it.
#pragma once

#include "builder/builder_run.h"
#include "builder/step_report.h"
#include "console/console.h"
#include "core/store.h"
#include "platform/random.h"

// The search of one step, without drawing: the exchange on the tableau with its basis
// change, the totals (NutrientTotals, RunningTotal), the choice made in advance for the
// next step and the sodium pressure. The density choice draws from `random`.
StepReport SearchStep(BuilderRun& run, Store& store, Random& random);

// One step, drawn: true while the search should go on.
bool PivotStep(BuilderRun& run, Store& store, Console& con);

// Minutes since midnight of a time of day, to the hundredth of a second.
double MinutesOfDay(const DateTime& now);
// Minutes from `start` (a MinutesOfDay) to now; a search that runs past midnight keeps
// counting instead of going negative.
double ElapsedMinutes(double start, const DateTime& now);
