// The tableau as the tests restate it: dense, indexed [row][column], and its exchange
// exactly as the steps read, row by row from the last row. The builder's own tableau
// and exchange are compared with it.
#pragma once

#include <cstring>
#include <vector>

#include "builder/tableau.h"

namespace builder_test {

// The same bits: +0 and -0 differ, and so do two not-a-numbers of other payloads.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct PlainTableau {
  int n = 0, nr = 0;
  std::vector<std::vector<double>> a;  // a[q][k], q = 1..nr, k = 1..n
  std::vector<double> rhs;             // [1..nr]
  std::vector<double> objective;       // [1..n]
};

// An all-zero tableau of n columns and n + 18 rows.
inline PlainTableau PlainOfSize(int n) {
  PlainTableau t;
  t.n = n;
  t.nr = n + kNutrientRows;
  t.a.assign(t.nr + 1, std::vector<double>(n + 1, 0.0));
  t.rhs.assign(t.nr + 1, 0);
  t.objective.assign(n + 1, 0);
  return t;
}

// The coefficients, right-hand sides and objective of `t`.
inline PlainTableau PlainCopy(const DietTableau& t) {
  PlainTableau plain = PlainOfSize(t.N());
  for (int q = 1; q <= t.NR(); ++q) {
    plain.rhs[q] = t.RightHandSide[q];
    for (int k = 1; k <= t.N(); ++k) plain.a[q][k] = t.Coefficient(q, k);
  }
  for (int k = 1; k <= t.N(); ++k) plain.objective[k] = t.Objective[k];
  return plain;
}

inline void PlainExchange(PlainTableau& t, int r, int s) {
  const double p = t.a[r][s];
  double pInv = 1;
  if (p != 1) {
    pInv = 1 / p;
    t.a[r][s] = pInv;
    for (int j = 1; j <= t.n; ++j)
      if (j != s) t.a[r][j] = t.a[r][j] * pInv;
    t.rhs[r] = t.rhs[r] * pInv;
  }
  for (int q = t.nr; q >= 1; --q) {
    const double f = t.a[q][s];
    if (q == r || f == 0) continue;
    t.rhs[q] = t.rhs[q] - t.rhs[r] * f;
    t.a[q][s] = -f * pInv;
    for (int j = t.n; j >= 1; --j) {
      if (j == s) continue;
      const double e = t.a[r][j];
      if (e != 0) t.a[q][j] = t.a[q][j] - f * e;
    }
  }
  for (int j = t.n; j >= 1; --j)
    if (j != s) t.objective[j] = t.objective[j] - t.objective[s] * t.a[r][j];
  t.objective[s] = -t.objective[s] * pInv;
}

}  // namespace builder_test
