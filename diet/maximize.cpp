#include "diet/maximize.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/menus.h"
#include "console/primitives.h"
#include "core/format.h"
#include "diet/screen_row.h"

namespace {

constexpr int kFirstChoosable = 2;  // Calories cannot be chosen
constexpr int kQuestionRow = 14;
constexpr int kListRow = 16;
constexpr int kMenuRow = 25;
constexpr int kEntryLength = 8;
constexpr std::string_view kLeaveHint = "Esc returns to the test diet menu.";
constexpr std::string_view kNoGoalText = " No goal set, serving ";

// The numbered nutrients and the question, until a usable number is typed; nothing when
// the person leaves with Esc.
std::optional<int> AskNutrient(Console& con) {
  con.ClearScreen();
  con.WriteLn();
  for (int j = kFirstChoosable; j <= 11; ++j)
    con.WriteLn(FormatInt(j, 2) + " " + std::string(NutrientNames[j]));
  con.GotoXY(1, 1);
  for (int j = 12; j <= kNutrientCount; ++j) {
    TabTo(con, 38);
    con.WriteLn(FormatInt(j, 2) + " " + std::string(NutrientNames[j]));
  }
  con.GotoXY(1, kQuestionRow);
  CursorOn(con);
  SetTextStyle(con, kStyleReverse);
  con.Write("What nutrient to maximize? ");
  SetTextStyle(con, kStyleNormal);
  const int entryColumn = con.WhereX();
  // Only a number is taken here, so the way out is said.
  WriteAtKeepCursor(con, kLeaveHint, kMenuRow, 1, kStyleNormal);
  for (;;) {
    const std::optional<std::string> typed = con.ReadLineOrEscape(kEntryLength);
    if (!typed) return std::nullopt;
    const std::optional<int> n = ParseWholeNumber(*typed);
    if (n && *n >= kFirstChoosable && *n <= kNutrientCount) return *n;
    // A refused entry is wiped and the next one typed in its place, so that refusals
    // never walk down the screen.
    ClearLineAt(con, entryColumn, kQuestionRow);
  }
}

void ShowSourceRow(Store& store, Console& con, int nutrient,
                   const EfficientSource& source, double scale) {
  if (source.food == 0) return;
  const SourceLine line = SourceRowText(store, nutrient, source, scale);
  WriteInRow(con, line.score);
  if (IsChosen(store.TestDiet[source.food])) SetTextStyle(con, kStyleReverse);
  WriteInRow(con, line.name);
  SetTextStyle(con, kStyleNormal);
  TabTo(con, 32);
  WriteInRow(con, line.rest);
  con.WriteLn();
}

}  // namespace

bool IsLimitNutrient(int nutrient) {
  return nutrient == kFat || nutrient == kSaturatedFat || nutrient == kCholesterol ||
         nutrient == kSodium;
}

bool QualifiesAsSource(double amount, double goal) {
  if (amount <= 0) return false;
  if (goal == 0) return true;
  // The share must exceed a twentieth: for a goal of 60, an amount of 3 is not enough.
  return amount / goal > 0.05;
}

EfficientSources RankEfficientSources(const Store& store, int nutrient) {
  EfficientSources list{};
  const double goal = store.RdaTable(nutrient);
  for (int i = 1; i <= store.FoodCount; ++i) {
    const double amount = store.NutrientMatrix[i][nutrient];
    if (!QualifiesAsSource(amount, goal)) continue;
    const EfficientSource candidate{
        StrengthOf(amount, store.NutrientMatrix[i][kCalories]), i};
    // A full list admits a food only if it is stronger than the last one, which then drops out.
    if (list[kSourceCount].food != 0 &&
        !Stronger(candidate.strength, list[kSourceCount].strength))
      continue;
    list[kSourceCount] = candidate;
    // The newcomer climbs from the last slot past empty and weaker ones: 7 joining 9 and 5 stops
    // in slot 2. The slots above are already in order, so one pass is enough, and on a tie the
    // earlier food stays ahead.
    for (int k = kSourceCount - 1; k >= 1; --k)
      if (list[k].food == 0 || Stronger(list[k + 1].strength, list[k].strength))
        std::swap(list[k], list[k + 1]);
  }
  return list;
}

double SourceScale(const EfficientSources& sources) {
  // Strengths of 0.4 and 0.1 give a scale of 25 and scores of 10 and 2.5. Foods without calories
  // are passed over; if there are no others the scale is 0, which SourceScore then never uses.
  for (int k = 1; k <= kSourceCount && sources[k].food != 0; ++k)
    if (!sources[k].strength.calorieFree) return 10 / sources[k].strength.value;
  return 0;
}

double SourceScore(const EfficientSource& source, double scale) {
  if (source.strength.calorieFree) return std::numeric_limits<double>::quiet_NaN();
  return source.strength.value * scale;
}

double ServingsToGoal(double goal, double total, double amount) {
  // Goal 60, total 45 and amount 5 give 3 servings; a total of 70 gives -2, being past the goal.
  // The amount must not be 0, which QualifiesAsSource ensures for listed foods.
  return (goal - total) / amount;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  // Growth stops at seven digits, so a long entry cannot overflow, but its remaining characters
  // are still checked: a late letter refuses the whole entry.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Past a million the exact figure no longer matters to any caller.
    if (value < 1000000) value = value * 10 + (c - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

SourceLine SourceRowText(const Store& store, int nutrient, const EfficientSource& source,
                         double scale) {
  if (source.food == 0) return {};
  const int f = source.food;
  SourceLine line;
  line.score = FormatReal(SourceScore(source, scale), 6, 3) + "   ";
  line.name = store.FoodName[f].str();
  const double goal = store.RdaTable(nutrient);
  // Without a goal no number of servings reaches it, so none is given.
  if (goal <= 0) {
    line.rest = std::string(kNoGoalText) + store.ServingText[f].str();
    return line;
  }
  line.rest = std::string(" Daily ") + (IsLimitNutrient(nutrient) ? "limit " : "needs ") +
              FormatReal(ServingsToGoal(goal, store.NutrientTotals[nutrient],
                                        store.NutrientMatrix[f][nutrient]),
                         5, 2) +
              " X " + store.ServingText[f].str();
  return line;
}

void MaximizeNutrient(Store& store, Console& con) {
  for (;;) {
    const std::optional<int> asked = AskNutrient(con);
    CursorOff(con);
    if (!asked) {
      con.ClearScreen();
      return;
    }
    const int n = *asked;
    ClearLineAt(con, 1, kMenuRow);
    ClearLineAt(con, 1, kQuestionRow);
    con.Write("    Efficient sources of ");
    WriteBoxed(con, NutrientNames[n], kStyleNormal);
    con.WriteLn();
    con.WriteLn();
    const EfficientSources sources = RankEfficientSources(store, n);
    const double scale = SourceScale(sources);
    for (int k = 1; k <= kSourcesPerScreen; ++k)
      ShowSourceRow(store, con, n, sources[k], scale);

    int choice = 3;  // List next best
    DrawBarMenu(con, MaximizeMenu, kMenuRow, choice);
    RunBarMenu(con, MaximizeMenu, kMenuRow, choice, "", kMenuRow, 1);
    if (choice == 3) {
      for (int row = kListRow; row <= kMenuRow; ++row) ClearLineAt(con, 1, row);
      con.GotoXY(1, kListRow);
      for (int k = kSourcesPerScreen + 1; k <= kSourceCount; ++k)
        ShowSourceRow(store, con, n, sources[k], scale);
      choice = 1;  // Exit
      DrawBarMenu(con, MaximizeEndMenu, kMenuRow, choice);
      RunBarMenu(con, MaximizeEndMenu, kMenuRow, choice, "", kMenuRow, 1);
    }
    if (choice == 1) {
      con.ClearScreen();
      return;
    }
  }
}
