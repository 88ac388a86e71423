// A food's figures in today's units, which the 184-byte food record cannot hold: vitamin
// A in µg retinol activity equivalents (RAE), folate in µg dietary folate equivalents
// (DFE), vitamin E in mg alpha-tocopherol, and for the upper limits the part of them that
// a limit concerns: preformed retinol and folic acid (µg). Per serving, as the record's
// values are. A figure the program cannot know is an estimate: the food's figure in the
// 1989 unit stands in for it (RE for vitamin A and retinol, folacin for folate and folic
// acid, alpha-TE for vitamin E), and it is marked as one wherever it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/nutrients.h"

enum TodayFigure : int {
  kTodayVitaminA,   // µg RAE
  kTodayFolate,     // µg DFE
  kTodayVitaminE,   // mg alpha-tocopherol
  kTodayRetinol,    // µg preformed vitamin A
  kTodayFolicAcid,  // µg folic acid
  kTodayFigureCount
};

// The three nutrients whose unit changed, by catalogue number, and their figures.
inline constexpr std::array<int, 3> kChangedUnitNutrients = {kVitaminA, kFolacin,
                                                             kVitaminE};
// The figure of a nutrient whose unit changed, or -1.
int TodayFigureOf(int j);

struct TodayFigures {
  bool Known = false;  // false: nothing known yet; TodayOf estimates every figure
  std::array<double, kTodayFigureCount> Amount{};
  uint8_t Estimated = 0;  // bit f set: Amount[f] is an estimate

  bool IsEstimate(int f) const { return (Estimated >> f) & 1; }
  void SetEstimate(int f, bool estimate) {
    Estimated =
        static_cast<uint8_t>(estimate ? Estimated | (1 << f) : Estimated & ~(1 << f));
  }
  friend bool operator==(const TodayFigures&, const TodayFigures&) = default;
};

inline constexpr uint8_t kEveryTodayFigure = (1 << kTodayFigureCount) - 1;

// Every figure estimated from the food's 1989 figures (values 8, 15 and 22 of its row).
TodayFigures EstimatedToday(const std::array<double, kNutrientCount + 1>& row1989);

// The figures as known, or estimated from the 1989 row when nothing is known.
TodayFigures TodayOf(const TodayFigures& known,
                     const std::array<double, kNutrientCount + 1>& row1989);

// sum += amount x food, each figure an estimate in the sum when it is one in a food
// that counts (amount not 0). A sum starts Known with nothing estimated.
void AddTodayFigures(TodayFigures& sum, const TodayFigures& food, double amount);

// What marks an estimate on screen and paper, right after the figure: "≈" (code page
// 437 0xF7).
inline constexpr std::string_view kEstimateMark = "\xF7";
