// The screen of a search of the USDA table: one food a line (its entry number, as much
// of its USDA description as fits, its serving and its calories per serving) under a
// title that names the words searched and how many foods match, a page of
// kResultsPerPage foods at a time. Rows 23 to 25 stay the editor's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/store.h"
#include "search/food_index.h"

// What a search found, as its screen lists it.
struct UsdaResults {
  std::string Typed;        // the words as typed
  std::string Searched;     // the words searched instead (a slip forgiven), or empty
  int Matches = 0;          // every food that matches
  std::vector<int> Listed;  // entry k is the table's food Listed[k - 1], best first
  int Page = 1;
};

inline constexpr int kResultsPerPage = 19;
inline constexpr int kResultsFirstRow = 4;  // rows 4..22; rows 1..3 the title and heading
inline constexpr int kResultsServingEnd = 73;  // a serving's last column; calories after

int ResultsPageCount(const UsdaResults& results);
// The page and row where entry k (1..Listed.size()) stands.
int ResultsPageOf(int entry);
int ResultsRowOf(int entry);

// Row 1: "339 foods of the USDA table match: milk" (the words searched instead when a
// slip was forgiven). Row 2: "Searched instead of mlik." and, when more match than are
// listed, "The first 50 are listed; more words narrow the search.", else empty.
std::string ResultsTitle(const UsdaResults& results);
std::string ResultsNote(const UsdaResults& results);
// Row 3, the heading (reverse video): the columns and, with more than one page, which
// page this is and the keys that turn it.
std::string ResultsHeading(const UsdaResults& results);

// The description as the line shows it beside a serving text, before the serving and a
// blank: whole, or its whole words that fit, with its last comma-separated part after
// " ... " when that part is short ("Chicken, broilers or fryers, breast ... roasted").
std::string ShownDescription(std::string_view description, std::string_view serving);

// Rows 1..22 for the current page. mode as ShowLibraryList's: 1 (Add) leaves the numbers
// of pantry foods blank, 2 (Delete) those of the others, any other mode numbers every
// food; a food in the pantry (by name) has its description in reverse video.
void DrawUsdaResults(const Store& store, Console& con, const UsdaResults& results,
                     const FoodIndex& table, int mode);

// While the waiting key is PgDn or PgUp: takes it, turns the page (not past the first or
// the last) and draws it; the cursor and style are then as they were. Returns when
// another key waits, leaving it there.
void PageUsdaResults(const Store& store, Console& con, UsdaResults& results,
                     const FoodIndex& table, int mode);
