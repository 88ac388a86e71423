#include "diet/food_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "console/primitives.h"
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
                  4 * food[kProtein] + 4 * food[kCarbohydrates] + 9 * food[kFat]);
}

double FoodCalorieShare(const NutrientRow& food, int j) {
  const double base = CalorieBase(food);
  if (base <= 0) return 0;
  return (j == kFat ? 900 : 400) * food[j] / base;
}

bool IsDenseSource(const NutrientRow& food, const NutrientRow& goals, int j) {
  const double amount = food[j], calories = food[kCalories];
  if (amount <= 0 || goals[kCalories] <= 0) return false;
  if (calories <= 0 || goals[j] == 0) return true;
  return (amount / calories) / goals[j] * goals[kCalories] > 2.0;
}

int FoodRank(const Store& store, int food, int j) {
  const auto& m = store.NutrientMatrix;
  const SourceStrength own = StrengthOf(m[food][j], m[food][kCalories]);
  int rank = 1;
  for (int i = 1; i <= store.FoodCount; ++i)
    if (Stronger(StrengthOf(m[i][j], m[i][kCalories]), own)) ++rank;
  return rank;
}

bool RankInTopThird(int rank, int foodCount) {
  return rank < static_cast<int>(std::floor(foodCount / 3.0 + 0.5));
}

int ServingSizeColumn(int servingLength) {
  constexpr int kPreferred = 45, kLeftmost = 40, kLabel = 16;      // "Serving size is "
  const int clearOfBox = kRankBoxColumn - kLabel - servingLength;  // ends by column 69
  if (clearOfBox >= kLeftmost) return std::min(kPreferred, clearOfBox);
  return std::clamp(kLastColumn + 1 - kLabel - servingLength, kLeftmost, kPreferred);
}

void ShowFoodAnalysis(Store& store, Console& con, int food) {
  const NutrientRow& a = store.NutrientMatrix[food];
  const NutrientRow& goals = store.NutrientMatrix[0];
  con.ClearScreen();
  con.Write("Analysis of ");
  SetTextStyle(con, kStyleReverse);
  con.Write(store.FoodName[food]);
  SetTextStyle(con, kStyleNormal);
  con.Write(":");
  TabTo(con, ServingSizeColumn(store.ServingText[food].size()));
  WriteInRow(con, "Serving size is ");
  SetTextStyle(con, kStyleReverse);
  WriteInRow(con, store.ServingText[food]);
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
  SetTextStyle(con, kStyleReverse);
  con.Write("Nutrient           unit         total        % of RDA");
  con.WriteLn();
  SetTextStyle(con, kStyleNormal);
  for (int j = 1; j <= kNutrientCount; ++j) {
    SetTextStyle(con, IsDenseSource(a, goals, j) ? kStyleBright : kStyleNormal);
    WriteInRow(con, NutrientNames[j]);
    TabTo(con, 20);
    WriteInRow(con, NutrientUnits[j]);
    TabTo(con, 31);
    WriteInRow(con, FormatReal(a[j], 6, 2));
    TabTo(con, 46);
    WriteInRow(con, FormatReal(PercentOfGoal(a[j], goals[j]), 6, 1));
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
  // A long serving text on row 1 reaches under the box: it stays readable, and the box
  // goes without its top edge.
  constexpr int kBoxWidth = 6;
  std::array<Cell, kBoxWidth> underTop;
  bool textUnderTop = false;
  for (int c = 0; c < kBoxWidth; ++c) {
    underTop[c] = con.Screen().At(1, kRankBoxColumn + c);
    textUnderTop = textUnderTop || underTop[c].ch != ' ';
  }
  con.GotoXY(1, 2);
  TabTo(con, kRankBoxColumn);
  WriteBoxed(con, "RANK", kStyleReverse);
  if (textUnderTop)
    for (int c = 0; c < kBoxWidth; ++c)
      con.Screen().At(1, kRankBoxColumn + c) = underTop[c];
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
