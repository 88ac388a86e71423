// The choice of reference intakes: asked of a new person by the questionnaire (today's
// Dietary Reference Intakes offered first, the 1989 allowances second), read at every
// sign-in from the person's intake choice file into Standard and Stage, named in the
// goals editor's heading, and changed there with F2.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"
#include "core/store.h"
#include "person/questionnaire.h"
#include "records/intake_choice_file.h"

// The questionnaire's choice screen: 1 for today's intakes, 2 for the 1989 allowances.
IntakeStandard AskIntakeStandard(Store& store, Console& con);

// What the questionnaire's answers keep.
IntakeChoice ChoiceFromAnswers(IntakeStandard standard, const GoalAnswers& answers);

// The life-stage group's goals of today's intakes, read from its table (the larger of
// each for a woman both pregnant and nursing). Nothing when a table cannot be opened;
// error tells why and missing names that table.
std::optional<NutrientRow> ReadDriTables(const LifeStage& stage, int* error = nullptr,
                                         std::string* missing = nullptr);

// Sign-in: the person's choice into Standard and Stage. Without a file, the 1989
// allowances with the stage unknown; a damaged file gives the same and a message until
// a key is pressed.
void LoadIntakeChoice(Store& store, Console& con);

// "a woman of 40", "a man of 72, who smokes", "a child of 6", "a girl of 11", "a woman
// of 30, pregnant and nursing".
std::string LifeStageText(const LifeStage& stage);

// The goals editor's heading and the line that offers the other set.
std::string GoalsHeading(const Store& store);
std::string SwitchOffer(IntakeStandard standard);

// The goals editor's F2: asks whether to change to the other set, asks the life-stage
// questions the choice file does not answer (a person made before the answers were
// kept), sets every goal afresh from the other set's table for the person's group
// while the calorie goal stays as it is, saves the choice and the goals, and says
// what was done. True when the goals changed.
bool SwitchIntakeStandard(Store& store, Console& con);
