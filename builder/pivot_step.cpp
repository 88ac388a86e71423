#include "builder/pivot_step.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "builder/pivot_rules.h"
#include "console/primitives.h"
#include "core/format.h"
#include "core/nutrients.h"

namespace {

constexpr int kDensityProtectedSteps = 10;  // no totals, density or stop rules before
constexpr double kDensityChance = 0.7;      // a random real above this: density choice
constexpr double kSodiumRuleThreshold = 0.9;
constexpr int kMarkColumn = 23;
constexpr int kSodiumRow = 20;
constexpr long kHundredthsPerDay = 24L * 60 * 60 * 100;
constexpr double kMinutesPerDay = 24 * 60;

long HundredthsOfDay(const DateTime& now) {
  return ((now.hour * 60L + now.minute) * 60L + now.second) * 100L + now.hundredths;
}

// The screen is sent when the clock has moved on far enough since the last time.
void ShowIfDue(BuilderRun& run, const Store& store, Console& con, const DateTime& now) {
  const long at = HundredthsOfDay(now);
  long since = at - run.LastShownAt;
  if (since < 0) since += kHundredthsPerDay;
  if (run.LastShownAt >= 0 && since < kShowEveryHundredths) return;
  DrawSearchScreen(run, store, con);
  con.Show();
  run.LastShownAt = at;
}

// 2. The entering column, by the sodium rule or else by the column chosen in advance,
// round-robin or the largest objective; kNoColumnChosen when none can enter.
// sodiumMarked: the sodium line carries the rule's mark.
int ChooseEnteringColumn(BuilderRun& run, const Store& store, Console& con,
                         bool& sodiumMarked) {
  sodiumMarked = false;
  if (run.SodiumRatio > kSodiumRuleThreshold) {
    if (run.PivotCount > kDensityProtectedSteps) {
      sodiumMarked = true;
      WriteAtKeepCursor(con, "*", kSodiumRow, kMarkColumn, kStyleNormal);
      if (run.EnteringColumn != kNoColumnChosen)
        WriteAtKeepCursor(con, " ", run.PivotRow + 1, kMarkColumn, kStyleNormal);
    }
    return ChooseBySodium(run, store);
  }
  if (run.EnteringColumn == kRoundRobinNext) return ChooseRoundRobin(run);
  if (run.EnteringColumn != kNoColumnChosen) return run.EnteringColumn;
  return ChooseLargestObjective(run);
}

// 5. Which food goes back to its full amount, which one is reduced: the lines wait for
// the screen to be shown (DrawSearchScreen).
void Announce(BuilderRun& run, Console& con) {
  DietTableau& t = run.Tableau;
  const int leaving = t.RowVariable[run.PivotRow];
  const int entering = t.ColumnVariable[run.EnteringColumn];
  t.RowVariable[run.PivotRow] = entering;
  t.ColumnVariable[run.EnteringColumn] = leaving;
  WaitingScreen& w = run.Waiting;
  w.announce = true;
  w.leaving = leaving;
  w.entering = entering;
  w.announceAttr = con.Screen().attr;
}

void WriteAnnouncement(const WaitingScreen& w, const Store& store, Console& con) {
  ClearLineAt(con, 40, 1);
  if (w.leaving <= store.FoodCount) {
    con.Write("Increasing ");
    con.Write(store.FoodName[w.leaving].str());
  }
  ClearLineAt(con, 40, 2);
  if (w.entering <= store.FoodCount) {
    con.Write("Reducing ");
    con.Write(store.FoodName[w.entering].str());
  }
}

void WriteProgress(const WaitingScreen& w, Console& con) {
  ClearLineAt(con, 1, 25);
  con.Write("Pivot No. " + FormatInt(w.pivotCount) +
            ": Cum. time=" + FormatReal(w.minutes, 1, 2) + " minutes");
}

// Text for the current row straight into the screen memory, in the current attribute,
// the cursor after it, as Write leaves it; text that would reach column 80 goes through
// Write, which wraps it. Returns false when it did.
bool PutInRow(Console& con, std::string_view text) {
  ScreenMemory& screen = con.Screen();
  if (screen.cursorCol + static_cast<int>(text.size()) >= ScreenMemory::kCols) {
    con.Write(text);
    return false;
  }
  for (char c : text)
    screen.At(screen.cursorRow, screen.cursorCol++) =
        Cell{static_cast<uint8_t>(c), screen.attr};
  return true;
}

// The totals' texts, [1..20]: each builder nutrient's total as a fraction of its goal.
struct TotalsTexts {
  std::array<std::string, kBuilderPositions + 1> texts;
};

void MakeTotalsTexts(const Store& store, TotalsTexts& out) {
  for (int p = 1; p <= kBuilderPositions; ++p) {
    double f = 0;
    out.texts[p] = FractionOfGoal(store.NutrientTotals[p],
                                  store.RdaTable(BuilderNutrientOrder[p]), f)
                       ? FormatReal(f, 5, 2)
                       : "   --";
  }
}

// Whether every text stops short of the mark column (at most "-99.99" or "999.99"),
// so that its four blanks leave column 23 blank.
bool TextsStopBeforeMarks(const Store& store) {
  for (int p = 1; p <= kBuilderPositions; ++p) {
    double f = 0;
    if (FractionOfGoal(store.NutrientTotals[p], store.RdaTable(BuilderNutrientOrder[p]),
                       f) &&
        !(f > -99 && f < 999))
      return false;
  }
  return true;
}

// Rows 2..21 from the texts; the cursor ends at the start of row 22. keepMarks: column
// 23 is left as it stands (the texts stop before it).
void WriteTotals(BuilderRun& run, Console& con, const TotalsTexts& t, bool keepMarks) {
  ScreenMemory& screen = con.Screen();
  con.GotoXY(1, 1);
  con.WriteLn();
  bool inRows = true;
  for (int p = 1; p <= kBuilderPositions; ++p) {
    if (!run.TotalsNamesShown) con.Write(NutrientNames[BuilderNutrientOrder[p]]);
    TabTo(con, 17);
    inRows = PutInRow(con, t.texts[p]) && inRows;
    if (keepMarks) {
      for (int i = 0; i < 4; ++i, ++screen.cursorCol)
        if (screen.cursorCol != kMarkColumn)
          screen.At(screen.cursorRow, screen.cursorCol) = Cell{' ', screen.attr};
    } else {
      inRows = PutInRow(con, "    ") && inRows;
    }
    con.WriteLn();
  }
  run.TotalsNamesShown = inRows;
}

// 9. Rows 2..21: each builder nutrient's total as a fraction of its goal. Returns the
// most oversupplied position. The names stay on the screen from one display to the
// next, so they are written again only after the screen was cleared or spoiled.
// The totals are worked out at every exchange but written only when the screen is
// next shown (DrawSearchScreen): their texts cost more than the exchange. The mark
// column is blanked at once, as the display would, so that the marks written after it
// stand; a text that would reach it is written at once.
int ShowTotals(BuilderRun& run, Store& store, Console& con) {
  CurrentTotals(run.Tableau, store);
  ScreenMemory& screen = con.Screen();
  if (TextsStopBeforeMarks(store)) {
    for (int p = 1; p <= kBuilderPositions; ++p)
      screen.At(p + 1, kMarkColumn) = Cell{' ', screen.attr};
    run.Waiting.totals = true;
    run.Waiting.totalsAttr = screen.attr;
  } else {
    DrawSearchScreen(run, store, con);  // what comes before the totals, first
    TotalsTexts texts;
    MakeTotalsTexts(store, texts);
    WriteTotals(run, con, texts, false);
  }
  return MostOversupplied(store);
}

// 10. In about three steps of ten, the next column is chosen now: the food richest per
// calorie in the most oversupplied nutrient, or round-robin when none is richer.
void ChooseInAdvance(BuilderRun& run, const Store& store, Console& con) {
  if (run.PivotRow == kNoNutrientMarked) return;
  if (!(con.Rand().Real() > kDensityChance)) return;
  const int k = ChooseByDensity(run, store, run.PivotRow);
  if (k != kNoColumnChosen) {
    run.EnteringColumn = k;
    WriteAtKeepCursor(con, "*", run.PivotRow + 1, kMarkColumn, kStyleNormal);
  } else {
    run.EnteringColumn = kRoundRobinNext;
  }
}

void ShowCalorieNotice(BuilderRun& run, Console& con) {
  static constexpr const char* kLines[] = {
      "Calories have now been reduced to", "less than goal.  You may now halt",
      "this routine by pressing a key.  ", "It will otherwise continue until",
      "protein has been reduced to goal ", "or calories have been minimized."};
  con.ClearScreen();
  run.TotalsNamesShown = false;
  run.Waiting = WaitingScreen{};
  con.GotoXY(40, 8);
  for (const char* line : kLines) {
    TabTo(con, 40);
    con.Write(line);
    con.WriteLn();
  }
  FrameScreenContent(con, kStyleReverseBright);
  for (int i = 1; i <= 5; ++i) {
    con.Tone(250 * i, 75);
    con.Delay(75);
  }
}

// 12. Below the calorie goal the search ends when protein is down to its goal, or, after
// the notice, at a key press.
bool CalorieStopRule(BuilderRun& run, Store& store, Console& con) {
  if (!CaloriesBelowGoal(store)) return true;
  if (!ProteinAboveGoal(store)) return false;
  if (run.CalorieNoticePending) {
    run.CalorieNoticePending = false;
    ShowCalorieNotice(run, con);
  }
  if (!con.KeyPressed()) return true;
  store.LastKey = con.ReadKey();
  // Both halves of an extended key are taken, so that none is left for the review.
  if (store.LastKey == 0) store.LastExtKey = con.ReadKey();
  return false;
}

}  // namespace

void DrawSearchScreen(BuilderRun& run, const Store& store, Console& con) {
  WaitingScreen& w = run.Waiting;
  ScreenMemory& screen = con.Screen();
  const uint8_t attr = screen.attr;
  if (w.announce || w.progress) screen.attr = w.announceAttr;
  if (w.announce) WriteAnnouncement(w, store, con);
  if (w.progress) WriteProgress(w, con);
  if (w.totals) {
    TotalsTexts texts;
    MakeTotalsTexts(store, texts);
    screen.attr = w.totalsAttr;
    WriteTotals(run, con, texts, true);
  }
  screen.attr = attr;
  w = WaitingScreen{};
}

double MinutesOfDay(const DateTime& now) {
  return now.hour * 60 + (now.minute + (now.second / 60.0 + now.hundredths / 6000.0));
}

double ElapsedMinutes(double start, const DateTime& now) {
  double elapsed = MinutesOfDay(now) - start;
  if (elapsed < 0) elapsed += kMinutesPerDay;
  return elapsed;
}

bool PivotStep(BuilderRun& run, Store& store, Console& con) {
  DietTableau& t = run.Tableau;
  // 1.
  run.SodiumRatio = run.SodiumRatio / run.SodiumFactor;
  const double dividedRatio = run.SodiumRatio;

  // 2-3.
  bool sodiumMarked = false;
  const int column = ChooseEnteringColumn(run, store, con, sodiumMarked);
  if (column == kNoColumnChosen) return false;
  run.EnteringColumn = column;

  // 4. Without a pivot row (possible only through rounding) the search ends here.
  run.PivotRow = ChoosePivotRow(t, column);
  if (run.PivotRow == kNoRowChosen) return false;

  // 5-6.
  Announce(run, con);
  Exchange(t, run.PivotRow, run.EnteringColumn);
  if (run.CheckEveryExchange) {
    run.WorstDeviation = std::max(run.WorstDeviation, CheckAccuracy(t, store));
    assert(run.WorstDeviation < kAccuracyTolerance && "the tableau left its programme");
  }

  // 7.
  ++run.PivotCount;
  const DateTime now = con.Now();
  run.Waiting.progress = true;
  run.Waiting.pivotCount = run.PivotCount;
  run.Waiting.minutes = ElapsedMinutes(run.StartMinutes, now);

  // 8.
  run.EnteringColumn = kNoColumnChosen;
  if (run.PivotCount <= kDensityProtectedSteps) {
    ShowIfDue(run, store, con, now);
    return true;
  }

  // 9-11.
  run.PivotRow = ShowTotals(run, store, con);
  // The totals have just blanked column 23; the sodium rule's mark stays for as long as
  // the rule chooses, so that it can be seen between the exchanges.
  if (sodiumMarked) WriteAtKeepCursor(con, "*", kSodiumRow, kMarkColumn, kStyleNormal);
  ChooseInAdvance(run, store, con);
  store.RunningTotal = store.NutrientTotals[kBuilderPositions];
  run.SodiumRatio = NextSodiumRatio(dividedRatio, run.SodiumFactor, store);

  // 12-13.
  bool goOn = CalorieStopRule(run, store, con);
  if (store.RunningTotal < run.MinCalories) {
    run.MinCalories = store.RunningTotal;
  } else {
    DrawSearchScreen(run, store, con);  // the tone shows the screen
    con.Tone(125, 1000);
    goOn = false;
  }
  ShowIfDue(run, store, con, now);
  return goOn;
}
