#include "builder/accuracy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Relative(double deviation, double size) {
  return std::fabs(deviation) / std::max(1.0, size);
}

}  // namespace

double CheckAccuracy(const DietTableau& t, const Store& store) {
  const int n = t.N(), nr = t.NR();
  // The programme as it stands: a removed food keeps no coefficients.
  auto a = [&](int r, int i) {
    if (t.Removed[i]) return 0.0;
    if (r <= kNutrientRows) return store.NutrientMatrix[i][BuilderNutrientOrder[r]];
    return r == kNutrientRows + i ? 1.0 : 0.0;
  };
  auto c = [&](int i) { return t.Removed[i] ? 0.0 : store.NutrientMatrix[i][kCalories]; };
  std::vector<double> b(nr + 1);
  for (int r = 1; r <= kNutrientRows; ++r) {
    double sum = 0;
    for (int i = 1; i <= n; ++i)
      sum += store.NutrientMatrix[i][BuilderNutrientOrder[r]] *
             (store.TestDiet[i] + store.ProgramDiet[i]);
    b[r] = sum - store.RdaTable(BuilderNutrientOrder[r]) +
           (store.TakesMultivitamin ? MultivitaminCredit(store, r) : 0);
  }
  for (int i = 1; i <= n; ++i) b[kNutrientRows + i] = store.ProgramDiet[i];

  double worst = 0;
  std::vector<double> x(2 * n + kNutrientRows + 1);
  double z0 = 0;
  for (int trial = 0; trial <= n; ++trial) {  // 0: the vertex; k: one unit along column k
    std::fill(x.begin(), x.end(), 0.0);
    if (trial > 0) x[t.ColumnVariable[trial]] = 1;
    for (int q = 1; q <= nr; ++q)
      x[t.RowVariable[q]] =
          t.RightHandSide[q] - (trial > 0 ? t.Coefficient(q, trial) : 0);
    for (int r = 1; r <= nr; ++r) {
      double lhs = x[n + r], size = std::fabs(x[n + r]) + std::fabs(b[r]);
      for (int i = 1; i <= n; ++i) {
        const double term = a(r, i) * x[i];
        lhs += term;
        size += std::fabs(term);
      }
      worst = std::max(worst, Relative(lhs - b[r], size));
    }
    double z = 0, size = 0;
    for (int i = 1; i <= n; ++i) {
      z += c(i) * x[i];
      size += std::fabs(c(i) * x[i]);
    }
    if (trial == 0) {
      z0 = z;
    } else {
      worst =
          std::max(worst, Relative(z - z0 - t.Objective[trial],
                                   size + std::fabs(z0) + std::fabs(t.Objective[trial])));
    }
  }
  return worst;
}
