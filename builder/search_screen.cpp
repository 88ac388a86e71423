#include "builder/search_screen.h"

#include <array>
#include <optional>
#include <string>

#include "builder/builder_totals.h"
#include "builder/pivot_rules.h"
#include "console/primitives.h"
#include "core/format.h"
#include "core/nutrients.h"

namespace {

constexpr int kMarkColumn = 23;
constexpr int kSodiumRow = 20;
constexpr long kHundredthsPerDay = 24L * 60 * 60 * 100;

long HundredthsOfDay(const DateTime& now) {
  return ((now.hour * 60L + now.minute) * 60L + now.second) * 100L + now.hundredths;
}

// A rule's mark (or its blank) in the mark column of `row`.
void Mark(Console& con, int row, const char* mark) {
  WriteAtKeepCursor(con, mark, row, kMarkColumn, kStyleNormal);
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
    const std::optional<double> f = FractionOfGoal(
        BuilderTotalsIn(store).At(p), store.RdaTable(BuilderNutrientOrder[p]));
    out.texts[p] = f ? FormatReal(*f, 5, 2) : "   --";
  }
}

// Whether every text stops short of the mark column (at most "-99.99" or "999.99"),
// so that its four blanks leave column 23 blank.
bool TextsStopBeforeMarks(const Store& store) {
  for (int p = 1; p <= kBuilderPositions; ++p) {
    const std::optional<double> f = FractionOfGoal(
        BuilderTotalsIn(store).At(p), store.RdaTable(BuilderNutrientOrder[p]));
    if (f && !(*f > -99 && *f < 999)) return false;
  }
  return true;
}

// Rows 2..21 from the texts; the cursor ends at the start of row 22. keepMarks: column
// 23 is left as it stands (the texts stop before it).
void WriteTotals(SearchScreen& search, Console& con, const TotalsTexts& t,
                 bool keepMarks) {
  ScreenMemory& screen = con.Screen();
  con.GotoXY(1, 1);
  con.WriteLn();
  bool inRows = true;
  for (int p = 1; p <= kBuilderPositions; ++p) {
    if (!search.TotalsNamesShown) con.Write(NutrientNames[BuilderNutrientOrder[p]]);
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
  search.TotalsNamesShown = inRows;
}

// Rows 2..21: each builder nutrient's total as a fraction of its goal. The names stay
// on the screen from one display to the next, so they are written again only after the
// screen was cleared or spoiled.
void DrawTotals(SearchScreen& search, const Store& store, Console& con) {
  ScreenMemory& screen = con.Screen();
  if (TextsStopBeforeMarks(store)) {
    for (int p = 1; p <= kBuilderPositions; ++p)
      screen.At(p + 1, kMarkColumn) = Cell{' ', screen.attr};
    search.Waiting.totals = true;
    search.Waiting.totalsAttr = screen.attr;
  } else {
    DrawSearchScreen(search, store, con);  // what comes before the totals, first
    TotalsTexts texts;
    MakeTotalsTexts(store, texts);
    WriteTotals(search, con, texts, false);
  }
}

}  // namespace

void DrawStep(const StepReport& step, SearchScreen& screen, const Store& store,
              Console& con) {
  if (step.sodiumMarked) {
    Mark(con, kSodiumRow, "*");
    if (step.unmarkedPosition != kNoNutrientMarked)
      Mark(con, step.unmarkedPosition + 1, " ");
  }
  if (!step.exchanged) return;
  WaitingScreen& w = screen.Waiting;
  w.announce = true;
  w.leaving = step.leaving;
  w.entering = step.entering;
  w.announceAttr = con.Screen().attr;
  w.progress = true;
  w.pivotCount = step.pivotCount;
  w.minutes = step.minutes;
  if (!step.totals) return;
  DrawTotals(screen, store, con);
  // The totals have just blanked column 23; the sodium rule's mark stays for as long as
  // the rule chooses, so that it can be seen between the exchanges.
  if (step.sodiumMarked) Mark(con, kSodiumRow, "*");
  if (step.densityMarked != kNoNutrientMarked) Mark(con, step.densityMarked + 1, "*");
}

void ShowCalorieNotice(SearchScreen& screen, Console& con) {
  static constexpr const char* kLines[] = {
      "Calories have now been reduced to", "less than goal.  You may now halt",
      "this routine by pressing a key.  ", "It will otherwise continue until",
      "protein has been reduced to goal ", "or calories have been minimized."};
  con.ClearScreen();
  screen.TotalsNamesShown = false;
  screen.Waiting = WaitingScreen{};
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

void ShowNoProgress(SearchScreen& screen, const Store& store, Console& con) {
  DrawSearchScreen(screen, store, con);  // the tone shows the screen
  con.Tone(125, 1000);
}

void ShowIfDue(SearchScreen& screen, const Store& store, Console& con,
               const DateTime& now) {
  const long at = HundredthsOfDay(now);
  long since = at - screen.LastShownAt;
  if (since < 0) since += kHundredthsPerDay;
  if (screen.LastShownAt >= 0 && since < kShowEveryHundredths) return;
  DrawSearchScreen(screen, store, con);
  con.Show();
  screen.LastShownAt = at;
}

void DrawSearchScreen(SearchScreen& search, const Store& store, Console& con) {
  WaitingScreen& w = search.Waiting;
  ScreenMemory& screen = con.Screen();
  const uint8_t attr = screen.attr;
  if (w.announce || w.progress) screen.attr = w.announceAttr;
  if (w.announce) WriteAnnouncement(w, store, con);
  if (w.progress) WriteProgress(w, con);
  if (w.totals) {
    TotalsTexts texts;
    MakeTotalsTexts(store, texts);
    screen.attr = w.totalsAttr;
    WriteTotals(search, con, texts, true);
  }
  screen.attr = attr;
  w = WaitingScreen{};
}
