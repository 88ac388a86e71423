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

// Four reals worked on at once (two SSE2 or one AVX register).
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
static_assert(kBuilderPositions == 20);

// When more than this share of the front rows is touched, the update walks the front of
// every column block whole: a row whose pivot-column entry is 0 then subtracts an exact
// 0 and keeps its value.
constexpr int kFrontWalkNumerator = 1;
constexpr int kFrontWalkDenominator = 8;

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
  const std::size_t coefficients = stride_ * static_cast<std::size_t>(n);
  count_ = coefficients + kAmountStride * static_cast<std::size_t>(n + 1);
  block_ = storage_.Obtain(count_);
  if (block_ == nullptr) RuntimeError(kErrOutOfMemory);
  for (std::size_t i = 0; i < count_; ++i) block_[i] = 0;
  amounts_ = block_ + coefficients;
  for (int r = 1; r <= nr_; ++r) slotOfRow_[r] = rowOfSlot_[r] = r;
  front_ = nr_;
}

DietTableau::~DietTableau() { storage_.GiveBack(block_, count_); }

void DietTableau::Cluster() {
  std::array<int, kTableauRowCapacity + 1> entries{};  // by slot
  for (int k = 1; k <= n_; ++k) {
    const double* block = Block(k);
    for (int p = 1; p <= nr_; ++p) entries[p] += block[p] != 0;
  }
  std::array<int, kTableauRowCapacity + 1> order;  // the slots in their new order
  int next = 1;
  for (int p = 1; p <= nr_; ++p)
    if (entries[p] > 1) order[next++] = p;
  front_ = next - 1;
  for (int p = 1; p <= nr_; ++p)
    if (entries[p] <= 1) order[next++] = p;
  bool moved = false;
  for (int p = 1; p <= nr_; ++p) moved = moved || order[p] != p;
  if (!moved) return;
  std::array<double, kTableauRowCapacity + 1> moving;
  for (int k = 1; k <= n_; ++k) {
    double* block = Block(k);
    for (int p = 1; p <= nr_; ++p) moving[p] = block[order[p]];
    for (int p = 1; p <= nr_; ++p) block[p] = moving[p];
  }
  std::array<int, kTableauRowCapacity + 1> rows = rowOfSlot_;
  for (int p = 1; p <= nr_; ++p) {
    rowOfSlot_[p] = rows[order[p]];
    slotOfRow_[rowOfSlot_[p]] = p;
  }
}

void DietTableau::Promote(int slot) {
  const int to = ++front_;
  if (to == slot) return;
  for (int k = 1; k <= n_; ++k) std::swap(Block(k)[slot], Block(k)[to]);
  std::swap(rowOfSlot_[slot], rowOfSlot_[to]);
  slotOfRow_[rowOfSlot_[slot]] = slot;
  slotOfRow_[rowOfSlot_[to]] = to;
}

void LoadFoods(DietTableau& t, const Store& store) {
  const int n = t.N();
  for (int i = 1; i <= n; ++i) {
    for (int r = 1; r <= kNutrientRows; ++r)
      t.SetCoefficient(r, i, Amount(store, i, BuilderNutrientOrder[r]));
    for (int p = 1; p <= kBuilderPositions; ++p)
      t.Amounts(i)[p] = Amount(store, i, BuilderNutrientOrder[p]);
    t.Objective[i] = Amount(store, i, kCalories);
    t.ColumnVariable[i] = i;
    for (int j = 1; j <= n; ++j) t.SetCoefficient(kNutrientRows + j, i, j == i ? 1 : 0);
  }
  for (int r = 1; r <= t.NR(); ++r) t.RowVariable[r] = n + r;
  t.Cluster();
}

void RemoveFood(DietTableau& t, int i) {
  double* block = t.Block(i);
  for (int p = 1; p <= t.NR(); ++p) block[p] = 0;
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
  double* pivotBlock = t.Block(s);
  const int pivotSlot = t.Slot(r);

  // 1-2. p' := 1 / p; row r := row r * p' (nothing to do for a pivot of exactly 1).
  // e(j) := T'(r, j), kept for the updates below.
  const double p = pivotBlock[pivotSlot];
  const double pInv = p != 1 ? 1 / p : 1;
  std::array<double, PantryCapacity + 1> e;
  for (int j = 1; j <= n; ++j) {
    double& entry = t.Block(j)[pivotSlot];
    if (j != s && p != 1) entry *= pInv;
    e[j] = entry;
  }
  if (p != 1) {
    pivotBlock[pivotSlot] = pInv;
    t.RightHandSide[r] *= pInv;
  }

  // The rows to update, q != r with f(q) = T(q, s) != 0, by slot: those in the front
  // slots also as factors over the whole front (0 where a row is left alone), the
  // others listed. The lists are written without branches: an entry that does not
  // count is overwritten by the next one.
  const int front = t.Front();
  std::array<int, kTableauRowCapacity + 1> frontSlots, backSlots;
  std::array<double, kTableauRowCapacity + 1> frontFactors, backFactors;
  std::array<double, kTableauRowCapacity + 4> frontMask;
  int inFront = 0, inBack = 0;
  for (int slot = 1; slot <= front; ++slot) {
    const double f = pivotBlock[slot];
    const bool update = (slot != pivotSlot) & (f != 0);
    frontMask[slot] = update ? f : 0;
    frontSlots[inFront] = slot;
    frontFactors[inFront] = f;
    inFront += update;
  }
  for (int slot = front + 1; slot <= nr; ++slot) {
    const double f = pivotBlock[slot];
    backSlots[inBack] = slot;
    backFactors[inBack] = f;
    inBack += (slot != pivotSlot) & (f != 0);
  }
  // 3. b(q) := b(q) - b'(r) f(q); T(q, s) := -f(q) p'.
  const double rhsR = t.RightHandSide[r];
  auto updatePivotColumn = [&](int slot, double f) {
    t.RightHandSide[t.RowAt(slot)] -= rhsR * f;
    pivotBlock[slot] = -f * pInv;
  };
  for (int m = 0; m < inFront; ++m) updatePivotColumn(frontSlots[m], frontFactors[m]);
  for (int m = 0; m < inBack; ++m) updatePivotColumn(backSlots[m], backFactors[m]);

  //    T(q, j) := T(q, j) - f(q) e(j), for every column j != s with e(j) != 0.
  std::array<int, PantryCapacity + 1> columns;
  std::array<double, PantryCapacity + 1> columnE;
  int count = 0;
  bool finite = true;
  for (int j = 1; j <= n; ++j) {
    columns[count] = j;
    columnE[count] = e[j];
    const bool counts = (j != s) & (e[j] != 0);
    finite &= !counts || std::isfinite(e[j]);
    count += counts;
  }
  double* block = t.Block(1);
  const std::size_t stride = static_cast<std::size_t>(nr) + 1;
  if (count > 0 && inFront + inBack > 0) {
    // Where many front rows are touched, the front is walked whole.
    if (finite && inFront * kFrontWalkDenominator > front * kFrontWalkNumerator) {
      SubtractAlongColumns(block, stride, columns.data(), columnE.data(), count,
                           frontMask.data(), front);
    } else {
      SubtractAtRows(block, stride, columns.data(), columnE.data(), count,
                     frontSlots.data(), frontFactors.data(), inFront);
    }
    SubtractAtRows(block, stride, columns.data(), columnE.data(), count, backSlots.data(),
                   backFactors.data(), inBack);
  }

  // 4. d(j) := d(j) - d(s) e(j) for j != s; then d(s) := -d(s) p'.
  const double ds = t.Objective[s];
  for (int j = 1; j <= n; ++j)
    if (j != s) t.Objective[j] -= ds * e[j];
  t.Objective[s] = -ds * pInv;

  // Rows touched behind the front now hold row r's entries too: they join the front,
  // which so keeps every row with more than one entry.
  if (count > 0) {
    for (int m = 0; m < inBack; ++m) t.Promote(backSlots[m]);
    if (t.Slot(r) > t.Front()) t.Promote(t.Slot(r));
  }
}

void CurrentTotals(const DietTableau& t, Store& store) {
  const int n = t.N();
  // Positions 1..20 as ten pairs, kept in registers.
  using Pair = double __attribute__((vector_size(2 * sizeof(double))));
  constexpr int kPairs = kBuilderPositions / 2;
  Pair totals[kPairs];
#pragma GCC unroll 10
  for (int g = 0; g < kPairs; ++g)
    std::memcpy(&totals[g], &t.MaxTotals[1 + 2 * g], sizeof(Pair));
  for (int q = t.NR(); q >= 1; --q) {
    const int v = t.RowVariable[q];
    if (v > n) continue;
    const double y = t.RightHandSide[q];
    const double* a = t.Amounts(v) + 1;  // a(v, n(p)), the same values as the pantry's
#pragma GCC unroll 10
    for (int g = 0; g < kPairs; ++g) {
      Pair amounts;
      std::memcpy(&amounts, a + 2 * g, sizeof amounts);
      totals[g] -= amounts * y;
    }
  }
#pragma GCC unroll 10
  for (int g = 0; g < kPairs; ++g)
    std::memcpy(&store.NutrientTotals[1 + 2 * g], &totals[g], sizeof(Pair));
}

void ExtractProgramDiet(const DietTableau& t, Store& store) {
  for (int q = 1; q <= t.NR(); ++q) {
    const int v = t.RowVariable[q];
    if (v <= t.N()) store.ProgramDiet[v] -= t.RightHandSide[q];
  }
}
