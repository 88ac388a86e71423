/*
 * Orders foods by the calorie-free flag first and the value second, so a ratio is never compared
 * with a plain amount.
 */
#include "diet/source_strength.h"

SourceStrength StrengthOf(double amount, double calories) {
  if (calories > 0) return {false, amount / calories};
  if (amount > 0) return {true, amount};
  return {};
}

bool Stronger(const SourceStrength& a, const SourceStrength& b) {
  if (a.calorieFree != b.calorieFree) return a.calorieFree;
  return a.value > b.value;
}
