// A pantry made in the test: foods with the few nutrients a case needs, the goals, and a
// scripted console to run one dialogue on.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

struct NutrientAmount {
  int nutrient;
  double amount;
};

// Appends a food with the given nutrients (all others 0); returns its number.
inline int AddFood(Store& store, std::string_view name, std::string_view serving,
                   std::initializer_list<NutrientAmount> amounts) {
  const int i = ++store.FoodCount;
  store.FoodName[i] = name;
  store.ServingText[i] = serving;
  store.NutrientMatrix[i] = {};
  for (const NutrientAmount& a : amounts) store.NutrientMatrix[i][a.nutrient] = a.amount;
  return i;
}

// Goals of an ordinary adult, sodium at its 3000 limit.
inline void SetTypicalGoals(Store& store) {
  const double goals[kNutrientCount + 1] = {0,    2000, 50,  300,  65, 20,  300, 25,
                                            1000, 60,   1.5, 1.7,  19, 2,   2,   200,
                                            3000, 800,  10,  3500, 15, 350, 10};
  for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = goals[j];
}

// n foods "Food 1".. "Food n" of 100 kilocalories and a little of every nutrient.
inline void FillPantry(Store& store, int n) {
  for (int i = 1; i <= n; ++i) {
    AddFood(store, "Food " + std::to_string(i), "1 cup=100 g.", {});
    for (int j = 1; j <= kNutrientCount; ++j) store.NutrientMatrix[i][j] = j + i % 7;
    store.NutrientMatrix[i][kCalories] = 100;
  }
}

struct Placed {
  int column;
  std::string_view text;
};
// The text of a row with each piece at its column, as RowText gives it back.
inline std::string RowOf(std::initializer_list<Placed> pieces) {
  std::string row;
  for (const Placed& p : pieces) {
    if (static_cast<int>(row.size()) < p.column - 1) row.resize(p.column - 1, ' ');
    row.replace(p.column - 1, p.text.size(), p.text);
  }
  return row;
}

// A console on a scripted backend with a fresh store.
struct DietScreen {
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  const ScreenMemory& screen() const { return con.Screen(); }
};

// True when some row of the screen shows a number that went wrong.
inline bool ShowsNonNumber(const ScreenMemory& screen) {
  for (int row = 1; row <= ScreenMemory::kRows; ++row) {
    const std::string text = RowText(screen, row);
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
      return true;
  }
  return false;
}
