// A check of the tableau against the programme it came from, for debug builds and
// tests: the exchanges carry rounding from step to step, and this recomputes from
// scratch what the tableau claims.
#pragma once

#include "builder/tableau.h"
#include "core/store.h"

// For the vertex (x_N = 0) and for each unit step along a column (x_N = e_k), takes the
// basic variables from (6), puts the whole solution into the original rows (2), (3)
// with b(r) from (5) and u(i) = ProgramDiet[i], and into (1) to compare the change of z
// with Objective[k]. Returns the largest deviation found, each relative to the size of
// the terms it came from (at least 1). Valid while ProgramDiet holds the limits, that
// is before ExtractProgramDiet.
double CheckAccuracy(const DietTableau& t, const Store& store);

// On in debug builds: every exchange of the search is checked, the worst deviation kept
// with the run, and a deviation past the tolerance stops the program there.
inline constexpr double kAccuracyTolerance = 1e-6;
#ifdef NDEBUG
inline constexpr bool kCheckAccuracy = false;
#else
inline constexpr bool kCheckAccuracy = true;
#endif
