#include "person/goals_editor.h"

#include <algorithm>
#include <string>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "console/write_failure.h"
#include "core/food_units.h"
#include "core/format.h"
#include "core/nutrients.h"
#include "person/calorie_goal.h"
#include "person/intake_choice.h"
#include "records/goals_file.h"

namespace {

constexpr int kValueColumn = 16;
constexpr int kPromptColumn = 28;
constexpr int kRowBeforeFirst = kFirstGoalRow - 1;
constexpr int kOfferRow = 25;
constexpr uint8_t kScanSwitch = kScanF1 + 1;  // F2
constexpr std::string_view kSodiumLimitName = "Sodium limit";
constexpr std::string_view kLeaveHint = "PgDn leaves";
constexpr int kLeaveHintColumn = 70;
constexpr std::string_view kOutOfRangeText =
    "Not taken: a goal lies between 0 and 99999.99.";

// Row 3 gives nutrient 1 and row 24 gives nutrient 22. DrawGoals must keep its title and one blank
// line above the table for this to hold.
int NutrientOfRow(int row) { return row - 2; }

std::string_view CaloriesHint(IntakeStandard standard) {
  return standard == IntakeStandard::kDri ? "Fat and saturated fat will be adjusted."
                                          : "CH and fat will be adjusted.";
}

void DrawGoals(const Store& store, Console& con) {
  con.ClearScreen();
  con.Write(GoalsHeading(store));
  con.WriteLn();
  con.WriteLn();
  for (int j = 1; j <= kNutrientCount; ++j) {
    // Today's sodium figure is an amount to stay below.
    con.Write(j == kSodium && store.Standard == IntakeStandard::kDri
                  ? std::string(kSodiumLimitName)
                  : std::string(NutrientNames[j]));
    TabTo(con, kValueColumn);
    con.Write(FormatReal(store.RdaTable(j), 7, 2));
    con.Write(" ");
    con.Write(NutrientUnit(store, j));
    con.WriteLn();
  }
  WriteAtKeepCursor(con, SwitchOffer(store.Standard), kOfferRow, 1, kStyleNormal);
  // Leaving needs no walk through all 22 rows, so the shortcut is said.
  WriteAtKeepCursor(con, kLeaveHint, kOfferRow, kLeaveHintColumn, kStyleNormal);
}

// The typed character is still in the keyboard buffer and starts the line. False when
// the value lies outside the goals' range: the goal stays and is asked again.
bool TypeNewGoal(Store& store, Console& con, int row) {
  const int j = NutrientOfRow(row);
  ClearLineAt(con, kValueColumn, row);
  const std::string hint = j == kCalories
                               ? std::string(CaloriesHint(store.Standard))
                               : "Replace " + FormatReal(store.RdaTable(j), 7, 2);
  WriteAt(con, hint, row, kPromptColumn, kStyleReverse);
  con.GotoXY(kValueColumn, row);
  CursorOn(con);
  store.InputLine = con.ReadLine(store.InputLine.kCapacity);
  CursorOff(con);
  const double value = ParseAmount(store.InputLine, store.ValErrorPos);
  store.ScratchReal = value;
  if (!GoalInRange(value)) return false;
  if (TakeTypedGoal(store.NutrientMatrix[0], j, value, store.Standard))
    store.ScratchFlag = true;
  return true;
}

}  // namespace

std::optional<int> NextGoalRow(int row, KeyCode key) {
  if (!IsExtended(key)) return row + 1;
  switch (KeyScan(key)) {
    case kScanUp:
      // From row 10 this is max(8, 2) + 1 = 9; from row 3 it is max(1, 2) + 1 = 3, so the cursor
      // stays on the first goal.
      return std::max(row - 2, kRowBeforeFirst) + 1;
    case kScanPgUp:
      return kFirstGoalRow;
    case kScanDown:
      return row + 1;
    case kScanPgDn:
      return kLastGoalRow + 1;
    default:
      return std::nullopt;
  }
}

bool GoalInRange(double value) { return value >= 0 && value <= kHighestGoal; }

bool TakeTypedGoal(NutrientRow& goals, int j, double value, IntakeStandard standard) {
  if (value == 0) return false;
  goals[j] = value;
  if (j == kCalories) SetGoalsFromCalories(goals, value, standard);
  return true;
}

void EditGoals(Store& store, Console& con) {
  int row = kFirstGoalRow;
  store.ScratchFlag = false;
  bool refused = false;
  while (row <= kLastGoalRow) {
    DrawGoals(store, con);
    // Said once, over the offer, on the redrawn screen that asks for the goal again.
    if (refused) {
      ClearLineAt(con, 1, kOfferRow);
      WriteAtKeepCursor(con, kOutOfRangeText, kOfferRow, 1, kStyleReverse);
      WriteAtKeepCursor(con, kLeaveHint, kOfferRow, kLeaveHintColumn, kStyleNormal);
      refused = false;
    }
    WriteAt(con, "<-- <ENTER> to accept, type new value to change", row, kPromptColumn,
            kStyleReverse);
    std::optional<int> next;
    KeyCode key = 0;
    bool switched = false;
    for (;;) {
      key = PeekKey(con);
      if (!IsExtended(key)) break;
      if (KeyScan(key) == kScanSwitch) {
        con.ReadKeyCode();
        switched = true;
        break;
      }
      next = NextGoalRow(row, key);
      if (next) break;
      con.ReadKeyCode();  // an extended key that does not move
    }
    if (switched) {
      // Every goal was set afresh and saved: the editor starts again from the top.
      if (SwitchIntakeStandard(store, con)) {
        row = kFirstGoalRow;
        store.ScratchFlag = false;
      }
    } else if (IsExtended(key) || KeyChar(key) == kCharEnter) {
      con.WriteLn();
      con.ReadKeyCode();  // the Enter itself, or the move
      row = next.value_or(row + 1);
    } else {
      refused = !TypeNewGoal(store, con, row);
      if (!refused) row = row + 1;
    }
  }

  if (!store.ScratchFlag) return;
  AskQuestion(con, store, "Save revised RDAs as your permanent goals? (y/n) ");
  CursorOff(con);
  // The goals stay in force for the run even when the disk refuses them.
  if (store.LastKey == 'Y')
    WriteOrReport(con,
                  [&] { WriteGoalsFile(store.PersonName, store.NutrientMatrix[0]); });
}
