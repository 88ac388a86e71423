#include "diet/food_analysis.h"

#include <algorithm>
#include <cmath>

#include "console/primitives.h"
#include "core/food_units.h"
#include "core/format.h"
#include "diet/screen_row.h"
#include "diet/source_strength.h"
#include "diet/totals.h"

namespace {

constexpr char kDitto[] = " \"  \"   \"";  // under " % of calories"
constexpr int kFirstRanked = kSaturatedFat;
constexpr int kRankBoxColumn = 70;

}  // namespace

double CalorieBase(const NutrientRow& food) {
  return std::max(food[kCalories],
                  CaloriesPerGram(kProtein) * food[kProtein] +
                      CaloriesPerGram(kCarbohydrates) * food[kCarbohydrates] +
                      CaloriesPerGram(kFat) * food[kFat]);
}

double FoodCalorieShare(const NutrientRow& food, int j) {
  const double base = CalorieBase(food);
  if (base <= 0) return 0;
  return 100 * CaloriesPerGram(j) * food[j] / base;
}

bool IsDenseSource(const NutrientRow& food, const NutrientRow& goals, int j) {
  const double amount = food[j], calories = food[kCalories];
  if (amount <= 0 || goals[kCalories] <= 0) return false;
  // Rules out 0 for both divisors below. As an example, 10 in 100 calories against goals of 60 and
  // 2000 calories gives 0.1 / 60 x 2000 = 3.3, which is dense.
  if (calories <= 0 || goals[j] == 0) return true;
  return (amount / calories) / goals[j] * goals[kCalories] > 2.0;
}

int FoodRank(const Store& store, int food, int j) {
  const auto& m = store.NutrientMatrix;
  const SourceStrength own = StrengthOf(m[food][j], m[food][kCalories]);
  int rank = 1;
  // The scratch food in slot FoodCount + 1 is outside this loop, so it can be placed among the
  // pantry foods without counting as one.
  for (int i = 1; i <= store.FoodCount; ++i)
    if (Stronger(StrengthOf(m[i][j], m[i][kCalories]), own)) ++rank;
  return rank;
}

bool RankInTopThird(int rank, int foodCount) {
  // For 10 foods the limit is 3, so ranks 1 and 2 pass.
  return rank < static_cast<int>(std::floor(foodCount / 3.0 + 0.5));
}

AnalysisHeading AnalysisHeadingOf(int nameLength, int servingLength) {
  constexpr int kPreferred = 45;
  constexpr int kLabel = 16;  // "Serving size is "
  constexpr int kLead = 12;   // "Analysis of "
  AnalysisHeading heading;
  // A serving text of up to 9 characters keeps column 45; one of 25 moves the label to 29, leaving
  // 14 characters for the name.
  heading.servingColumn = std::min(kPreferred, kRankBoxColumn - kLabel - servingLength);
  // "Analysis of " NAME ":" and a blank before the label.
  heading.nameRoom = std::clamp(heading.servingColumn - kLead - 3, 0, nameLength);
  return heading;
}

void ShowFoodAnalysis(Store& store, Console& con, int food) {
  const NutrientRow& a = store.NutrientMatrix[food];
  const NutrientRow& goals = store.NutrientMatrix[0];
  const AnalysisHeading heading =
      AnalysisHeadingOf(store.FoodName[food].size(), store.ServingText[food].size());
  con.ClearScreen();
  con.Write("Analysis of ");
  SetTextStyle(con, kStyleReverse);
  con.Write(CutToWords(store.FoodName[food], heading.nameRoom));
  SetTextStyle(con, kStyleNormal);
  con.Write(":");
  TabTo(con, heading.servingColumn);
  WriteInRow(con, "Serving size is ");
  SetTextStyle(con, kStyleReverse);
  WriteInRow(con, store.ServingText[food]);
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
  SetTextStyle(con, kStyleReverse);
  con.Write("Nutrient           unit         total        % of RDA");
  con.WriteLn();
  SetTextStyle(con, kStyleNormal);
  const TodayFigures today = TodayOfFood(store, food);
  for (int j = 1; j <= kNutrientCount; ++j) {
    SetTextStyle(con, IsDenseSource(a, goals, j) ? kStyleBright : kStyleNormal);
    WriteNutrientFigures(con, j, NutrientUnit(store, j), a[j], goals[j], {6, 2}, {6, 1},
                         ShownAsEstimate(store, today, j));
    SetTextStyle(con, kStyleNormal);
    if (j >= kProtein && j <= kFat) {
      TabTo(con, 56);
      WriteInRow(con, FormatReal(FoodCalorieShare(a, j), 6, 1));
      WriteInRow(con, j == kProtein ? " % of calories" : kDitto);
    }
    con.WriteLn();
  }
}

void ShowFoodRanks(Store& store, Console& con, int food) {
  con.GotoXY(1, 2);
  TabTo(con, kRankBoxColumn);
  WriteBoxed(con, "RANK", kStyleReverse);
  // Nutrient j stands on row j + 2 of the analysis, so row 7 must be that of the first ranked one,
  // and each pass must end its line, even for an amount of 0.
  con.GotoXY(1, 7);
  for (int j = kFirstRanked; j <= kNutrientCount; ++j) {
    if (store.NutrientMatrix[food][j] == 0) {
      TabTo(con, 71);
      con.WriteLn(" --");
      continue;
    }
    const int rank = FoodRank(store, food, j);
    if (RankInTopThird(rank, store.FoodCount)) SetTextStyle(con, kStyleReverse);
    TabTo(con, 71);
    con.WriteLn(FormatInt(rank, 3));
    SetTextStyle(con, kStyleNormal);
  }
}
