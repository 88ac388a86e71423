#include "builder/tableau.h"

#include <new>

#include "builder/builder_totals.h"
#include "core/food_units.h"
#include "diet/totals.h"
#include "platform/fatal.h"

namespace {

class Heap : public TableauStorage {
 public:
  double* Obtain(std::size_t count) override { return new (std::nothrow) double[count]; }
  void GiveBack(double* block, std::size_t) override { delete[] block; }
};

double Amount(const Store& store, int food, int nutrient) {
  return store.NutrientMatrix[food][nutrient];
}

}  // namespace

TableauStorage& HeapStorage() {
  static Heap heap;
  return heap;
}

DietTableau::DietTableau(int n, TableauStorage& storage) : storage_(storage) {
  if (n < 0 || n > PantryCapacity) RuntimeError(kErrOutOfMemory);
  n_ = n;
  nr_ = n + kNutrientRows;
  count_ = static_cast<std::size_t>(n) * (nr_ + 1);
  coefficients_ = storage_.Obtain(count_);
  if (coefficients_ == nullptr) RuntimeError(kErrOutOfMemory);
  for (std::size_t i = 0; i < count_; ++i) coefficients_[i] = 0;
}

DietTableau::~DietTableau() { storage_.GiveBack(coefficients_, count_); }

void LoadFoods(DietTableau& t, const Store& store) {
  const int n = t.N();
  for (int i = 1; i <= n; ++i) {
    for (int r = 1; r <= kNutrientRows; ++r)
      t.SetCoefficient(r, i, Amount(store, i, BuilderNutrientOrder[r]));
    t.Objective[i] = Amount(store, i, kCalories);
    t.ColumnVariable[i] = i;
    // With three foods, food 2 gets its 1 in row 20, whose slack is variable 23.
    for (int j = 1; j <= n; ++j) t.SetCoefficient(kNutrientRows + j, i, j == i ? 1 : 0);
  }
  for (int r = 1; r <= t.NR(); ++r) t.RowVariable[r] = n + r;
}

void RemoveFood(DietTableau& t, int i) {
  for (int r = 1; r <= t.NR(); ++r) t.SetCoefficient(r, i, 0);
  // At 0 the column rules pass this column by; the limit itself is left to SetFoodLimit.
  t.Objective[i] = 0;
  t.Removed[i] = true;
}

double FoodLimit(const DietTableau& t, int i) {
  return t.RightHandSide[kNutrientRows + i];
}

void SetFoodLimit(DietTableau& t, Store& store, int i, double limit) {
  t.RightHandSide[kNutrientRows + i] = limit;
  store.ProgramDiet[i] = limit;
}

std::vector<int> PrepareRightHandSides(DietTableau& t, const Store& store) {
  const int n = t.N();
  for (int r = 1; r <= kNutrientRows; ++r) t.RightHandSide[r] = 0;
  for (int p = 1; p <= kBuilderPositions; ++p) t.MaxTotals[p] = 0;
  // The sums run from the last food to the first, as the totals always have.
  for (int i = n; i >= 1; --i) {
    const double full = FoodLimit(t, i) + store.TestDiet[i];
    for (int r = kNutrientRows; r >= 1; --r)
      t.RightHandSide[r] += Amount(store, i, BuilderNutrientOrder[r]) * full;
    for (int p = kBuilderPositions; p >= 1; --p)
      t.MaxTotals[p] += Amount(store, i, BuilderNutrientOrder[p]) * full;
  }
  for (int r = 1; r <= kNutrientRows; ++r)
    t.RightHandSide[r] -= store.RdaTable(BuilderNutrientOrder[r]);
  if (store.TakesMultivitamin)
    for (int r = 5; r <= kNutrientRows; ++r)
      t.RightHandSide[r] += MultivitaminCredit(store, r);
  std::vector<int> shortRows;
  for (int r = 1; r <= kNutrientRows; ++r)
    if (t.RightHandSide[r] < 0) shortRows.push_back(r);
  return shortRows;
}

double MultivitaminCredit(const Store& store, int r) {
  if (OnTodaysIntakes(store) && BuilderNutrientOrder[r] == kFolacin)
    return MultivitaminToday[kFolacin];
  return BuilderMultivitaminCredit[r];
}

double ShortfallPercent(const DietTableau& t, const Store& store, int r) {
  // A row at -15 against a goal of 60 lacks 25 percent; the goal must not be 0.
  return -t.RightHandSide[r] / store.RdaTable(BuilderNutrientOrder[r]) * 100;
}

void CurrentTotals(const DietTableau& t, Store& store) {
  WritableBuilderTotals totals = BuilderTotalsIn(store);
  for (int p = 1; p <= kBuilderPositions; ++p) totals.At(p) = t.MaxTotals[p];
  for (int q = t.NR(); q >= 1; --q) {
    const int v = t.RowVariable[q];
    if (v > t.N()) continue;
    const double y = t.RightHandSide[q];
    for (int p = kBuilderPositions; p >= 1; --p)
      totals.At(p) -= Amount(store, v, BuilderNutrientOrder[p]) * y;
  }
}

void ExtractProgramDiet(const DietTableau& t, Store& store) {
  for (int q = 1; q <= t.NR(); ++q) {
    const int v = t.RowVariable[q];
    // The subtraction is in place, so it must run once only: a limit of 4 less 1.5 gives 2.5, and
    // a second call would give 1.
    if (v <= t.N()) store.ProgramDiet[v] -= t.RightHandSide[q];
  }
}
