// The program-wide store: every item the dialogues share, for the whole run. One object,
// made in main and passed by reference with the console, so a test can make a fresh one.
// Tables are sized one larger and indexed as the system counts: foods 1..150, nutrients
// 1..22; NutrientMatrix row 0 holds the goals, and slot FoodCount + 1 (at most 151) is
// the scratch food of the food examination.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/counted_string.h"
#include "core/nutrients.h"
#include "core/today_figures.h"

inline constexpr int PantryCapacity = 150;
inline constexpr int LibraryCapacity = 50;
inline constexpr int FileListCapacity = 40;
inline constexpr int WorkCapacity = 20;

using NutrientRow = std::array<double, kNutrientCount + 1>;  // [1..22]
using FoodText = CountedString<25>;

// Which reference intakes a person's goals follow: the 1989 allowances (every person made
// before the choice existed) or today's Dietary Reference Intakes.
enum class IntakeStandard : uint8_t { kRda1989, kDri };

// What today's tables ask of a person: exact age, sex, pregnancy, nursing and smoking.
// Unknown for a person on the 1989 allowances made before the answers were kept.
struct LifeStage {
  bool Known = false;
  int AgeYears = 0;
  bool Female = false;
  bool Pregnant = false;
  bool Nursing = false;
  bool Smoker = false;

  friend bool operator==(const LifeStage&, const LifeStage&) = default;
};

// What a pantry food's matrix row does not hold for both standards: its figures in
// today's units, and its values 8, 15 and 22 in the 1989 units, which its file keeps
// (the matrix holds today's figures there while the person is on today's intakes).
struct PantryFigures {
  TodayFigures Today;
  std::array<double, 3> Rda1989{};  // vitamin A RE, folacin µg, vitamin E alpha-TE
};

struct Store {
  // Pantry
  int FoodCount = 0;
  std::array<FoodText, PantryCapacity + 2> FoodName{};
  std::array<FoodText, PantryCapacity + 2> ServingText{};
  std::array<NutrientRow, PantryCapacity + 2> NutrientMatrix{};
  std::array<PantryFigures, PantryCapacity + 2> FoodFigures{};

  // The goals are row 0 of the matrix.
  double& RdaTable(int j) { return NutrientMatrix[0][j]; }
  double RdaTable(int j) const { return NutrientMatrix[0][j]; }

  // Diets and totals
  std::array<double, PantryCapacity + 1> TestDiet{};
  std::array<double, PantryCapacity + 1> ProgramDiet{};
  std::array<double, kNutrientCount + 1> NutrientTotals{};
  // Beside the totals: the amount each upper limit concerns (retinol for vitamin A,
  // folic acid for folate, the multivitamin alone for niacin, magnesium and vitamin E),
  // and which of both hold an estimate (today's units only).
  std::array<double, kNutrientCount + 1> LimitTotals{};
  std::array<bool, kNutrientCount + 1> EstimatedTotals{};
  std::array<bool, kNutrientCount + 1> EstimatedLimitTotals{};
  double RunningTotal = 0;
  double ScratchReal = 0;

  // Person and text lines
  CountedString<25> PersonName;
  CountedString<25> InputLine;
  CountedString<255> NoticeLine;

  // Answers, choices and flags
  char LastKey = 0;
  char LastExtKey = 0;
  int MainMenuChoice = 1;
  int SubMenuChoice = 0;
  int ValErrorPos = 0;
  bool TakesMultivitamin = false;
  IntakeStandard Standard = IntakeStandard::kRda1989;
  LifeStage Stage;
  bool PrintReport = false;
  bool ScratchFlag = false;

  // The words of the command line, the only outside input besides the keyboard.
  std::vector<std::string> Arguments;
};

// Servings count as chosen (shown in reverse video, listed as a program diet food,
// carried into the test diet) when they exceed half a hundredth: less would show as
// 0.00 in the screens' two decimals.
inline constexpr double kChosenServings = 0.005;
inline bool IsChosen(double servings) { return servings > kChosenServings; }

// Some pantry food has test diet servings (any above 0).
inline bool TestDietHasServings(const Store& store) {
  for (int i = 1; i <= store.FoodCount; ++i)
    if (store.TestDiet[i] > 0) return true;
  return false;
}
