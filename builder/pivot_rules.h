// The rules of the search, as plain functions: which column enters, which row leaves,
// which nutrient is most oversupplied, the sodium pressure and the calorie stop rule.
// PivotStep applies them in order and draws what they decide.
//
// Where a quotient has no value, the rule says so here:
// - per calorie (a food's sodium or nutrient over its calories): a food with no
//   calories (0 or less) and some of the nutrient is denser than any food with
//   calories (kUnboundedDensity); with none of it, its density is 0 and it is never
//   taken;
// - share of a goal of 0: no fraction is shown ("--"), and the nutrient is never the
//   most oversupplied;
// - a calorie total or calorie goal of 0: no nutrient is marked, the sodium pressure
//   becomes 0 (the sodium rule ends), and calories never count as below a goal of 0,
//   so only the stop rule on progress ends the search.
#pragma once

#include <limits>
#include <optional>

#include "builder/builder_run.h"
#include "core/store.h"

inline constexpr double kUnboundedDensity = std::numeric_limits<double>::max();

// amount / calories; see above for calories <= 0.
double PerCalorie(double amount, double calories);

// The sodium rule: the candidate food column (Objective > 0) with the most sodium per
// calorie, the first of equal values in scan order; without one, the first candidate
// slack column in scan order; kNoColumnChosen when neither exists. A food without
// sodium is never taken.
int ChooseBySodium(const BuilderRun& run, const Store& store);

// Round-robin: the first candidate from scan position RoundRobinPosition + 1 on,
// wrapping after N, each position once. RoundRobinPosition := where the visit stopped.
int ChooseRoundRobin(BuilderRun& run);

// The largest objective, scanning positions N down to 1; ties go to the first met.
int ChooseLargestObjective(const BuilderRun& run);

// The density choice for builder position `position`: the candidate food column
// richest per calorie in that nutrient, if richer than its goal per calorie goal.
int ChooseByDensity(const BuilderRun& run, const Store& store, int position);

// The ratio test on `column`: the row with the least RightHandSide / entry over the
// positive entries, below kNoRatio; equal ratios go to the highest row.
int ChoosePivotRow(const DietTableau& t, int column);

// Total over goal, as the totals display shows it; nothing when the goal is 0. Inline:
// the search asks it for every nutrient at every exchange.
inline std::optional<double> FractionOfGoal(double total, double goal) {
  if (goal == 0) return std::nullopt;
  return total / goal;
}

// From NutrientTotals[1..20] by builder position: the position 1..18 whose share of its
// goal most exceeds the calorie share (share / calories * calorie goal > 1), or
// kNoNutrientMarked.
int MostOversupplied(const Store& store);

// The sodium pressure for the next step: 0 when `divided` (the pressure after this step's
// division) is not above the factor, or when the shares have no value; else the sodium
// share of its goal over the calorie share of its goal.
double NextSodiumRatio(double divided, double factor, const Store& store);

// The calorie stop rule's two questions, on NutrientTotals by builder position.
bool CaloriesBelowGoal(const Store& store);
bool ProteinAboveGoal(const Store& store);
