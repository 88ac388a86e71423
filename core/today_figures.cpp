#include "core/today_figures.h"

int TodayFigureOf(int j) {
  switch (j) {
    case kVitaminA:
      return kTodayVitaminA;
    case kFolacin:
      return kTodayFolate;
    case kVitaminE:
      return kTodayVitaminE;
    default:
      return -1;
  }
}

TodayFigures EstimatedToday(const std::array<double, kNutrientCount + 1>& row1989) {
  TodayFigures today;
  today.Known = true;
  today.Amount = {row1989[kVitaminA], row1989[kFolacin], row1989[kVitaminE],
                  row1989[kVitaminA], row1989[kFolacin]};
  today.Estimated = kEveryTodayFigure;
  return today;
}

TodayFigures TodayOf(const TodayFigures& known,
                     const std::array<double, kNutrientCount + 1>& row1989) {
  return known.Known ? known : EstimatedToday(row1989);
}

void AddTodayFigures(TodayFigures& sum, const TodayFigures& food, double amount) {
  sum.Known = true;
  for (int f = 0; f < kTodayFigureCount; ++f) {
    sum.Amount[f] += amount * food.Amount[f];
    if (amount != 0 && food.IsEstimate(f)) sum.SetEstimate(f, true);
  }
}
