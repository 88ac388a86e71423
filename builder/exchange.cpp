// One exchange on the tableau, and the basis change beside it.
#include <array>
#include <utility>

#include "builder/tableau.h"

// Each coefficient outside row r and column s changes once, by
//   T(q, j) := T(q, j) - T(q, s) T'(r, j),
// from values that no other update of the exchange writes; so the other columns are
// updated one after the other, each walked down its own block, and give the same values
// as the row-by-row order.
void Exchange(DietTableau& t, int r, int s) {
  const int n = t.N(), nr = t.NR();
  double* pivotColumn = t.Column(s);

  // p' := 1 / p; row r := row r * p'; nothing to do for a pivot of exactly 1.
  const double p = pivotColumn[r];
  double pInv = 1;
  if (p != 1) {
    pInv = 1 / p;
    pivotColumn[r] = pInv;
    for (int j = 1; j <= n; ++j)
      if (j != s) t.Column(j)[r] *= pInv;
    t.RightHandSide[r] *= pInv;
  }

  // The rows q != r that the pivot column reaches, f(q) = T(q, s) != 0; rows with
  // f(q) = 0 are left untouched. Their right-hand sides and pivot-column entries:
  std::array<int, kTableauRowCapacity> reached;
  std::array<double, kTableauRowCapacity> f;
  int count = 0;
  for (int q = nr; q >= 1; --q) {
    if (q == r || pivotColumn[q] == 0) continue;
    reached[count] = q;
    f[count] = pivotColumn[q];
    ++count;
  }
  const double rhsR = t.RightHandSide[r];
  for (int c = 0; c < count; ++c) {
    const int q = reached[c];
    t.RightHandSide[q] -= rhsR * f[c];
    pivotColumn[q] = -f[c] * pInv;
  }
  //    and in every other column j whose pivot-row entry e = T'(r, j) is not 0:
  for (int j = n; j >= 1; --j) {
    if (j == s) continue;
    double* column = t.Column(j);
    const double e = column[r];
    if (e == 0) continue;
    for (int c = 0; c < count; ++c) column[reached[c]] -= f[c] * e;
  }

  // The objective: d(j) := d(j) - d(s) T'(r, j) for j != s; then d(s) := -d(s) p'.
  const double ds = t.Objective[s];
  for (int j = n; j >= 1; --j)
    if (j != s) t.Objective[j] -= ds * t.Column(j)[r];
  t.Objective[s] = -ds * pInv;
}

void PivotOn(DietTableau& t, int r, int s) {
  std::swap(t.RowVariable[r], t.ColumnVariable[s]);
  Exchange(t, r, s);
}
