// The carbohydrate and fat goals follow the calorie goal: fixed fractions of it, set by
// the questionnaire and again whenever the goals editor takes a new calorie goal.
#pragma once

#include "core/nutrients.h"
#include "core/store.h"

inline constexpr double kCarbohydratesPerCalorie = 0.12;
// The decimal 0.0333 as the goals have always used it, not 1/30.
inline constexpr double kFatPerCalorie = 0.0333;

inline void SetGoalsFromCalories(NutrientRow& goals, double calories) {
  goals[kCarbohydrates] = calories * kCarbohydratesPerCalorie;
  goals[kFat] = calories * kFatPerCalorie;
}
