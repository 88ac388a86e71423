#include "diet/food_entry.h"

#include <algorithm>
#include <cmath>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/format.h"
#include "diet/abbreviations.h"
#include "diet/food_analysis.h"
#include "diet/nutrient_list.h"
#include "diet/screen_row.h"

namespace {

constexpr int kColumnWidth = 26;
constexpr int kPromptRow = 21;
constexpr int kDetailRow = 23;
constexpr int kHintRow = 25;
constexpr int kQuestionColumn = 5;
constexpr int kAnswerRoom = 8;  // cells left behind a question for the typed answer
constexpr double kGramsPerOunce = 28.4;
constexpr std::string_view kServingSizeLead = "Serving size equals ";

int Nearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// A typed line, kept short enough that its echo stays on the cursor's row.
void ReadLineOnRow(Store& store, Console& con) {
  const int room = std::max(kLastColumn - con.WhereX(), 0);
  store.InputLine = con.ReadLine(std::min(room, FoodText::kCapacity));
}

void DrawPage(Store& store, Console& con, const EntryPage& page) {
  con.ClearScreen();
  for (int i = page.first; i <= page.last; ++i) {
    const EntryCell cell = EntryCellOf(page, i);
    con.GotoXY(cell.column, cell.row);
    con.Write(FormatInt(i, 3) + " ");
    // A long name in the third column is cut at column 80.
    if (IsChosen(store.TestDiet[i])) SetTextStyle(con, kStyleReverse);
    WriteInRow(con, store.FoodName[i]);
    SetTextStyle(con, kStyleNormal);
  }
}

// The item number, or an empty line; asked again until it is 0..N or empty.
void ReadItemNumber(Store& store, Console& con, double& value) {
  for (;;) {
    ClearLineAt(con, 7, kPromptRow);
    CursorOn(con);
    SetTextStyle(con, kStyleReverse);
    con.Write("Enter number of diet item (0 to exit) or <enter> for next screen ");
    SetTextStyle(con, kStyleNormal);
    ReadLineOnRow(store, con);
    if (store.InputLine.empty()) return;
    value = Val(store.InputLine, store.ValErrorPos);
    // The range is tested before rounding: with 100 foods 100.4 is refused, while 0.4 passes and
    // later rounds to 0, the exit.
    if (store.ValErrorPos == 0 && value >= 0 && value <= store.FoodCount) return;
  }
}

// The servings question and the amount added.
void AskServings(Store& store, Console& con, int food) {
  const std::string& name = store.FoodName[food].str();
  WriteAtKeepCursor(con, "press F1 to analyze " + name, kHintRow, 1, kStyleReverse);
  if (IsChosen(store.TestDiet[food])) {
    const int column = ChosenCountColumn(static_cast<int>(name.size()));
    const std::string count =
        FormatReal(store.TestDiet[food], 2, 2) + " servings already chosen.";
    WriteAtKeepCursor(con, FitFromColumn(count, column), kHintRow, column, kStyleNormal);
  }

  const ServingQuestion q = BuildServingQuestion(name, store.ServingText[food]);
  const std::vector<std::string> rows =
      QuestionRows(q.question, kLastColumn - kQuestionColumn + 1, kAnswerRoom);
  for (size_t r = 0; r < rows.size(); ++r) {
    ClearLineAt(con, kQuestionColumn, kPromptRow + static_cast<int>(r));
    SetTextStyle(con, kStyleReverse);
    con.Write(rows[r]);
  }
  SetTextStyle(con, kStyleNormal);
  if (!q.detail.empty())
    WriteAtKeepCursor(con, FitFromColumn(q.detail, 10), kDetailRow, 10, kStyleNormal);

  // F1 shows the analysis; other extended keys are dropped; a character stays
  // in the buffer as the first of the typed line.
  for (;;) {
    const KeyCode key = PeekKey(con);
    if (!IsExtended(key)) break;
    if (KeyScan(key) == kScanF1) {
      AnalyzeFromEntry(store, con, food);
    } else {
      con.ReadKeyCode();
    }
  }
  ReadLineOnRow(store, con);
  const double amount = ParseAmount(store.InputLine, store.ValErrorPos);
  store.TestDiet[food] = AddServings(store.TestDiet[food], amount);
}

}  // namespace

EntryPage EntryPageBounds(int page, int foodCount) {
  const double n = foodCount;
  // With 100 foods the pages hold 1..33, 34..67 and 68..100 in 12 rows. A page starts one past the
  // same rounded figure that ends the page before, so no food is skipped or repeated. The added
  // row keeps the row count above 0 for fewer than five foods, as EntryCellOf divides by it.
  return {Nearest(page * n / 3) + 1, Nearest((page + 1) * n / 3), Nearest(n / 9) + 1};
}

EntryCell EntryCellOf(const EntryPage& page, int food) {
  // Food 50 on the page 34..67 with 12 rows has offset 16: row 5 of the second column, at 27.
  const int offset = food - page.first;
  return {offset % page.rows + 1, kColumnWidth * (offset / page.rows) + 1};
}

int ChosenFood(double value) { return Nearest(value); }

double AddServings(double previous, double amount) {
  const double sum = previous + amount;
  return sum < 0 ? 0 : sum;
}

std::string OuncesText(double grams) {
  return FormatReal(grams / kGramsPerOunce, 2, grams >= 1 ? 1 : 2);
}

ServingQuestion BuildServingQuestion(std::string_view name, std::string_view serving) {
  ServingQuestion q;
  q.question = "How many servings of " + ExpandAbbreviations(name) + " at ";
  const size_t equals = serving.find('=');
  if (equals == std::string_view::npos) {
    q.question += std::string(serving) + " each? ";
    return q;
  }
  // Held back until the weight has been read, so that an error message can stand before it.
  const std::string tail = CutTo(std::string(serving.substr(0, equals)) + " each?", 25);
  q.detail = std::string(kServingSizeLead) + std::string(serving.substr(equals + 1));
  const size_t g = q.detail.find("g.");
  if (g != std::string::npos) {
    q.detail.replace(g + 1, 1, "rams");
    // The figure runs from behind the lead to two characters before the "g": one
    // separating character is assumed.
    const size_t lead = kServingSizeLead.size();
    // In "245 g." the g is at 24 and the lead is 20 long, so 3 characters are taken. With the g
    // right behind the lead the length would wrap below 0, hence the empty figure.
    const std::string figure = g >= lead + 1 ? q.detail.substr(lead, g - lead - 1) : "";
    int errorPos = 0;
    const double grams = Val(figure, errorPos);
    if (errorPos != 0)
      q.question += "Error " + FormatInt(errorPos) + " ";
    else
      q.detail += " or " + OuncesText(grams) + " ounces";
  }
  q.question += tail;
  return q;
}

std::vector<std::string> QuestionRows(std::string_view question, int width,
                                      int answerRoom) {
  if (static_cast<int>(question.size()) + answerRoom <= width)
    return {std::string(question)};
  // Broken at the last blank that fits and leaves something for the second row.
  size_t cut = question.rfind(' ', std::min<size_t>(width - 1, question.size() - 2));
  if (cut == std::string_view::npos || cut == 0) cut = width;
  std::string first(question.substr(0, cut));
  std::string_view rest = question.substr(cut);
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // The second row gives up the answer cells; what still does not fit is cut.
  return {first, CutTo(rest, std::max(width - answerRoom, 0))};
}

std::string AnalysisServingsQuestion(std::string_view name, std::string_view serving,
                                     int answerRoom) {
  constexpr std::string_view kLead = "How many servings of ", kAt = " at ",
                             kEach = " each? ";
  const int fixed = static_cast<int>(kLead.size() + kAt.size() + kEach.size());
  // On 80 columns with 8 for the answer, the 32 fixed characters and a serving text of 25 leave 15
  // for the name.
  const int nameRoom =
      std::max(kLastColumn - answerRoom - fixed - static_cast<int>(serving.size()), 0);
  return std::string(kLead) + CutTo(name, nameRoom) + std::string(kAt) +
         std::string(serving) + std::string(kEach);
}

int ChosenCountColumn(int nameLength) {
  constexpr int kPreferred = 40, kHintLength = 20;  // "press F1 to analyze "
  // A name of 25 ends the hint at column 45 and puts the count at 47, one blank between; up to 18
  // characters keep column 40.
  return std::max(kPreferred, kHintLength + nameLength + 2);
}

void AnalyzeFromEntry(Store& store, Console& con, int food) {
  con.ReadKeyCode();  // the F1
  ShowFoodAnalysis(store, con, food);
  CursorOff(con);
  ShowFoodRanks(store, con, food);
  CursorOn(con);
  con.GotoXY(1, kHintRow);
  SetTextStyle(con, kStyleReverse);
  con.Write(AnalysisServingsQuestion(store.FoodName[food], store.ServingText[food],
                                     kAnswerRoom));
  SetTextStyle(con, kStyleNormal);
}

void FoodEntryScreen(Store& store, Console& con, int& page) {
  for (;;) {
    const EntryPage bounds = EntryPageBounds(page, store.FoodCount);
    DrawPage(store, con, bounds);
    double value = 0;
    ReadItemNumber(store, con, value);
    if (store.InputLine.empty()) {
      // This changes the caller's variable, so the next visit opens on the page reached here.
      page = page >= kLastEntryPage ? 0 : page + 1;
      continue;
    }
    const int food = ChosenFood(value);
    // Item 0 skips the servings but still shows the list; the typed 0 is in InputLine, so the loop
    // then ends.
    if (food != 0) AskServings(store, con, food);
    CursorOff(con);
    ShowNutrientList(store, con);
    // A servings line left empty brings the same page back.
    if (!store.InputLine.empty()) return;
  }
}
