// The goals questionnaire as a whole, for a person without a goals file: the choice of
// reference intakes (intake_choice), the life-stage questions and the answers of weight
// and activity (questionnaire), and the two files written from them.
#pragma once

#include "console/console.h"
#include "core/store.h"
#include "platform/files.h"

// Runs the questionnaire for PersonName: the choice of reference intakes, then the
// answers. Writes the intake choice file, then the goals file, and returns the goals
// file open for reading at its start. A missing base or life-stage table is the
// run-time error 2.
InFile ComputeGoals(Store& store, Console& con);
