// What a person sees while the search runs: the foods going up and down (rows 1 and 2
// from column 40), the progress line (row 25), each builder nutrient's total as a
// fraction of its goal (rows 2..21) with the rules' marks in column 23, and the calorie
// notice. The search step reports what it did (StepReport); these functions draw it.
#pragma once

#include "builder/builder_run.h"
#include "builder/step_report.h"
#include "console/console.h"
#include "core/store.h"

// The screen is shown at most every kShowEveryHundredths of the clock between the
// waits the step makes anyway, so a person can watch the pivot count and the totals
// without every exchange being drawn.
inline constexpr long kShowEveryHundredths = 5;

// Draws one step: the sodium rule's mark, the announcement and the progress line
// (waiting), and after the tenth exchange the totals with the marks beside them. The
// totals are worked out at every exchange but written only when the screen is next
// shown: their texts cost more than the exchange. The mark column is blanked at once,
// as the display would, so that the marks written after it stand; a text that would
// reach it is written at once.
void DrawStep(const StepReport& step, SearchScreen& screen, const Store& store,
              Console& con);

// The notice, on a cleared screen, that a key may now stop the search.
void ShowCalorieNotice(SearchScreen& screen, Console& con);

// An exchange that did not lower the calories: the screen and a low tone.
void ShowNoProgress(SearchScreen& screen, const Store& store, Console& con);

// Shows the screen when the clock has moved on far enough since the last time.
void ShowIfDue(SearchScreen& screen, const Store& store, Console& con,
               const DateTime& now);

// Writes what the search has worked out but not yet written (the totals display), so
// that the screen memory holds what a person would see. Every show of the search does
// it first; so must a test that reads the screen between the steps.
void DrawSearchScreen(SearchScreen& screen, const Store& store, Console& con);
