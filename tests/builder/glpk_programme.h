// The builder's programme handed to GLPK, for the oracle test and the benchmark: the
// same pantry, goals, test diet, limits and multivitamin, solved by a real simplex.
#pragma once

#include <glpk.h>

#include <vector>

#include "builder/tableau.h"
#include "core/store.h"

namespace builder_test {

struct GlpkSolution {
  bool feasible = false;
  double calories = 0;        // of the whole diet, test diet included
  std::vector<double> added;  // [1..N]: servings beyond the test diet
};

// x(i) in [0, u(i)] servings added to t(i), u(i) = ProgramDiet[i] (the limits, as
// during a run); a removed food stays at u(i), as the builder leaves it. For each
// nutrient row: sum a(i, n) (t(i) + x(i)) >= g(n) - m(r). Minimise the calories.
inline GlpkSolution SolveWithGlpk(const Store& store, const DietTableau& t) {
  const int n = store.FoodCount;
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, GLP_MIN);
  glp_add_rows(lp, kNutrientRows);
  if (n > 0) glp_add_cols(lp, n);
  double fixedCalories = 0;
  for (int i = 1; i <= n; ++i) {
    const double u = store.ProgramDiet[i];
    if (t.Removed[i] || u == 0) {
      glp_set_col_bnds(lp, i, GLP_FX, u, u);
    } else {
      glp_set_col_bnds(lp, i, GLP_DB, 0, u);
    }
    glp_set_obj_coef(lp, i, store.NutrientMatrix[i][kCalories]);
    fixedCalories += store.NutrientMatrix[i][kCalories] * store.TestDiet[i];
  }
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int r = 1; r <= kNutrientRows; ++r) {
    const int nutrient = BuilderNutrientOrder[r];
    double need = store.RdaTable(nutrient) -
                  (store.TakesMultivitamin ? BuilderMultivitaminCredit[r] : 0);
    for (int i = 1; i <= n; ++i) {
      const double a = store.NutrientMatrix[i][nutrient];
      need -= a * store.TestDiet[i];
      if (a == 0) continue;
      ia.push_back(r);
      ja.push_back(i);
      ar.push_back(a);
    }
    glp_set_row_bnds(lp, r, GLP_LO, need, 0);
  }
  glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  GlpkSolution solution;
  if (glp_simplex(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT) {
    solution.feasible = true;
    solution.calories = glp_get_obj_val(lp) + fixedCalories;
    solution.added.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) solution.added[i] = glp_get_col_prim(lp, i);
  }
  glp_delete_prob(lp);
  return solution;
}

}  // namespace builder_test
