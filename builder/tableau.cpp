#include "builder/tableau.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "builder/lanes.h"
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

static_assert(kBuilderPositions == 20);

// entries[p] := the number of blocks, of n stride apart, whose slot p is not 0, for the
// slots 0..stride - 1 (slot 0 and the padding hold 0).
MENUTROVE_VECTOR_CLONES
void CountEntries(const double* blocks, std::size_t stride, int n, int* entries) {
  for (std::size_t p = 0; p < stride; p += 4) {
    LaneMask count = {};
    for (int k = 0; k < n; ++k) {
      Lanes x;
      LOAD_LANES(x, blocks + k * stride + p);
      count -= x != 0;  // a lane of all ones is -1
    }
    for (int i = 0; i < 4; ++i) entries[p + i] = static_cast<int>(count[i]);
  }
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
  stride_ = (static_cast<std::size_t>(nr_) + kSlotGroup) / kSlotGroup * kSlotGroup;
  const std::size_t coefficients = stride_ * static_cast<std::size_t>(n);
  // kSlotGroup reals more to start the blocks on a 64-byte line, and as many again to
  // start the amounts' position 1 on one.
  count_ =
      coefficients + kAmountStride * static_cast<std::size_t>(n + 1) + 2 * kSlotGroup;
  obtained_ = storage_.Obtain(count_);
  if (obtained_ == nullptr) RuntimeError(kErrOutOfMemory);
  for (std::size_t i = 0; i < count_; ++i) obtained_[i] = 0;
  constexpr std::uintptr_t kLine = kSlotGroup * sizeof(double);
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(obtained_);
  block_ = obtained_ + ((kLine - at % kLine) % kLine) / sizeof(double);
  amounts_ = block_ + coefficients + kSlotGroup - 1;  // Amounts(0)[1] on a line
  for (int r = 1; r <= nr_; ++r) slotOfRow_[r] = rowOfSlot_[r] = r;
  front_ = nr_;
}

DietTableau::~DietTableau() { storage_.GiveBack(obtained_, count_); }

void DietTableau::Cluster() {
  SettleAll();
  std::array<int, kSlotCapacity> entries{};  // by slot
  CountEntries(block_, stride_, n_, entries.data());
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
  // The pending updates move with their rows.
  for (int m = 0; m < pending_; ++m) std::swap(pendingF_[m][slot], pendingF_[m][to]);
  std::swap(rowOfSlot_[slot], rowOfSlot_[to]);
  slotOfRow_[rowOfSlot_[slot]] = slot;
  slotOfRow_[rowOfSlot_[to]] = to;
}

void LoadFoods(DietTableau& t, const Store& store) {
  const int n = t.N();
  for (int i = 1; i <= n; ++i) {
    double* block = t.Column(i);  // zero, as the tableau was made
    for (int r = 1; r <= kNutrientRows; ++r)
      block[t.Slot(r)] = Amount(store, i, BuilderNutrientOrder[r]);
    block[t.Slot(kNutrientRows + i)] = 1;
    for (int p = 1; p <= kBuilderPositions; ++p)
      t.Amounts(i)[p] = Amount(store, i, BuilderNutrientOrder[p]);
    t.Objective[i] = Amount(store, i, kCalories);
    t.ColumnVariable[i] = i;
  }
  for (int r = 1; r <= t.NR(); ++r) t.RowVariable[r] = n + r;
  t.Cluster();
}

void RemoveFood(DietTableau& t, int i) {
  double* block = t.Column(i);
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

// totals[p - 1] := totals[p - 1] - a(v, n(p)) y(q), p = 1..20, for the rows q from the
// last to the first whose basic variable v is a food, y(q) their right-hand side.
MENUTROVE_VECTOR_CLONES
void SubtractFoods(double* __restrict totals, const DietTableau& t) {
  const int n = t.N();
  // The foods of the food rows and their y, listed without branches: which rows hold
  // foods follows no pattern.
  std::array<int, kTableauRowCapacity> foods;
  std::array<double, kTableauRowCapacity> y;
  int count = 0;
  for (int q = t.NR(); q >= 1; --q) {
    const int v = t.RowVariable[q];
    foods[count] = v;
    y[count] = t.RightHandSide[q];
    count += v <= n;
  }
  constexpr int kGroups = kBuilderPositions / 4;
  Lanes sums[kGroups];  // kept in registers
#pragma GCC unroll 5
  for (int g = 0; g < kGroups; ++g) LOAD_LANES(sums[g], totals + 4 * g);
  for (int c = 0; c < count; ++c) {
    const double* a = t.Amounts(foods[c]) + 1;
    const double yq = y[c];
#pragma GCC unroll 5
    for (int g = 0; g < kGroups; ++g) {
      Lanes lanes;
      LOAD_LANES(lanes, a + 4 * g);
      sums[g] -= lanes * yq;
    }
  }
#pragma GCC unroll 5
  for (int g = 0; g < kGroups; ++g) STORE_LANES(totals + 4 * g, sums[g]);
}

}  // namespace

void CurrentTotals(const DietTableau& t, Store& store) {
  std::array<double, kBuilderPositions> totals;
  std::memcpy(totals.data(), &t.MaxTotals[1], sizeof totals);
  SubtractFoods(totals.data(), t);
  std::memcpy(&store.NutrientTotals[1], totals.data(), sizeof totals);
}

void ExtractProgramDiet(const DietTableau& t, Store& store) {
  for (int q = 1; q <= t.NR(); ++q) {
    const int v = t.RowVariable[q];
    if (v <= t.N()) store.ProgramDiet[v] -= t.RightHandSide[q];
  }
}
