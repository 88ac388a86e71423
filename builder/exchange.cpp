// One exchange on the tableau, and the updates of the other columns that wait to be
// written for several exchanges at once.
#include <array>
#include <cmath>
#include <cstring>

#include "builder/lanes.h"
#include "builder/slot_list.h"
#include "builder/tableau.h"

namespace {

// block[q] := block[q] - f[i][q] * e[i] for i = 0..count - 1 in turn, q = 0..slots - 1
// (a multiple of eight). Every e[i] is finite, so a row with f[i][q] = 0 keeps its value.
inline __attribute__((always_inline)) void SubtractUpdates(double* __restrict block,
                                                           int slots,
                                                           const double* const* f,
                                                           const double* e, int count) {
  // Four groups of lanes at a time, so that four subtractions are under way at once.
  int q = 0;
  for (; q + 16 <= slots; q += 16) {
    Lanes g0, g1, g2, g3;
    LOAD_LANES(g0, block + q);
    LOAD_LANES(g1, block + q + 4);
    LOAD_LANES(g2, block + q + 8);
    LOAD_LANES(g3, block + q + 12);
    for (int i = 0; i < count; ++i) {
      const double* fi = f[i] + q;
      Lanes f0, f1, f2, f3;
      LOAD_LANES(f0, fi);
      LOAD_LANES(f1, fi + 4);
      LOAD_LANES(f2, fi + 8);
      LOAD_LANES(f3, fi + 12);
      g0 -= f0 * e[i];
      g1 -= f1 * e[i];
      g2 -= f2 * e[i];
      g3 -= f3 * e[i];
    }
    STORE_LANES(block + q, g0);
    STORE_LANES(block + q + 4, g1);
    STORE_LANES(block + q + 8, g2);
    STORE_LANES(block + q + 12, g3);
  }
  if (q < slots) {  // the last eight
    Lanes g0, g1;
    LOAD_LANES(g0, block + q);
    LOAD_LANES(g1, block + q + 4);
    for (int i = 0; i < count; ++i) {
      Lanes f0, f1;
      LOAD_LANES(f0, f[i] + q);
      LOAD_LANES(f1, f[i] + q + 4);
      g0 -= f0 * e[i];
      g1 -= f1 * e[i];
    }
    STORE_LANES(block + q, g0);
    STORE_LANES(block + q + 4, g1);
  }
}

// The blocks of columns first..last brought up to date: column k (at blocks + (k - 1)
// * stride) gets the pending exchanges settled[k]..pending - 1 whose e(k) is not 0,
// where pendingF[m] is the pivot column of exchange m and pendingE[m] its pivot row.
// One call walks them all, so that the processor's version is chosen once.
MENUTROVE_VECTOR_CLONES
void UpdateBlocks(double* blocks, std::size_t stride, int first, int last,
                  const int* settled, int pending, const double* const* pendingF,
                  const double* const* pendingE, int slots) {
  for (int k = first; k <= last; ++k) {
    const double* f[kPendingCapacity];
    double e[kPendingCapacity];
    int count = 0;
    for (int m = settled[k]; m < pending; ++m) {  // listed without branches
      f[count] = pendingF[m];
      e[count] = pendingE[m][k];
      count += e[count] != 0;
    }
    if (count > 0)
      SubtractUpdates(blocks + static_cast<std::size_t>(k - 1) * stride, slots, f, e,
                      count);
  }
}

// Row `slot` of columns 1..n as it stands, into row[1..n] and on to the next group of
// four: the blocks (`stride` apart), then the `pending` exchanges, where
// f[m] = their pivot column in that row and e[m] their pivot row.
MENUTROVE_VECTOR_CLONES
void RowAsItStands(double* __restrict row, const double* blocks, std::size_t stride,
                   int slot, const double* f, const double* const* e, int pending,
                   int n) {
  const double* at = blocks + slot;
  for (int j = 1; j <= n; j += 4, at += 4 * stride) {
    Lanes x;
    if (j + 3 <= n) {
      x = Lanes{at[0], at[stride], at[2 * stride], at[3 * stride]};
    } else {  // no block beyond column n is read
      for (int i = 0; i < 4; ++i) x[i] = j + i <= n ? at[i * stride] : 0;
    }
    for (int m = 0; m < pending; ++m) {
      Lanes em;
      LOAD_LANES(em, e[m] + j);
      x = em != 0 ? x - f[m] * em : x;
    }
    STORE_LANES(row + j, x);
  }
}

// e[j] := e[j] * pInv (unless the pivot is 1) and d[j] := d[j] - ds * e[j], for
// j = 1..n; e[s] is 0. Returns whether any e[j] is non-zero; `finite`: all are finite.
MENUTROVE_VECTOR_CLONES
bool ScaleRow(double* __restrict e, double* __restrict d, double ds, double pInv,
              bool scale, int n, bool& finite) {
  LaneMask any = {}, bad = {};
  int j = 1;
  for (; j + 3 <= n; j += 4) {
    Lanes x, dj;
    LOAD_LANES(x, e + j);
    if (scale) x *= pInv;
    STORE_LANES(e + j, x);
    LOAD_LANES(dj, d + j);
    dj -= ds * x;
    STORE_LANES(d + j, dj);
    any |= x != 0;
    bad |= x - x != 0;  // x - x is 0 only where x is finite
  }
  bool touches = false;
  finite = true;
  for (int i = 0; i < 4; ++i) {
    touches |= any[i] != 0;
    finite &= bad[i] == 0;
  }
  for (; j <= n; ++j) {
    double x = e[j];
    if (scale) x *= pInv;
    e[j] = x;
    d[j] -= ds * x;
    touches |= x != 0;
    finite &= std::isfinite(x);
  }
  return touches;
}

}  // namespace

double DietTableau::Entry(int slot, int k) const {
  double v = Block(k)[slot];
  for (int m = settled_[k]; m < pending_; ++m) {
    const double e = pendingE_[m][k];
    if (e != 0) v -= pendingF_[m][slot] * e;
  }
  return v;
}

void DietTableau::ApplyPending(int first, int last) {
  const double* f[kPendingCapacity];
  const double* e[kPendingCapacity];
  for (int m = 0; m < pending_; ++m) {
    f[m] = pendingF_[m].data();
    e[m] = pendingE_[m].data();
  }
  // Every row an update touches is in the front.
  const int slots = static_cast<int>((front_ + kSlotGroup) / kSlotGroup * kSlotGroup);
  UpdateBlocks(block_, stride_, first, last, settled_.data(), pending_, f, e, slots);
}

void DietTableau::Settle(int k) {
  const int from = settled_[k];
  if (from >= pending_) return;
  ApplyPending(k, k);
  if (from == 0) settledColumns_[settledCount_++] = k;
  settled_[k] = pending_;
}

void DietTableau::SettleAll() {
  if (pending_ == 0) return;
  ApplyPending(1, n_);
  for (int c = 0; c < settledCount_; ++c) settled_[settledColumns_[c]] = 0;
  settledCount_ = 0;
  pending_ = 0;
}

// Each coefficient outside row r and column s changes once, by
//   T(q, j) := T(q, j) - T(q, s) * T'(r, j),
// from values no other update of the exchange writes; so the columns may be updated in
// any order, and later, as long as every later exchange sees them as they would be.
void Exchange(DietTableau& t, int r, int s) {
  const int n = t.N(), nr = t.NR();
  double* pivotBlock = t.Column(s);
  const int pivotSlot = t.Slot(r);
  const int m = t.pending_;  // this exchange's place among the pending ones
  double* e = t.pendingE_[m].data();
  double* f = t.pendingF_[m].data();

  // Row r as it stands. Behind the front it holds only the pivot, which no pending
  // exchange changed (one that reached it with a row of entries promoted it), and the
  // blocks keep their zeros as they are. Otherwise: the blocks, then the pending
  // exchanges they lack.
  const bool behindFront = pivotSlot > t.Front();
  if (behindFront) {
    std::memset(e, 0, static_cast<std::size_t>(n + 1) * sizeof(double));
  } else {
    const double* pendingE[kPendingCapacity];
    double pendingF[kPendingCapacity];
    for (int before = 0; before < m; ++before) {
      pendingE[before] = t.pendingE_[before].data();
      pendingF[before] = t.pendingF_[before][pivotSlot];
    }
    RowAsItStands(e, t.Block(1), t.stride_, pivotSlot, pendingF, pendingE, m, n);
    for (int c = 0; c < t.settledCount_; ++c) {
      const int k = t.settledColumns_[c];
      e[k] = t.Entry(pivotSlot, k);
    }
  }

  // 1-2. p' := 1 / p; row r := row r * p' (nothing to do for a pivot of exactly 1),
  // kept as e(j) = T'(r, j) for the updates, and written at once in every block: the
  // pending exchanges before this one leave row r alone from now on.
  // 4. d(j) := d(j) - d(s) e(j) for j != s; then d(s) := -d(s) p'.
  const double p = pivotBlock[pivotSlot];
  const double pInv = p != 1 ? 1 / p : 1;
  const double ds = t.Objective[s];
  e[s] = 0;  // the pivot column is written here and now
  bool finite = true;
  const bool touches = ScaleRow(e, t.Objective.data(), ds, pInv, p != 1, n, finite);
  if (!behindFront) {
    for (int j = 1; j <= n; ++j)
      if (j != s) t.Block(j)[pivotSlot] = e[j];
    for (int before = 0; before < m; ++before) t.pendingF_[before][pivotSlot] = 0;
  }
  t.Objective[s] = -ds * pInv;
  if (p != 1) t.RightHandSide[r] *= pInv;

  // 3. b(q) := b(q) - b'(r) f(q); T(q, s) := -f(q) p', for q != r with
  // f(q) = T(q, s) != 0.
  std::memcpy(f, pivotBlock, t.stride_ * sizeof(double));
  f[pivotSlot] = 0;
  std::array<int, DietTableau::kSlotCapacity> reached;  // the slots it reaches
  const int count = ListNonZero(f, nr, reached.data());
  const double rhsR = t.RightHandSide[r];
  for (int c = 0; c < count; ++c) {
    const int slot = reached[c];
    t.RightHandSide[t.RowAt(slot)] -= rhsR * f[slot];
    pivotBlock[slot] = -f[slot] * pInv;
  }
  pivotBlock[pivotSlot] = pInv;

  //    T(q, j) := T(q, j) - f(q) e(j), for every column j != s with e(j) != 0:
  //    pending, unless an e(j) is not finite (f(q) = 0 would then not leave a row as
  //    it is), when the earlier ones are written and this one at once, on the touched
  //    rows only.
  if (!touches) {
    // Nothing to update: the exchange is complete.
  } else if (finite) {
    t.pending_ = m + 1;
    if (t.settled_[s] == 0) t.settledColumns_[t.settledCount_++] = s;
    t.settled_[s] = m + 1;
  } else {
    t.SettleAll();
    for (int j = 1; j <= n; ++j) {
      if (j == s || e[j] == 0) continue;
      double* column = t.Block(j);
      for (int slot = 1; slot <= nr; ++slot)
        if (f[slot] != 0) column[slot] -= f[slot] * e[j];
    }
  }

  // Rows touched behind the front now hold row r's entries too: they join the front,
  // which so keeps every row with more than one entry. A row promoted takes the place
  // of one not touched, so the walk goes on from there.
  if (touches) {
    const int front = t.Front();
    for (int c = 0; c < count; ++c)
      if (reached[c] > front) t.Promote(reached[c]);
    if (t.Slot(r) > t.Front()) t.Promote(t.Slot(r));
  }
  if (t.pending_ == kPendingCapacity) t.SettleAll();
}
