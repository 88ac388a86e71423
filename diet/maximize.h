// "Maximize nutrs": the pantry's most efficient sources of one nutrient (amount per
// calorie, among foods whose serving gives more than 5% of the goal), the best 16 in two
// screens of 8, each with the servings that would bring the diet to the goal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "diet/source_strength.h"

inline constexpr int kSourceCount = 16;
inline constexpr int kSourcesPerScreen = 8;

struct EfficientSource {
  SourceStrength strength;
  int food = 0;  // 0: an empty entry
};
using EfficientSources = std::array<EfficientSource, kSourceCount + 1>;  // [1..16]

// Fat, saturated fat, cholesterol and sodium: their goals are upper limits.
bool IsLimitNutrient(int nutrient);

// A serving qualifies when it has some of the nutrient and gives more than 5% of the
// goal; with a goal of 0 any amount is more than that.
bool QualifiesAsSource(double amount, double goal);

// The 16 strongest qualifying foods, strongest first. Foods are taken in pantry order and
// one passes another only when strictly stronger, so among equals the earlier food stays
// first and a food merely equal to entry 16 does not enter.
EfficientSources RankEfficientSources(const Store& store, int nutrient);

// 10 / ratio of the strongest entry that has calories (so that food scores 10); 0 when
// there is none. A calorie-free entry has no score.
double SourceScale(const EfficientSources& sources);
// The score shown for an entry: ratio x scale; not a number for a calorie-free food.
double SourceScore(const EfficientSource& source, double scale);

// Servings of a food that would bring the total exactly to the goal (negative when the
// diet already holds more); the amount is above 0 for every listed food.
double ServingsToGoal(double goal, double total, double amount);

// A whole number as typed at the nutrient question: blanks around it, an optional sign,
// digits only.
std::optional<int> ParseWholeNumber(std::string_view text);

// The line of one entry, as drawn from column 1 (without the reverse video of a food
// already in the test diet); empty for an empty entry.
struct SourceLine {
  std::string score;  // "10.000   "
  std::string name;   // from column 10
  std::string rest;   // from column 32: " Daily needs  2.50 X 1 cup"
};
SourceLine SourceRowText(const Store& store, int nutrient, const EfficientSource& source,
                         double scale);

void MaximizeNutrient(Store& store, Console& con);
