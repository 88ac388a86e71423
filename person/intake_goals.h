// Goals by either set of reference intakes: the 1989 allowances of the base tables
// (".rda", by age band) or today's Dietary Reference Intakes (".dri", by life-stage
// group: children 1-3 and 4-8, then by sex 9-13, 14-18, 19-30, 31-50, 51-70 and 71+,
// pregnant and nursing 14-18, 19-30 and 31-50). Energy comes from the 1989 tables in
// both, scaled as the questionnaire scales it: today's energy equation needs a height
// the questionnaire does not ask.
#pragma once

#include <string>
#include <vector>

#include "core/store.h"

// The goals sign-in puts in force: the file's, with sodium at 3000 for a person on the
// 1989 allowances. Today's sodium figure is an amount to stay below and stays as the
// file holds it.
NutrientRow SignInGoals(const NutrientRow& fileGoals, IntakeStandard standard);

// The life-stage group's table: "C1.dri", "C4.dri" for children of both sexes, then
// "M" or "F" and the group's first year ("F31.dri"), "P" for pregnant and "N" for
// nursing ("P14.dri", "N19.dri"). A woman both pregnant and nursing has two tables,
// pregnant first; every other person one. Pregnancy and nursing groups begin at 14
// and end at 50: a younger or older mother takes the nearest.
std::vector<std::string> DriTableNames(const LifeStage& stage);

// The larger of each goal: the needs of a woman both pregnant and nursing.
NutrientRow LargerOfEach(const NutrientRow& a, const NutrientRow& b);

// A smoker's extra needs beside the 100 kcal the questionnaire adds: for the 1989
// allowances vitamin C +30 mg, thiamin +0.2 mg and calcium +200 mg; for today's intakes
// vitamin C +35 mg.
inline constexpr double kSmokerCalories = 100;
void AddSmokersNeeds(NutrientRow& goals, IntakeStandard standard);

// The goals from a standard's table values with the given calorie goal: the table's
// lines, the calorie goal, the goals that follow it, and a smoker's extra needs (not
// the extra calories: calories is taken as it is).
NutrientRow GoalsFromTable(const NutrientRow& table, double calories,
                           IntakeStandard standard, bool smoker);
