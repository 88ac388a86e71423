// Goals that follow the calorie goal: fixed fractions of it, set by the questionnaire and
// again whenever the goals editor takes a new calorie goal. For the 1989 allowances they
// are carbohydrates and fat; for today's intakes fat and saturated fat (30% and 10% of
// energy), carbohydrates being an allowance of their own there.
#pragma once

#include "core/nutrients.h"
#include "core/store.h"

inline constexpr double kCarbohydratesPerCalorie = 0.12;
// The decimal 0.0333 as the goals have always used it, not 1/30.
inline constexpr double kFatPerCalorie = 0.0333;
// 10% of energy at 9 kcal a gram.
inline constexpr double kSaturatedFatPerCalorie = 0.10 / 9;

inline void SetGoalsFromCalories(NutrientRow& goals, double calories,
                                 IntakeStandard standard) {
  goals[kFat] = calories * kFatPerCalorie;
  if (standard == IntakeStandard::kRda1989)
    goals[kCarbohydrates] = calories * kCarbohydratesPerCalorie;
  else
    goals[kSaturatedFat] = calories * kSaturatedFatPerCalorie;
}
