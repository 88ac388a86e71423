#include "pantry/examine_and_compare.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "console/parse_amount.h"
#include "console/primitives.h"
#include "core/food_units.h"
#include "core/format.h"
#include "diet/diet_graph.h"
#include "diet/food_analysis.h"
#include "diet/source_strength.h"
#include "pantry/editor_screen.h"
#include "pantry/usda_search.h"

namespace {

constexpr char kFullBlock = '\xDB';
constexpr int kServingLabelLength = 16;  // "Serving size is "
constexpr int kPreferredServingColumn = 45;
constexpr int kLastColumnUsed = 79;  // column 80 would move the cursor to the next row

// "Select comparison food or press 'Q' to exit ": true when Q was pressed (and taken).
bool AskForComparisonFood(Store& store, Console& con, EditorState& editor) {
  ClearLineAt(con, 1, 23);
  CursorOn(con);
  con.Write("Select comparison food or press 'Q' to exit ");
  PageSearchList(store, con, editor, LibraryListMode::kWhole);
  store.LastKey = static_cast<char>(std::toupper(KeyChar(PeekKey(con))));
  if (store.LastKey != 'Q') return false;
  con.ReadKeyCode();  // the Q
  return true;
}

// Foods of one library until Q, or until the second food is chosen: true when the two
// were compared.
bool ChooseComparisonFoods(Store& store, Console& con, EditorState& editor) {
  for (;;) {
    store.InputLine = "";
    ShowLibraryList(store, con, editor, LibraryListMode::kWhole);
    if (AskForComparisonFood(store, con, editor)) return false;
    store.InputLine = con.ReadLine(FoodText::kCapacity);
    CursorOff(con);
    editor.ChosenEntry = EntryNumber(ParseAmount(store.InputLine, store.ValErrorPos));
    if (!ChosenEntryValid(editor)) continue;
    ++editor.WorkCount;
    editor.WorkRecords[editor.WorkCount] =
        TakeLibraryFood(editor.Library, editor.ChosenEntry);
    editor.WorkAmounts[editor.WorkCount] = 1;
    con.ClearScreen();
    if (editor.WorkCount == 2) {
      ShowComparison(store, con, editor.WorkRecords[1], editor.WorkRecords[2]);
      return true;
    }
  }
}

}  // namespace

int GraphServingColumn(int servingLength) {
  // Column 80 less the 16 label characters and the text. Up to 19 characters give 45; 25
  // characters give 39, so the text fills columns 55 to 79.
  return std::min(kPreferredServingColumn,
                  kLastColumnUsed + 1 - kServingLabelLength - servingLength);
}

void ShowFoodGraph(Store& store, Console& con, int food) {
  con.ClearScreen();
  con.Write("Analysis of ");
  SetTextStyle(con, kStyleReverse);
  con.Write(store.FoodName[food]);
  SetTextStyle(con, kStyleNormal);
  TabTo(con, GraphServingColumn(store.ServingText[food].size()));
  con.Write("Serving size is ");
  SetTextStyle(con, kStyleReverse);
  con.Write(store.ServingText[food]);
  con.WriteLn();
  // Reverse video is still on from the serving text and colours the scale row as well. This
  // heading is 18 characters long, so the 0 of the scale stands in column 19, where the bars
  // begin, and the last digits of 10, 20 and so on follow five columns apart.
  con.Write("Nutrient         %");
  for (int k = 0; k <= 10; ++k) con.Write(FormatInt(10 * k) + "   ");
  SetTextStyle(con, kStyleNormal);
  con.WriteLn();
  for (int j = 1; j <= kNutrientCount; ++j) {
    con.Write(NutrientNames[j]);
    TabTo(con, 19);
    const GraphBar bar = DietGraphBar(store.NutrientMatrix[food][j], store.RdaTable(j));
    con.Write(std::string(bar.blocks, kFullBlock) + bar.tail);
    con.WriteLn();
  }
}

void ExamineFood(Store& store, Console& con, EditorState& editor) {
  ClearLineAt(con, 1, 25);
  ClearLineAt(con, 1, 24);
  AskEntryNumber(store, con, editor, LibraryListMode::kWhole, "EXAMINE");
  if (!ChosenEntryValid(editor)) return;
  const int slot = ScratchFood(store);
  PutPantryFood(store, slot, TakeLibraryFood(editor.Library, editor.ChosenEntry));
  ShowFoodAnalysis(store, con, slot);
  ShowFoodRanks(store, con, slot);
  WriteAtKeepCursor(con, "Press any key to display information graphically", 25, 1,
                    kStyleReverse);
  WaitForAnyKey(con);
  ShowFoodGraph(store, con, slot);
  WriteAtKeepCursor(con, "Press any key to return to food selection menu.", 25, 1,
                    kStyleReverse);
  WaitForAnyKey(con);
}

std::string ComparisonLabel(std::string_view serving, std::string_view name, int width) {
  // With width 32 and the serving "1 cup", 26 characters remain for the name. The floor of 0 keeps
  // a negative room from becoming a huge size_t.
  const int room = std::max(width - 1 - static_cast<int>(serving.size()), 0);
  return std::string(serving) + "-" + CutToWords(name, static_cast<size_t>(room));
}

namespace {

// The labels a food may have on the comparison's row 1, longest first: the whole label,
// then the name shorter by whole words, down to its first word.
std::vector<std::string> LabelChoices(const FoodRecord& food) {
  const std::string_view serving = food.Serving.str(), name = food.Name.str();
  std::vector<std::string> choices;
  for (int room = static_cast<int>(name.size()); room >= 0; --room) {
    const std::string shown = CutToWords(name, static_cast<size_t>(room));
    // Every label keeps at least the name's first word.
    const bool whole =
        shown.size() == name.size() ||
        (!shown.empty() && (name[shown.size()] == ',' || name[shown.size()] == ' '));
    std::string label = std::string(serving) + "-" + shown;
    if (whole && (choices.empty() || label != choices.back()))
      choices.push_back(std::move(label));
  }
  return choices;
}

}  // namespace

ComparisonHeadingRow ComparisonHeading(const FoodRecord& a, const FoodRecord& b) {
  constexpr int kWord = 10;  // "COMPARISON"
  constexpr int kPreferred = 34;
  // Both labels, a blank either side of the word: 79 - 12 columns.
  constexpr int kShared = kLastColumnUsed - kWord - 2;
  ComparisonHeadingRow row;
  // The two labels that show the most of both names; of as much, the pair whose shorter
  // label is the longer. Servings of 25 characters leave room for both first words.
  int best = -1, bestShorter = -1;
  for (const std::string& left : LabelChoices(a))
    for (const std::string& right : LabelChoices(b)) {
      const int total = static_cast<int>(left.size() + right.size());
      const int shorter = static_cast<int>(std::min(left.size(), right.size()));
      if (total > kShared || total < best || (total == best && shorter <= bestShorter))
        continue;
      best = total;
      bestShorter = shorter;
      row.left = left;
      row.right = right;
    }
  if (best < 0) {  // not even both first words: the usual shares, a first word cut
    row.left = ComparisonLabel(a.Serving, a.Name, kLeftLabelWidth);
    row.right = ComparisonLabel(b.Serving, b.Name, kRightLabelWidth);
  }
  const int leftEnd = static_cast<int>(row.left.size());
  const int rightStart = kLastColumnUsed + 1 - static_cast<int>(row.right.size());
  row.comparisonColumn = std::clamp(kPreferred, leftEnd + 2, rightStart - 1 - kWord);
  return row;
}

std::string PercentOfGoalText(double amount, double goal, int width, int decimals) {
  if (goal == 0) return FormatReal(NAN, width, decimals);
  return FormatReal((amount * 100) / goal, width, decimals);
}

int RicherPerCalorie(double a, double caloriesA, double b, double caloriesB) {
  const SourceStrength sa = StrengthOf(a, caloriesA), sb = StrengthOf(b, caloriesB);
  // Strength is tested both ways so that a tie gives 0. An amount of 10 in 100 calories beats 12
  // in 200, although the second serving holds more.
  if (Stronger(sa, sb)) return 1;
  if (Stronger(sb, sa)) return -1;
  return 0;
}

void ShowComparison(Store& store, Console& con, const FoodRecord& a,
                    const FoodRecord& b) {
  const ComparisonHeadingRow heading = ComparisonHeading(a, b);
  con.GotoXY(1, 1);
  con.Write(heading.left);
  TabTo(con, heading.comparisonColumn);
  con.Write("COMPARISON");
  TabTo(con, kLastColumnUsed + 1 - static_cast<int>(heading.right.size()));
  con.Write(heading.right);
  con.GotoXY(1, 2);
  SetTextStyle(con, kStyleReverse);
  con.WriteLn("1 serving       % of RDA          RDA           1 serving       % of RDA");
  SetTextStyle(con, kStyleNormal);
  const NutrientRow ra = InStandard(store, a.Nutrient, a.Today);
  const NutrientRow rb = InStandard(store, b.Nutrient, b.Today);
  for (int j = 1; j <= kNutrientCount; ++j) {
    const double x = ra[j], y = rb[j], goal = store.RdaTable(j);
    const int richer = RicherPerCalorie(x, ra[kCalories], y, rb[kCalories]);
    // An estimate's mark takes the first blank of the percentage's field.
    const bool ea = ShownAsEstimate(store, a.Today, j),
               eb = ShownAsEstimate(store, b.Today, j);
    if (richer > 0) SetTextStyle(con, kStyleBright);
    con.Write(FormatReal(x, 6, 2) + (ea ? std::string(kEstimateMark) : "") +
              PercentOfGoalText(x, goal, ea ? 15 : 16, 2));
    SetTextStyle(con, kStyleNormal);
    TabTo(con, 33);
    con.Write(NutrientNames[j]);
    if (richer < 0) SetTextStyle(con, kStyleBright);
    TabTo(con, 50);
    con.Write(FormatReal(y, 6, 2) + (eb ? std::string(kEstimateMark) : "") +
              PercentOfGoalText(y, goal, eb ? 15 : 16, 2));
    con.WriteLn();
    SetTextStyle(con, kStyleNormal);
  }
  WriteAtKeepCursor(con, "Press any key to continue.", 25, 47, kStyleReverse);
  WaitForAnyKey(con);
}

void CompareFoods(Store& store, Console& con, FileList& files, EditorState& editor) {
  editor.WorkCount = 0;
  LibraryPicks picks(files);
  do {
    const bool compared =
        picks.Next(con, editor) && ChooseComparisonFoods(store, con, editor);
    CursorOff(con);
    if (compared) return;
  } while (!picks.Done());
}
