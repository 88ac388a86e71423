// The screen of a search of the USDA table: one food a line (its entry number, as much
// of its USDA description as fits, its serving and its calories per serving) under a
// title that names the words searched and how many foods match, a page of
// kResultsPerPage foods at a time. Rows 23 to 25 stay the editor's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/store.h"
#include "pantry/library_list_mode.h"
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

// How many of the listed foods' descriptions hold each comma-separated part.
struct SharedParts {
  std::map<std::string, int, std::less<>> Foods;
  int Listed = 0;
};
SharedParts CountSharedParts(const std::vector<std::string_view>& descriptions);

// The description as the line shows it beside a serving text, before the serving and a
// blank: whole when it fits, else without the comma-separated parts that most of the
// listed foods share, then without the earliest of its other parts (a description goes
// from the kind of food to what tells it apart), each run left out shown as " ... ";
// then its whole words that fit.
std::string ShownDescription(std::string_view description, std::string_view serving,
                             const SharedParts& shared = {});

// Rows 1..22 for the current page. mode as ShowLibraryList's: kAddable leaves the
// numbers of pantry foods blank, kDeletable those of the others, kWhole numbers every
// food; a food in the pantry (by name) has its description in reverse video.
void DrawUsdaResults(const Store& store, Console& con, const UsdaResults& results,
                     const FoodIndex& table, LibraryListMode mode);

// While the waiting key is PgDn or PgUp: takes it, turns the page (not past the first or
// the last) and draws it; the cursor and style are then as they were. Returns when
// another key waits, leaving it there.
void PageUsdaResults(const Store& store, Console& con, UsdaResults& results,
                     const FoodIndex& table, LibraryListMode mode);
