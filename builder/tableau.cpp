#include "builder/tableau.h"

#include <cmath>
#include <cstring>
#include <new>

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

// Past this share of rows touched, the update walks whole column blocks: a row whose
// pivot-column entry is 0 then subtracts an exact 0 and keeps its value.
constexpr int kDenseShareNumerator = 1;
constexpr int kDenseShareDenominator = 8;

}  // namespace

TableauStorage& HeapStorage() {
  static Heap heap;
  return heap;
}

DietTableau::DietTableau(int n, TableauStorage& storage) : storage_(storage) {
  if (n < 0 || n > PantryCapacity) RuntimeError(kErrOutOfMemory);
  n_ = n;
  nr_ = n + kNutrientRows;
  stride_ = static_cast<std::size_t>(nr_) + 1;
  count_ = stride_ * static_cast<std::size_t>(n);
  if (count_ > 0) {
    block_ = storage_.Obtain(count_);
    if (block_ == nullptr) RuntimeError(kErrOutOfMemory);
    for (std::size_t i = 0; i < count_; ++i) block_[i] = 0;
  }
}

DietTableau::~DietTableau() {
  if (block_ != nullptr) storage_.GiveBack(block_, count_);
}

void LoadFoods(DietTableau& t, const Store& store) {
  const int n = t.N();
  for (int i = 1; i <= n; ++i) {
    double* column = t.Column(i);
    for (int r = 1; r <= kNutrientRows; ++r)
      column[r] = Amount(store, i, BuilderNutrientOrder[r]);
    t.Objective[i] = Amount(store, i, kCalories);
    t.ColumnVariable[i] = i;
    for (int j = 1; j <= n; ++j) column[kNutrientRows + j] = (j == i) ? 1 : 0;
  }
  for (int r = 1; r <= t.NR(); ++r) t.RowVariable[r] = n + r;
}

void RemoveFood(DietTableau& t, int i) {
  double* column = t.Column(i);
  for (int r = 1; r <= t.NR(); ++r) column[r] = 0;
  t.Objective[i] = 0;
  t.Removed[i] = true;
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
    const double full = t.RightHandSide[kNutrientRows + i] + store.TestDiet[i];
    for (int r = kNutrientRows; r >= 1; --r)
      t.RightHandSide[r] += Amount(store, i, BuilderNutrientOrder[r]) * full;
    const double most = store.ProgramDiet[i] + store.TestDiet[i];
    for (int p = kBuilderPositions; p >= 1; --p)
      t.MaxTotals[p] += Amount(store, i, BuilderNutrientOrder[p]) * most;
  }
  for (int r = 1; r <= kNutrientRows; ++r)
    t.RightHandSide[r] -= store.RdaTable(BuilderNutrientOrder[r]);
  if (store.TakesMultivitamin)
    for (int r = 5; r <= kNutrientRows; ++r)
      t.RightHandSide[r] += BuilderMultivitaminCredit[r];
  std::vector<int> shortRows;
  for (int r = 1; r <= kNutrientRows; ++r)
    if (t.RightHandSide[r] < 0) shortRows.push_back(r);
  return shortRows;
}

double ShortfallPercent(const DietTableau& t, const Store& store, int r) {
  return -t.RightHandSide[r] / store.RdaTable(BuilderNutrientOrder[r]) * 100;
}

namespace {

// The update's inner loops, on x86-64 also built for AVX2 and chosen when the processor
// has it. They multiply and subtract without fusing, so every build gives the same bits.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define MENUTROVE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MENUTROVE_VECTOR_CLONES
#endif

using Lanes = double __attribute__((vector_size(4 * sizeof(double))));

// column[q] := column[q] - f[q] * e for q = 1..nr; the caller has e finite and f[q] = 0
// where a row is to keep its value (x - 0 * e is x).
MENUTROVE_VECTOR_CLONES
void SubtractAlongColumns(double* __restrict block, std::size_t stride,
                          const int* columns, const double* e, int count,
                          const double* __restrict f, int nr) {
  for (int m = 0; m < count; ++m) {
    double* __restrict column = block + static_cast<std::size_t>(columns[m] - 1) * stride;
    const double ej = e[m];
    int q = 1;
    for (; q + 3 <= nr; q += 4) {
      Lanes c, fq;
      std::memcpy(&c, column + q, sizeof c);
      std::memcpy(&fq, f + q, sizeof fq);
      c -= fq * ej;
      std::memcpy(column + q, &c, sizeof c);
    }
    for (; q <= nr; ++q) column[q] -= f[q] * ej;
  }
}

// The same for the listed rows only.
void SubtractAtRows(double* __restrict block, std::size_t stride, const int* columns,
                    const double* e, int count, const int* rows, const double* factors,
                    int touched) {
  for (int m = 0; m < count; ++m) {
    double* __restrict column = block + static_cast<std::size_t>(columns[m] - 1) * stride;
    const double ej = e[m];
    for (int k = 0; k < touched; ++k) column[rows[k]] -= factors[k] * ej;
  }
}

}  // namespace

// Each coefficient outside row r and column s changes once, by
//   T(q, j) := T(q, j) - T(q, s) * T'(r, j),
// from values no other update of the exchange writes; so the columns may be walked in
// any order and each column's block straight down, with the same results.
void Exchange(DietTableau& t, int r, int s) {
  const int n = t.N(), nr = t.NR();
  double* pivotColumn = t.Column(s);

  // 1-2. p' := 1 / p; row r := row r * p' (nothing to do for a pivot of exactly 1).
  // e(j) := T'(r, j), kept for the updates below.
  const double p = pivotColumn[r];
  const double pInv = p != 1 ? 1 / p : 1;
  std::array<double, PantryCapacity + 1> e;
  for (int j = 1; j <= n; ++j) {
    double& entry = t.Column(j)[r];
    if (j != s && p != 1) entry *= pInv;
    e[j] = entry;
  }
  if (p != 1) {
    pivotColumn[r] = pInv;
    t.RightHandSide[r] *= pInv;
  }

  // The rows to update, q != r with f(q) = T(q, s) != 0.
  std::array<int, kTableauRowCapacity> rows;
  std::array<double, kTableauRowCapacity> factors;
  std::array<double, kTableauRowCapacity + 4> denseFactors;  // f(q), 0 where untouched
  int touched = 0;
  for (int q = 1; q <= nr; ++q) {
    const double f = pivotColumn[q];
    const bool update = q != r && f != 0;
    denseFactors[q] = update ? f : 0;
    if (!update) continue;
    rows[touched] = q;
    factors[touched] = f;
    ++touched;
  }

  // 3. b(q) := b(q) - b'(r) f(q); T(q, s) := -f(q) p'.
  const double rhsR = t.RightHandSide[r];
  for (int k = 0; k < touched; ++k) {
    const int q = rows[k];
    t.RightHandSide[q] -= rhsR * factors[k];
    pivotColumn[q] = -factors[k] * pInv;
  }
  //    T(q, j) := T(q, j) - f(q) e(j), for every column j != s with e(j) != 0. Where many
  //    rows are touched, whole blocks are walked; f(q) = 0 keeps the others.
  std::array<int, PantryCapacity> denseColumns, listedColumns;
  std::array<double, PantryCapacity> denseE, listedE;
  int dense = 0, listed = 0;
  const bool walkBlocks = touched * kDenseShareDenominator > nr * kDenseShareNumerator;
  for (int j = 1; j <= n; ++j) {
    if (j == s || e[j] == 0 || touched == 0) continue;
    if (walkBlocks && std::isfinite(e[j])) {
      denseColumns[dense] = j;
      denseE[dense++] = e[j];
    } else {
      listedColumns[listed] = j;
      listedE[listed++] = e[j];
    }
  }
  double* block = t.Column(1);
  const std::size_t stride = static_cast<std::size_t>(nr) + 1;
  if (dense > 0)
    SubtractAlongColumns(block, stride, denseColumns.data(), denseE.data(), dense,
                         denseFactors.data(), nr);
  if (listed > 0)
    SubtractAtRows(block, stride, listedColumns.data(), listedE.data(), listed,
                   rows.data(), factors.data(), touched);

  // 4. d(j) := d(j) - d(s) e(j) for j != s; then d(s) := -d(s) p'.
  const double ds = t.Objective[s];
  for (int j = 1; j <= n; ++j)
    if (j != s) t.Objective[j] -= ds * e[j];
  t.Objective[s] = -ds * pInv;
}

void CurrentTotals(const DietTableau& t, Store& store) {
  const int n = t.N();
  for (int p = 1; p <= kBuilderPositions; ++p) store.NutrientTotals[p] = t.MaxTotals[p];
  for (int q = t.NR(); q >= 1; --q) {
    const int v = t.RowVariable[q];
    if (v > n) continue;
    const double y = t.RightHandSide[q];
    for (int p = kBuilderPositions; p >= 1; --p)
      store.NutrientTotals[p] -= Amount(store, v, BuilderNutrientOrder[p]) * y;
  }
}

void ExtractProgramDiet(const DietTableau& t, Store& store) {
  for (int q = 1; q <= t.NR(); ++q) {
    const int v = t.RowVariable[q];
    if (v <= t.N()) store.ProgramDiet[v] -= t.RightHandSide[q];
  }
}
