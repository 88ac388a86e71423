#include "pantry/serving_choice.h"

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/counted_string.h"
#include "core/format.h"
#include "pantry/editor_screen.h"

namespace {

constexpr int kLastColumn = 79;
constexpr int kAnswerRoom = 5;

void DrawServings(Console& con, const TableFood& food) {
  con.ClearScreen();
  con.Write("Servings of ");
  SetTextStyle(con, kStyleReverse);
  con.Write(food.Record.Name);
  SetTextStyle(con, kStyleNormal);
  con.GotoXY(1, 2);
  con.Write(CutTo(food.Description, kLastColumn));
  WriteAtKeepCursor(con, "No. Serving                        kcal", 3, 1, kStyleReverse);
  for (int m = 0; m < static_cast<int>(food.Measures.size()); ++m) {
    con.GotoXY(1, kServingsFirstRow + m);
    SetTextStyle(con, m == food.Measure ? kStyleBright : kStyleNormal);
    con.Write(ServingLine(food, m));
    SetTextStyle(con, kStyleNormal);
  }
}

}  // namespace

std::string ServingLine(const TableFood& food, int m) {
  const TableFood at = AtMeasure(food, m);
  std::string serving = at.Record.Serving.str();
  serving.resize(FoodText::kCapacity, ' ');
  std::string line = FormatInt(m + 1, 2) + "  " + serving + " " +
                     FormatReal(at.Record.Nutrient[kCalories], 6, 0);
  if (m == food.Measure) line += "  (Enter)";
  return line;
}

std::optional<TableFood> ChooseServing(Store& store, Console& con,
                                       const TableFood& food) {
  const int count = static_cast<int>(food.Measures.size());
  if (count < 2) return food;
  DrawServings(con, food);
  const std::string question =
      "Which serving? Enter takes " + FormatInt(food.Measure + 1) + ", Esc takes none: ";
  for (;;) {
    ClearLineAt(con, 1, kServingsPromptRow);
    con.Write(question);
    CursorOn(con);
    const std::optional<std::string> typed = con.ReadLineOrEscape(kAnswerRoom);
    CursorOff(con);
    if (!typed) return std::nullopt;
    if (typed->find_first_not_of(' ') == std::string::npos)
      return AtMeasure(food, food.Measure);
    const int m = EntryNumber(ParseAmount(*typed, store.ValErrorPos)) - 1;
    if (m >= 0 && m < count) return AtMeasure(food, m);
    con.Bell();
  }
}
