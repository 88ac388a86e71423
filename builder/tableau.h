// The diet programme as a condensed simplex tableau, and the operations on it: filling
// it from the pantry, the right-hand sides from the limits and the goals, one exchange,
// and reading the totals and the result back out.
//
// Foods i = 1..N (N = FoodCount), t(i) = TestDiet[i], u(i) its food limit, a(i, n) its
// nutrient n per serving, c(i) = a(i, Calories), g(n) the goal, n(r) =
// BuilderNutrientOrder[r]. y(i) is the number of servings taken off food i's full amount
// t(i) + u(i); the diet holds t(i) + u(i) - y(i) servings of it.
//
//   (1)  maximise    z = sum_i c(i) y(i)                (the calories taken away)
//   (2)  subject to  sum_i a(i, n(r)) y(i) <= b(r)      nutrient rows r = 1..18
//   (3)              y(i) <= u(i)                       limit rows r = 18 + i
//   (4)              y(i) >= 0
//   (5)  b(r) = sum_i a(i, n(r)) (t(i) + u(i)) - g(n(r)) + m(r),  m(r) the multivitamin
//        credit of the row (0 without the multivitamin)
//
// Variables are numbered 1..N for y(1)..y(N) and N + r for the slack of row r. The
// starting point y = 0 is feasible exactly when every b(r) >= 0.
//
// The tableau keeps one column per non-basic variable and one row per basic variable:
//
//   (6)  x_B[q] = RightHandSide[q] - sum_k Coefficient(q, k) x_N[k]     q = 1..NR
//   (7)  z      = z0 + sum_k Objective[k] x_N[k]                        k = 1..N
//
// so at the current vertex (x_N = 0) the basic variable of row q has the value
// RightHandSide[q], and column k can lower the calories only while Objective[k] > 0.
// Every comparison with zero is exact: an entry is zero only when it is exactly 0.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/nutrients.h"
#include "core/store.h"

inline constexpr int kNutrientRows = 18;  // rows 1..18; row 18 + i limits food i
inline constexpr int kTableauRowCapacity = PantryCapacity + kNutrientRows;  // 168

// Added to b(r) when the person takes a multivitamin, [1..18] by row, in the catalogue
// unit of the row's nutrient. Rows 1..4 (protein, carbohydrates, fat, fibre) get none.
inline constexpr std::array<double, kNutrientRows + 1> BuilderMultivitaminCredit = {
    0, 0, 0, 0, 0, 1400, 90, 5, 5, 30, 3, 9, 400, 162, 30, 7.7, 24, 100, 10};

// The credit of row r in the person's units: on today's intakes folate's 400 µg of folic
// acid count 680 µg DFE (vitamin A's 1400 are µg RAE of retinol, vitamin E's 10 mg
// alpha-tocopherol, as they stand).
double MultivitaminCredit(const Store& store, int r);

// Where the coefficient storage comes from. The builder asks once per run and gives it
// back on every way out; a test can refuse or count.
class TableauStorage {
 public:
  virtual ~TableauStorage() = default;
  // `count` reals, or nullptr when they cannot be had.
  virtual double* Obtain(std::size_t count) = 0;
  virtual void GiveBack(double* block, std::size_t count) = 0;
};

// The free store, without throwing.
TableauStorage& HeapStorage();

class DietTableau {
 public:
  // Obtains the coefficients for n columns and n + 18 rows, all 0; when they cannot be
  // had the run ends with the out-of-memory error (RuntimeError(203)).
  explicit DietTableau(int n, TableauStorage& storage = HeapStorage());
  ~DietTableau();  // gives the storage back
  DietTableau(const DietTableau&) = delete;
  DietTableau& operator=(const DietTableau&) = delete;

  int N() const { return n_; }    // columns 1..N
  int NR() const { return nr_; }  // rows 1..NR = N + 18

  // Coefficient (r, k): of column k's variable in row r.
  double Coefficient(int r, int k) const { return Column(k)[r]; }
  void SetCoefficient(int r, int k, double value) { Column(k)[r] = value; }

  // RightHandSide[q], q = 1..NR: value of the variable basic in row q (b(r), then u(i)).
  std::array<double, kTableauRowCapacity + 1> RightHandSide{};
  // Objective[k], k = 1..N: reduced calorie value of column k; enters only while > 0.
  std::array<double, PantryCapacity + 1> Objective{};
  // RowVariable[q] = v: variable v is basic in row q (1..N a food, N + r a slack).
  std::array<int, kTableauRowCapacity + 1> RowVariable{};
  // ColumnVariable[k] = v: variable v is the non-basic variable of column k.
  std::array<int, PantryCapacity + 1> ColumnVariable{};
  // MaxTotals[p], p = 1..20: nutrient BuilderNutrientOrder[p] with every food at
  // t(i) + u(i).
  std::array<double, kBuilderPositions + 1> MaxTotals{};
  // Removed[i]: food i was taken out with a limit of 0; its column stays zero all run.
  std::array<bool, PantryCapacity + 1> Removed{};

 private:
  // The exchange walks the columns in storage.
  friend void Exchange(DietTableau& t, int r, int s);

  // The coefficients are kept column by column, so that the exchange walks one column's
  // rows together: row q of column k at Column(k)[q] (place 0 of each is unused).
  double* Column(int k) {
    return coefficients_ + static_cast<std::size_t>(k - 1) * (nr_ + 1);
  }
  const double* Column(int k) const {
    return coefficients_ + static_cast<std::size_t>(k - 1) * (nr_ + 1);
  }

  int n_ = 0;
  int nr_ = kNutrientRows;
  std::size_t count_ = 0;
  double* coefficients_ = nullptr;
  TableauStorage& storage_;
};

// Coefficients a(k, n(r)) and the unit limit rows, Objective = c, both variable lists,
// into a tableau just made.
void LoadFoods(DietTableau& t, const Store& store);

// Takes food i out of the programme: its column and calorie value become 0 for the rest
// of the run. Meaningful only before the first exchange, while column i holds y(i).
void RemoveFood(DietTableau& t, int i);

// Food limit u(i), as the limits screen shows it and the right-hand sides take it:
// RightHandSide[18 + i], meaningful before the first exchange.
double FoodLimit(const DietTableau& t, int i);

// Writes food limit u(i) to both places it is kept: RightHandSide[18 + i] (FoodLimit)
// and ProgramDiet[i], which holds the limits during a run because the result is worked
// out from them in place (ExtractProgramDiet: u(i) - y(i)).
void SetFoodLimit(DietTableau& t, Store& store, int i, double limit);

// From the limits (FoodLimit), TestDiet and
// TakesMultivitamin: RightHandSide[1..18] = b(r) and MaxTotals, both from zero. Returns
// the short rows (b(r) < 0), ascending; a row exactly at 0 is not short.
std::vector<int> PrepareRightHandSides(DietTableau& t, const Store& store);

// How much of its goal row r lacks, in percent: -b(r) / g(n(r)) * 100.
double ShortfallPercent(const DietTableau& t, const Store& store, int r);

// One exchange on pivot row r and pivot column s (Coefficient(r, s) != 0), on the
// numbers only: RowVariable and ColumnVariable are left as they were.
void Exchange(DietTableau& t, int r, int s);

// The exchange with its basis change: the variable of column s becomes basic in row r,
// and the variable that was basic there takes column s.
void PivotOn(DietTableau& t, int r, int s);

// NutrientTotals[1..20] := the totals of the current diet by builder position
// (19 sodium, 20 calories): MaxTotals less a(v, n(p)) y(v) for every basic food.
void CurrentTotals(const DietTableau& t, Store& store);

// ProgramDiet[i] := u(i) - y(i), the servings to add beyond the test diet.
void ExtractProgramDiet(const DietTableau& t, Store& store);
