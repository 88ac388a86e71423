#include "diet/review.h"

#include <chrono>
#include <string>
#include <vector>

#include "console/primitives.h"
#include "core/food_units.h"
#include "diet/report.h"
#include "diet/screen_row.h"
#include "diet/totals.h"
#include "diet/upper_limits.h"
#include "platform/codepage.h"

namespace {

constexpr int kLastListRow = 20;

// The printout of one review. Every line goes through here, so that a printer failing at
// any line stops the rest of the report, and Finish ends it, so that a printer that
// fails only as it is closed (a command ending with an error) counts as failed too.
// Lines are composed in code page 437, as the screen is, and reach today's printers (a
// file, lp) as UTF-8 text.
class PrintJob {
 public:
  PrintJob(Store& store, Printer& printer) : store_(store), printer_(printer) {}
  ~PrintJob() { (void)printer_.Close(); }

  void Line(const std::string& line) {
    if (!store_.PrintReport) return;
    if (!printer_.WriteLine(Cp437ToUtf8(line))) {
      store_.PrintReport = false;
      failed_ = true;
    }
  }
  // A printer already known to fail (a command that ended at once) stops the printout
  // here, before more is offered.
  void Check() {
    if (store_.PrintReport && !printer_.StillTaking()) {
      store_.PrintReport = false;
      failed_ = true;
    }
  }
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Line(line);
  }
  // True when the report was started and did not reach the printer whole.
  bool Finish() {
    if (!printer_.Close()) failed_ = true;
    store_.PrintReport = false;
    return failed_;
  }

 private:
  Store& store_;
  Printer& printer_;
  bool failed_ = false;
};

void ListFood(Store& store, Console& con, PrintJob& job, int food, double servings,
              int style) {
  PauseIfPageFull(con);
  SetTextStyle(con, style);
  WriteInRow(con,
             ReviewScreenLine(servings, store.ServingText[food], store.FoodName[food]));
  con.WriteLn();
  SetTextStyle(con, kStyleNormal);
  job.Line(PrintedDietRow(store.FoodName[food], servings, store.ServingText[food]));
  store.RunningTotal += store.NutrientMatrix[food][kCalories] * servings;
}

// Under the print question: the person asked for paper and gets none, which must not
// pass unseen. One key, then the list as usual.
void ReportPrinterNotReady(Console& con) {
  con.GotoXY(10, 12);
  con.Write("Printer not ready: nothing was printed.");
  con.GotoXY(10, 14);
  con.Write("Press any key to see the list.");
  WaitForAnyKey(con);
}

// Under the calories, on today's intakes: the upper limits the day's total passes, foods
// of both diets and the multivitamin.
void WritePassedLimits(Store& store, Console& con) {
  const std::optional<NutrientRow> limits = PersonsUpperLimits(store);
  if (!limits) return;
  Servings both{};
  for (int i = 1; i <= store.FoodCount; ++i)
    both[i] = store.TestDiet[i] + store.ProgramDiet[i];
  const std::string names =
      PassedLimitNames(ComputeDayTotals(store, both).LimitTotals, *limits);
  if (names.empty()) return;
  TabTo(con, 10);
  SetTextStyle(con, kStyleReverse);
  WriteInRow(con, "Over the upper limit: " + names);
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
}

// Every printout that was started and did not end whole says so once, in these words,
// on the row under the list.
void ReportPrinterFailure(Console& con) {
  TabTo(con, 10);
  con.Write("The printer failed: printing stopped.");
}

}  // namespace

void PauseIfPageFull(Console& con) {
  if (con.WhereY() <= kLastListRow) return;
  WriteAt(con, "Press key to see remainder of diet.", 25, 1, kStyleReverse);
  WaitForAnyKey(con);
  con.ClearScreen();
}

void ReviewDiet(Store& store, Console& con, Printer& printer, std::string_view title) {
  AskQuestion(con, store, "Also print list? (y/n) ");
  CursorOff(con);
  // The printer is asked only after a yes; one that will not open counts as not ready.
  const bool printWanted = store.LastKey != 'N';
  store.PrintReport = printWanted && printer.Ready() && printer.Open();
  if (printWanted && !store.PrintReport) ReportPrinterNotReady(con);
  PrintJob job(store, printer);
  store.RunningTotal = 0;
  con.ClearScreen();
  if (store.PrintReport) job.Lines(ReportHeaderLines(title, store.PersonName, con.Now()));

  for (int i = 1; i <= store.FoodCount; ++i) {
    if (IsChosen(store.ProgramDiet[i]))
      ListFood(store, con, job, i, store.ProgramDiet[i], kStyleNormal);
    if (store.TestDiet[i] > 0)
      ListFood(store, con, job, i, store.TestDiet[i], kStyleReverse);
  }
  TabTo(con, 43);
  con.WriteLn(ReviewCaloriesText(store.RunningTotal));
  WritePassedLimits(store, con);
  job.Line(PrintedCaloriesLine(store.RunningTotal));
  job.Check();
  if (!store.PrintReport) {
    if (printWanted && job.Finish()) ReportPrinterFailure(con);
    return;
  }

  con.WriteLn();
  CursorOn(con);
  TabTo(con, 10);
  con.Write("Also print analysis? (y/n) ");
  AskYesNo(con, store);
  CursorOff(con);
  ClearLineAt(con, 1, con.WhereY());
  if (store.LastKey != 'Y') {
    if (job.Finish()) ReportPrinterFailure(con);
    return;
  }

  Servings both{};
  for (int i = 1; i <= store.FoodCount; ++i)
    both[i] = store.TestDiet[i] + store.ProgramDiet[i];
  ComputeNutrientTotals(store, both);
  job.Lines(AnalysisHeaderLines());
  const std::optional<NutrientRow> limits = PersonsUpperLimits(store);
  for (int j = 1; j <= kNutrientCount; ++j) {
    AnalysisMarks marks;
    if (OnTodaysIntakes(store)) {
      marks.unit = NutrientUnit(store, j);
      marks.estimate = store.EstimatedTotals[j];
      if (j == kSodium) marks.note = kSodiumLimitNote;
      if (limits && PassesUpperLimit(store.LimitTotals, *limits, j))
        marks.note = UpperLimitNote(j, (*limits)[j]);
    }
    job.Line(AnalysisLine(j, store.RdaTable(j), store.NutrientTotals[j], marks));
  }
  if (job.Finish()) ReportPrinterFailure(con);
}
