#include "builder/pivot_step.h"

#include <algorithm>
#include <cassert>

#include "builder/builder_totals.h"
#include "builder/pivot_rules.h"
#include "builder/search_screen.h"

namespace {

constexpr int kDensityProtectedSteps = 10;  // no totals, density or stop rules before
constexpr double kDensityChance = 0.7;      // a random real above this: density choice
constexpr double kSodiumRuleThreshold = 0.9;
constexpr double kMinutesPerDay = 24 * 60;

// The entering column, by the sodium rule or else by the column chosen in advance,
// round-robin or the largest objective; kNoColumnChosen when none can enter. Past the
// first ten exchanges the sodium rule's choice is marked, and it takes down the mark of
// a column chosen in advance.
int ChooseEnteringColumn(BuilderRun& run, const Store& store, StepReport& step) {
  if (run.SodiumRatio > kSodiumRuleThreshold) {
    if (run.PivotCount > kDensityProtectedSteps) {
      step.sodiumMarked = true;
      if (run.EnteringColumn != kNoColumnChosen)
        step.unmarkedPosition = run.MarkedPosition;
    }
    return ChooseBySodium(run, store);
  }
  if (run.EnteringColumn == kRoundRobinNext) return ChooseRoundRobin(run);
  if (run.EnteringColumn != kNoColumnChosen) return run.EnteringColumn;
  return ChooseLargestObjective(run);
}

// In about three steps of ten, the next column is chosen now: the food richest per
// calorie in the most oversupplied nutrient, or round-robin when none is richer.
void ChooseInAdvance(BuilderRun& run, const Store& store, Random& random,
                     StepReport& step) {
  if (run.MarkedPosition == kNoNutrientMarked) return;
  if (!(random.Real() > kDensityChance)) return;
  const int k = ChooseByDensity(run, store, run.MarkedPosition);
  if (k != kNoColumnChosen) {
    run.EnteringColumn = k;
    step.densityMarked = run.MarkedPosition;
  } else {
    run.EnteringColumn = kRoundRobinNext;
  }
}

// Below the calorie goal the search ends when protein is down to its goal, or, after
// the notice, at a key press.
CalorieRule ApplyCalorieRule(BuilderRun& run, const Store& store, StepReport& step) {
  if (!CaloriesBelowGoal(store)) return CalorieRule::kAboveGoal;
  if (!ProteinAboveGoal(store)) return CalorieRule::kProteinAtGoal;
  step.calorieNotice = run.CalorieNoticePending;
  run.CalorieNoticePending = false;
  return CalorieRule::kKeyMayStop;
}

}  // namespace

double MinutesOfDay(const DateTime& now) {
  return now.hour * 60 + (now.minute + (now.second / 60.0 + now.hundredths / 6000.0));
}

double ElapsedMinutes(double start, const DateTime& now) {
  double elapsed = MinutesOfDay(now) - start;
  if (elapsed < 0) elapsed += kMinutesPerDay;
  return elapsed;
}

StepReport SearchStep(BuilderRun& run, Store& store, Random& random) {
  StepReport step;
  DietTableau& t = run.Tableau;
  // The sodium pressure eases by its factor at every step.
  run.SodiumRatio = run.SodiumRatio / run.SodiumFactor;
  const double dividedRatio = run.SodiumRatio;

  const int column = ChooseEnteringColumn(run, store, step);
  if (column == kNoColumnChosen) return step;
  run.EnteringColumn = column;

  // Without a pivot row (possible only through rounding) the search ends here.
  run.PivotRow = ChoosePivotRow(t, column);
  if (run.PivotRow == kNoRowChosen) return step;

  // The food basic in the pivot row goes back towards its full amount (it leaves the
  // basis); the food of the entering column is reduced.
  step.exchanged = true;
  step.leaving = t.RowVariable[run.PivotRow];
  step.entering = t.ColumnVariable[column];
  PivotOn(t, run.PivotRow, column);
  if (run.CheckEveryExchange) {
    run.WorstDeviation = std::max(run.WorstDeviation, CheckAccuracy(t, store));
    assert(run.WorstDeviation < kAccuracyTolerance && "the tableau left its programme");
  }
  step.pivotCount = ++run.PivotCount;
  run.EnteringColumn = kNoColumnChosen;
  if (run.PivotCount <= kDensityProtectedSteps) return step;

  step.totals = true;
  CurrentTotals(t, store);
  run.MarkedPosition = MostOversupplied(store);
  ChooseInAdvance(run, store, random, step);
  store.RunningTotal = BuilderTotalsIn(store).Calories();
  run.SodiumRatio = NextSodiumRatio(dividedRatio, run.SodiumFactor, store);
  step.calorieRule = ApplyCalorieRule(run, store, step);
  step.lowered = store.RunningTotal < run.MinCalories;
  if (step.lowered) run.MinCalories = store.RunningTotal;
  return step;
}

bool PivotStep(BuilderRun& run, Store& store, Console& con) {
  StepReport step = SearchStep(run, store, con.Rand());
  SearchScreen& screen = run.Screen;
  if (!step.exchanged) {
    DrawStep(step, screen, store, con);
    return false;
  }
  const DateTime now = con.Now();
  step.minutes = ElapsedMinutes(run.StartMinutes, now);
  DrawStep(step, screen, store, con);

  bool goOn = step.calorieRule != CalorieRule::kProteinAtGoal;
  if (step.calorieRule == CalorieRule::kKeyMayStop) {
    if (step.calorieNotice) ShowCalorieNotice(screen, con);
    if (con.KeyPressed()) {
      store.LastKey = static_cast<char>(KeyChar(con.ReadKeyCode()));
      goOn = false;
    }
  }
  if (step.totals && !step.lowered) {
    ShowNoProgress(screen, store, con);
    goOn = false;
  }
  ShowIfDue(screen, store, con, now);
  return goOn;
}
