// The state of one run of the diet builder: the tableau and everything the search
// carries from one pivot step to the next.
#pragma once

#include <array>
#include <cstdint>

#include "builder/accuracy.h"
#include "builder/tableau.h"
#include "core/store.h"

// EnteringColumn: no column chosen in advance (the largest objective is searched).
inline constexpr int kNoColumnChosen = 0;
// EnteringColumn: search round-robin at the next step.
inline constexpr int kRoundRobinNext = 999;
// The ratio test found no row with a positive entry and a ratio below kNoRatio.
inline constexpr int kNoRowChosen = 0;
// No nutrient's share of its goal exceeds the calorie share.
inline constexpr int kNoNutrientMarked = 0;
inline constexpr double kNoRatio = 1e10;

inline constexpr double kStartSodiumRatio = 2.0;
inline constexpr double kNoCaloriesSeen = 1e25;

// The sodium rule the user chose, as its factor.
inline constexpr double kSodiumNoLimit = 2.5;
inline constexpr double kSodiumNormal = 1.0;
inline constexpr double kSodiumRestricted = 0.4;

// The lines of one pivot step that wait to be written until the screen is shown: the
// search works them out at every exchange but a person sees only some of them. They
// keep the attribute that was current when they were worked out.
struct WaitingScreen {
  bool announce = false;          // rows 1 and 2 from column 40: the foods up and down
  int leaving = 0, entering = 0;  // their variables
  bool progress = false;          // row 25: the pivot count and the time
  int pivotCount = 0;
  double minutes = 0;
  uint8_t announceAttr = 0;  // of rows 1, 2 and 25
  bool totals = false;       // rows 2..21: the totals (NutrientTotals), the marks aside
  uint8_t totalsAttr = 0;
};

// The search's screen from one step to the next (search_screen draws it).
struct SearchScreen {
  // The nutrient names of the totals display are on the screen (it was not cleared
  // since they were written), so only the values need writing.
  bool TotalsNamesShown = false;
  // What the last step worked out for the screen and has not written yet.
  WaitingScreen Waiting;
  // Hundredths of the day at which the search last showed the screen; -1: not yet.
  long LastShownAt = -1;
};

struct BuilderRun {
  explicit BuilderRun(int n, TableauStorage& storage = HeapStorage())
      : Tableau(n, storage) {}

  DietTableau Tableau;
  // ScanOrder[j], j = 1..N: the column every candidate scan visits at position j.
  std::array<int, PantryCapacity + 1> ScanOrder{};
  // 1..N: chosen in advance by the density choice; kNoColumnChosen; kRoundRobinNext.
  int EnteringColumn = kNoColumnChosen;
  // The row of the last exchange (kNoRowChosen: none could leave).
  int PivotRow = 0;
  // After the totals, the builder position (1..18) of the most oversupplied nutrient,
  // which the density choice takes; kNoNutrientMarked: none.
  int MarkedPosition = kNoNutrientMarked;
  int PivotCount = 0;
  // 0..N: scan position at which the last round-robin search stopped.
  int RoundRobinPosition = 0;
  // Sodium pressure: the sodium rule chooses while it is > 0.9; once 0 it stays 0.
  double SodiumRatio = kStartSodiumRatio;
  double SodiumFactor = kSodiumNormal;
  double MinCalories = kNoCaloriesSeen;
  bool CalorieNoticePending = true;
  double StartMinutes = 0;  // time of day, in minutes, when the search started

  SearchScreen Screen;
  // Every exchange is checked against the programme (debug builds; tests turn it on).
  bool CheckEveryExchange = kCheckAccuracy;
  double WorstDeviation = 0;
};
