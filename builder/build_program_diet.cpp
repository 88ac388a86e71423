#include "builder/build_program_diet.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builder/limits_screen.h"
#include "builder/pivot_step.h"
#include "builder/search_screen.h"
#include "console/menus.h"
#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/food_units.h"
#include "core/format.h"
#include "core/menu_tables.h"
#include "core/nutrients.h"
#include "diet/review.h"
#include "diet/test_diet.h"
#include "diet/totals.h"
#include "diet/upper_limits.h"

namespace {

constexpr int kTypedLength = 25;
// Rows 16 to 23: one column of short nutrients under the notice, the retry on row 25.
constexpr size_t kShortRowsInOneColumn = 8;

// The multivitamin question. Before it, a person whose upper limits the multivitamin
// alone would pass is told which: the amount and the limit.
void AskMultivitamin(Store& store, Console& con) {
  const std::vector<int> passed = LimitsTheMultivitaminPasses(store);
  con.ClearScreen();
  if (!passed.empty()) {
    con.GotoXY(10, 13);
    con.Write("The multivitamin alone is above your upper limits:");
    int row = 14;
    for (int j : passed) {
      con.GotoXY(12, row++);
      con.Write(std::string(NutrientNames[j]) + " " +
                FormatReal(MultivitaminLimitParts[j], 0, 0) + " " +
                std::string(NutrientUnit(store, j)) + ", " +
                UpperLimitNote(j, PersonsUpperLimits(store).value_or(NutrientRow{})[j]));
    }
  }
  con.GotoXY(10, 10);
  con.Write("Will you take an A to Z type multivitamin each day? (y/n) ");
  CursorOn(con);
  AskYesNo(con, store);
}

// The general limit for every food, asked on a cleared screen until the answer is greater
// than 0.
double AskGeneralLimit(Store& store, Console& con) {
  for (;;) {
    con.ClearScreen();
    con.GotoXY(10, 10);
    CursorOn(con);
    con.Write("What general limit for foods? ");
    store.InputLine = con.ReadLine(kTypedLength);
    const double limit = ParseAmount(store.InputLine, store.ValErrorPos);
    if (limit > 0) return limit;
  }
}

// A programme no diet can meet: the short nutrients, then true for a retry, false to
// return to the main menu.
bool ReportShortfall(const BuilderRun& run, Store& store, Console& con,
                     const std::vector<int>& shortRows) {
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.Tone(440, 750);
  con.WriteLn("A nutritious diet cannot be constructed ");
  TabTo(con, 10);
  con.WriteLn("with the limits you have chosen.");
  FrameScreenContent(con, kStyleReverseBright);
  // A key typed ahead is thrown away.
  if (con.KeyPressed()) con.ReadKeyCode();
  con.Delay(2000);
  con.GotoXY(5, 14);
  con.WriteLn("You need to provide more:");
  auto need = [&](int r) {
    return "Need " + FormatReal(ShortfallPercent(run.Tableau, store, r), 5, 2) +
           "% of RDA";
  };
  if (shortRows.size() <= kShortRowsInOneColumn) {
    con.WriteLn();
    for (int r : shortRows) {
      TabTo(con, 15);
      con.Write(NutrientNames[BuilderNutrientOrder[r]]);
      TabTo(con, 35);
      con.Write(need(r));
      con.WriteLn();
    }
  } else {
    // More than fit under the notice in one column (up to all 18): two columns from
    // row 15, read down, so that the screen does not scroll the notice away.
    const size_t rows = (shortRows.size() + 1) / 2;
    for (size_t k = 0; k < rows; ++k) {
      for (size_t half = 0; half < 2; ++half) {
        const size_t i = k + half * rows;
        if (i >= shortRows.size()) break;
        const int r = shortRows[i];
        TabTo(con, half == 0 ? 3 : 42);
        con.Write(NutrientNames[BuilderNutrientOrder[r]]);
        TabTo(con, half == 0 ? 18 : 57);
        con.Write(need(r));
      }
      con.WriteLn();
    }
  }
  con.WriteLn();
  con.Delay(1000);
  SetTextStyle(con, kStyleReverse);
  TabTo(con, 10);
  con.Write("Press 'R' to retry or 'Q' to return to main menu.");
  SetTextStyle(con, kStyleNormal);
  ReadKeyFrom(con, "rRqQ", store.LastKey, store.LastExtKey);
  store.LastKey =
      static_cast<char>(store.LastKey == 'r' || store.LastKey == 'R' ? 'R' : 'Q');
  return store.LastKey == 'R';
}

// 9.
double AskSodiumRule(Store& store, Console& con) {
  con.GotoXY(10, 10);
  con.WriteLn("Select sodium rule");
  for (const char* choice : {"1.  No limit", "2.  Normal allowance", "3.  Restricted"}) {
    TabTo(con, 12);
    con.WriteLn(choice);
  }
  con.WriteLn();
  TabTo(con, 15);
  ReadKeyFrom(con, "123", store.LastKey, store.LastExtKey);
  con.ClearScreen();
  return SodiumFactorFor(store.LastKey);
}

// 10.
void ShowSearchNotice(Console& con) {
  con.ClearScreen();
  con.GotoXY(44, 10);
  con.WriteLn("The program diet routine will take ");
  TabTo(con, 44);
  con.WriteLn("several minutes to run.  I'll beep");
  TabTo(con, 44);
  con.WriteLn("when there's something to do.");
  FrameScreenContent(con, kStyleNormal);
}

void ClearProgramDiet(Store& store) {
  for (int i = 1; i <= store.FoodCount; ++i) store.ProgramDiet[i] = 0;
}

}  // namespace

// Swaps alone keep ScanOrder a permutation of 1..N, so a full scan still meets each column once.
// With N = 5 positions 1 and 2 are swapped, each with a position from 1 to 5, possibly itself;
// with N = 1 nothing moves.
void ShuffleScanOrder(BuilderRun& run, Random& random) {
  const int n = run.Tableau.N();
  for (int i = 1; i <= n; ++i) run.ScanOrder[i] = i;
  for (int i = 1; i <= n / 2; ++i)
    std::swap(run.ScanOrder[i], run.ScanOrder[random.Below(n) + 1]);
}

// A key other than '1' or '3' gives the normal allowance.
double SodiumFactorFor(char key) {
  if (key == '1') return kSodiumNoLimit;
  if (key == '3') return kSodiumRestricted;
  return kSodiumNormal;
}

void CarryIntoTestDiet(Store& store) {
  for (int i = 1; i <= store.FoodCount; ++i) {
    if (IsChosen(store.ProgramDiet[i])) store.TestDiet[i] += store.ProgramDiet[i];
    store.ProgramDiet[i] = 0;
  }
}

void SearchProgramDiet(BuilderRun& run, Store& store, Console& con) {
  run.StartMinutes = MinutesOfDay(con.Now());
  con.Randomize();
  run.RoundRobinPosition = 0;
  ShuffleScanOrder(run, con.Rand());
  run.PivotCount = 0;
  run.EnteringColumn = kNoColumnChosen;
  run.CalorieNoticePending = true;
  while (PivotStep(run, store, con)) {
  }
  DrawSearchScreen(run.Screen, store, con);
  ExtractProgramDiet(run.Tableau, store);
}

void BuildProgramDiet(Store& store, Console& con, Printer& printer) {
  BuildProgramDiet(store, con, printer, HeapStorage());
}

void BuildProgramDiet(Store& store, Console& con, Printer& printer,
                      TableauStorage& storage) {
  const int n = store.FoodCount;
  // The run, with its tableau, lives until the review is done or the shortfall's 'Q';
  // leaving any other way (the run ending with an error) gives the storage back too.
  con.ClearScreen();
  con.GotoXY(10, 10);
  con.WriteLn("Bear with me--initializing");
  std::optional<BuilderRun> run;
  run.emplace(n, storage);
  DietTableau& t = run->Tableau;
  run->SodiumRatio = kStartSodiumRatio;
  LoadFoods(t, store);
  for (int i = 1; i <= n; ++i) run->ScanOrder[i] = i;
  CursorOn(con);

  if (TestDietHasServings(store)) {
    AskQuestion(con, store, "Do you want to start with your test diet? (y/n) ");
    if (store.LastKey == 'N')
      for (int i = 1; i <= n; ++i) store.TestDiet[i] = 0;
  }
  run->MinCalories = kNoCaloriesSeen;
  AskMultivitamin(store, con);
  store.TakesMultivitamin = store.LastKey == 'Y';
  AskQuestion(con, store, "Do you want to set individual food limits? (y/n) ");
  const bool individualLimits = store.LastKey == 'Y';

  // The limits and the programme, again after each retry.
  for (;;) {
    const double limit = AskGeneralLimit(store, con);
    for (int i = 1; i <= n; ++i) SetFoodLimit(t, store, i, limit);
    if (individualLimits) EditFoodLimits(t, store, con);
    con.ClearScreen();
    CursorOff(con);
    const std::vector<int> shortRows = PrepareRightHandSides(t, store);
    if (shortRows.empty()) break;
    if (!ReportShortfall(*run, store, con, shortRows)) {
      run.reset();
      return;
    }
  }

  run->SodiumFactor = AskSodiumRule(store, con);
  ShowSearchNotice(con);
  SearchProgramDiet(*run, store, con);
  for (int i = 1; i <= 10; ++i) {
    con.Tone(125 * i, 50);
    con.Delay(75);
  }

  // The review, then the choice of carrying the result into the test diet.
  ReviewDiet(store, con, printer, "Program diet of ");
  run.reset();
  DrawBarMenu(con, BuilderEndMenu, 25, 2);
  int choice = 2;
  RunBarMenu(con, BuilderEndMenu, 25, choice, "", 0, 0);
  if (choice == 2) {
    CarryIntoTestDiet(store);
    store.SubMenuChoice = kListNutrients;
    RunTestDiet(store, con, printer);
  }
  ClearProgramDiet(store);
}
