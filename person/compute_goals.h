// The goals questionnaire as a whole, for a person without a goals file: the choice of
// reference intakes (intake_choice), the life-stage questions and the answers of weight
// and activity (questionnaire), and the two files written from them.
#pragma once

#include "console/console.h"
#include "core/nutrients.h"
#include "core/store.h"

// Runs the questionnaire for PersonName: the choice of reference intakes (put in force),
// then the answers. Writes the intake choice file, then the goals file (SaveNewGoals: a
// folder that refuses them leaves both in memory for the run), and returns the goals as
// the file holds them. A base or life-stage table that cannot be read is said, and the
// person tries again, takes the 1989 allowances instead or types the goals in the goals
// editor, the answers kept.
NutrientRow ComputeGoals(Store& store, Console& con);
