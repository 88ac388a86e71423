// Food entry ("Add food"): the pantry in three numbered pages, the item number, and the
// servings question with its serving-size line and F1 into the food's analysis. Servings
// are added to those chosen before, never below 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/store.h"

inline constexpr int kLastEntryPage = 2;  // pages 0, 1 and 2

// Foods first..last of a page (none when last < first), in columns of `rows` rows:
// first = round(page x N / 3) + 1, last = round((page + 1) x N / 3), rows = round(N / 9)
// + 1.
struct EntryPage {
  int first = 1;
  int last = 0;
  int rows = 1;
  friend bool operator==(const EntryPage&, const EntryPage&) = default;
};
EntryPage EntryPageBounds(int page, int foodCount);

// Where food i of the page is listed: its number at (row, column); columns 1, 27, 53.
struct EntryCell {
  int row = 1;
  int column = 1;
  friend bool operator==(const EntryCell&, const EntryCell&) = default;
};
EntryCell EntryCellOf(const EntryPage& page, int food);

// The item chosen by a typed value in 0..N: the nearest integer, a half up.
int ChosenFood(double value);
// Servings after adding an amount (negative takes away): never below 0.
double AddServings(double previous, double amount);

// The weight of the serving-size line in ounces (28.4 g to the ounce): one decimal from
// 1 g on, two below.
std::string OuncesText(double grams);

// The servings question on the entry screen. A serving text "1 cup=245 g." asks "... at
// 1 cup each?" and gives the detail line "Serving size equals 245 grams or 8.6 ounces";
// one without "=" is asked whole with " each? " and has no detail line. A weight that
// cannot be read shows "Error N " in the question, N its position.
struct ServingQuestion {
  std::string question;  // reverse video
  std::string detail;    // column 10 of row 23; empty when there is none
};
ServingQuestion BuildServingQuestion(std::string_view name, std::string_view serving);

// A question of `width` cells per row over at most two rows, broken at a blank, leaving
// `answerRoom` cells behind it on its last row for the typed answer.
std::vector<std::string> QuestionRows(std::string_view question, int width,
                                      int answerRoom);

// The question written under the analysis of a food (row 25, from column 1): the stored
// name and the whole serving text; the name is cut when needed so that the question
// leaves `answerRoom` cells of the row for the answer.
std::string AnalysisServingsQuestion(std::string_view name, std::string_view serving,
                                     int answerRoom);

// Where " servings already chosen." goes on row 25: column 40, or behind a long name.
int ChosenCountColumn(int nameLength);

// The "Add food" action on the given page (kept by the caller across actions). Returns
// after servings were given or 0 was entered; pages while the user only pages.
void FoodEntryScreen(Store& store, Console& con, int& page);
// F1 at the servings question: the food's analysis and ranks, and the question again.
void AnalyzeFromEntry(Store& store, Console& con, int food);
