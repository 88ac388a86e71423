#include "builder/pivot_rules.h"

#include "builder/builder_totals.h"

namespace {

double Amount(const Store& store, int food, int nutrient) {
  return store.NutrientMatrix[food][nutrient];
}

}  // namespace

double PerCalorie(double amount, double calories) {
  if (calories > 0) return amount / calories;
  return amount > 0 ? kUnboundedDensity : 0;
}

int ChooseBySodium(const BuilderRun& run, const Store& store) {
  const DietTableau& t = run.Tableau;
  const int n = t.N();
  int chosen = kNoColumnChosen;
  double best = 0;
  for (int j = 1; j <= n; ++j) {
    const int k = run.ScanOrder[j];
    if (!(t.Objective[k] > 0)) continue;
    const int v = t.ColumnVariable[k];
    // A slack is held only until a food with sodium turns up: best is still 0 then, so that food
    // replaces it.
    if (v > n) {
      if (chosen == kNoColumnChosen) chosen = k;
    } else {
      const double q = PerCalorie(Amount(store, v, kSodium), Amount(store, v, kCalories));
      if (q > best) {
        best = q;
        chosen = k;
      }
    }
  }
  return chosen;
}

int ChooseRoundRobin(BuilderRun& run) {
  const DietTableau& t = run.Tableau;
  const int n = t.N();
  int position = run.RoundRobinPosition;
  for (int visited = 0; visited < n; ++visited) {
    // With n = 5, both 5 and 0 lead to 1.
    position = position % n + 1;
    const int k = run.ScanOrder[position];
    if (t.Objective[k] > 0) {
      run.RoundRobinPosition = position;
      return k;
    }
  }
  run.RoundRobinPosition = position;
  return kNoColumnChosen;
}

int ChooseLargestObjective(const BuilderRun& run) {
  const DietTableau& t = run.Tableau;
  int chosen = kNoColumnChosen;
  double best = 0;
  for (int j = t.N(); j >= 1; --j) {
    const int k = run.ScanOrder[j];
    if (t.Objective[k] > best) {
      best = t.Objective[k];
      chosen = k;
    }
  }
  return chosen;
}

int ChooseByDensity(const BuilderRun& run, const Store& store, int position) {
  const DietTableau& t = run.Tableau;
  const int n = t.N();
  const int nutrient = BuilderNutrientOrder[position];
  // The goal sets the bar: at 60 per 2000 calories (0.03), a food with 10 in 200 (0.05) passes.
  double best = PerCalorie(store.RdaTable(nutrient), store.RdaTable(kCalories));
  int chosen = kNoColumnChosen;
  for (int j = 1; j <= n; ++j) {
    const int k = run.ScanOrder[j];
    const int v = t.ColumnVariable[k];
    if (!(t.Objective[k] > 0) || v > n) continue;
    const double d = PerCalorie(Amount(store, v, nutrient), Amount(store, v, kCalories));
    if (d > best) {
      chosen = k;
      best = d;
    }
  }
  return chosen;
}

int ChoosePivotRow(const DietTableau& t, int column) {
  int row = kNoRowChosen;
  double least = kNoRatio;
  // From the last row, so that of equal ratios the highest row stays.
  for (int q = t.NR(); q >= 1; --q) {
    const double e = t.Coefficient(q, column);
    // Raising the entering variable lowers a row's basic variable only where the entry is
    // positive. The least ratio marks the first to reach 0, and going further would make it
    // negative: 6 / 2 = 3 wins over 4 / 1 = 4.
    if (!(e > 0)) continue;
    const double ratio = t.RightHandSide[q] / e;
    if (ratio < least) {
      least = ratio;
      row = q;
    }
  }
  return row;
}

int MostOversupplied(const Store& store) {
  const BuilderTotals totals = BuilderTotalsIn(store);
  const double calories = totals.Calories();
  const double calorieGoal = store.RdaTable(kCalories);
  if (!(calories > 0) || !(calorieGoal > 0)) return kNoNutrientMarked;
  int marked = kNoNutrientMarked;
  double best = 1.0;
  for (int p = 1; p <= kNutrientRows; ++p) {
    const std::optional<double> f =
        FractionOfGoal(totals.At(p), store.RdaTable(BuilderNutrientOrder[p]));
    if (!f) continue;
    // The nutrient's share of its goal over the calories' share of theirs.
    const double w = *f / calories * calorieGoal;
    if (w > best) {
      best = w;
      marked = p;
    }
  }
  return marked;
}

double NextSodiumRatio(double divided, double factor, const Store& store) {
  if (!(divided > factor)) return 0;
  const BuilderTotals totals = BuilderTotalsIn(store);
  const double calories = totals.Calories();
  const double sodiumGoal = store.RdaTable(kSodium),
               calorieGoal = store.RdaTable(kCalories);
  if (!(calories > 0) || !(sodiumGoal > 0) || !(calorieGoal > 0)) return 0;
  return (totals.Sodium() / sodiumGoal) / calories * calorieGoal;
}

bool CaloriesBelowGoal(const Store& store) {
  const double goal = store.RdaTable(kCalories);
  return goal > 0 && BuilderTotalsIn(store).Calories() / goal < 1;
}

bool ProteinAboveGoal(const Store& store) {
  const double goal = store.RdaTable(kProtein);
  const double total = BuilderTotalsIn(store).Protein();
  return goal > 0 ? total / goal > 1 : total > goal;
}
