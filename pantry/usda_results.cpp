#include "pantry/usda_results.h"

#include <algorithm>

#include "console/primitives.h"
#include "core/counted_string.h"
#include "core/format.h"
#include "pantry/edit_food_library.h"
#include "platform/keys.h"

namespace {

constexpr int kLastRow = kResultsFirstRow + kResultsPerPage - 1;  // 22
constexpr int kLastColumn = 79;  // column 80 would move the cursor on
constexpr int kDescriptionColumn = 4;
constexpr int kCaloriesWidth = 5;  // columns 75..79
constexpr int kPageColumn = 30;

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

int ResultsPageCount(const UsdaResults& results) {
  const int listed = static_cast<int>(results.Listed.size());
  return std::max(1, (listed + kResultsPerPage - 1) / kResultsPerPage);
}

int ResultsPageOf(int entry) { return (entry - 1) / kResultsPerPage + 1; }
int ResultsRowOf(int entry) { return kResultsFirstRow + (entry - 1) % kResultsPerPage; }

std::string ResultsTitle(const UsdaResults& results) {
  const std::string& words = results.Searched.empty() ? results.Typed : results.Searched;
  const std::string count = FormatCount(results.Matches);
  return CutTo(count +
                   (results.Matches == 1 ? " food of the USDA table matches: "
                                         : " foods of the USDA table match: ") +
                   words,
               kLastColumn);
}

std::string ResultsNote(const UsdaResults& results) {
  std::string note;
  if (!results.Searched.empty()) note = "Searched instead of " + results.Typed + ".";
  if (results.Matches > static_cast<int>(results.Listed.size())) {
    const std::string listed = "The first " +
                               FormatCount(static_cast<long>(results.Listed.size())) +
                               " are listed";
    const std::string full = listed + "; more words narrow the search.";
    const std::string gap = note.empty() ? "" : " ";
    note += gap +
            (note.size() + gap.size() + full.size() <= kLastColumn ? full : listed + ".");
  }
  return CutTo(note, kLastColumn);
}

std::string ResultsHeading(const UsdaResults& results) {
  std::string row = Padded("No. USDA description", kPageColumn - 1);
  const int pages = ResultsPageCount(results);
  if (pages > 1) {
    row += "page " + FormatInt(results.Page) + " of " + FormatInt(pages) +
           (results.Page < pages ? ", PgDn" : "") + (results.Page > 1 ? ", PgUp" : "");
  }
  constexpr char kServing[] = "Serving";
  row = Padded(row, kResultsServingEnd - (sizeof kServing - 1));
  row += kServing;
  return Padded(row, kLastColumn - 4) + "kcal";
}

std::string ShownDescription(std::string_view description, std::string_view serving) {
  const size_t room =
      static_cast<size_t>(std::max(kResultsServingEnd - static_cast<int>(serving.size()) -
                                       1 - (kDescriptionColumn - 1),
                                   0));
  if (description.size() <= room) return std::string(description);
  // The last part often tells foods of one start apart ("..., cooked, roasted" and
  // "..., cooked, stewed"): it stays when it takes at most a third of the room.
  constexpr std::string_view kGap = " ... ";
  const size_t comma = description.rfind(", ");
  if (comma != std::string_view::npos) {
    const std::string_view last = description.substr(comma + 2);
    if (kGap.size() + last.size() <= room / 3) {
      const std::string head =
          CutToWords(description.substr(0, comma), room - kGap.size() - last.size());
      if (!head.empty()) return head + std::string(kGap) + std::string(last);
    }
  }
  return CutToWords(description, room);
}

void DrawUsdaResults(const Store& store, Console& con, const UsdaResults& results,
                     const FoodIndex& table, int mode) {
  for (int row = 1; row <= kLastRow; ++row) ClearLineAt(con, 1, row);
  con.GotoXY(1, 1);
  con.Write(ResultsTitle(results));
  con.GotoXY(1, 2);
  con.Write(ResultsNote(results));
  WriteAtKeepCursor(con, ResultsHeading(results), 3, 1, kStyleReverse);
  const int listed = static_cast<int>(results.Listed.size());
  const int first = (results.Page - 1) * kResultsPerPage + 1;
  for (int k = first; k <= std::min(listed, first + kResultsPerPage - 1); ++k) {
    const TableFood& food = table.Foods[results.Listed[k - 1]];
    const FoodRecord& record = food.Record;
    const bool inPantry = InPantry(store, record.Name.str());
    const bool numbered = mode == 1 ? !inPantry : mode == 2 ? inPantry : true;
    con.GotoXY(1, ResultsRowOf(k));
    con.Write(numbered ? FormatInt(k, 2) + " " : "   ");
    SetTextStyle(con, inPantry ? kStyleReverse : kStyleNormal);
    con.Write(ShownDescription(food.Description, record.Serving.str()));
    SetTextStyle(con, kStyleNormal);
    const std::string& serving = record.Serving.str();
    con.GotoXY(kResultsServingEnd + 1 - static_cast<int>(serving.size()),
               ResultsRowOf(k));
    con.Write(serving + " " + FormatReal(record.Nutrient[kCalories], kCaloriesWidth, 0));
  }
}

void PageUsdaResults(const Store& store, Console& con, UsdaResults& results,
                     const FoodIndex& table, int mode) {
  for (;;) {
    const KeyCode key = PeekKey(con);
    if (!IsExtended(key) || (KeyScan(key) != kScanPgDn && KeyScan(key) != kScanPgUp))
      return;
    con.ReadKey();
    con.ReadKey();
    const int page = results.Page + (KeyScan(key) == kScanPgDn ? 1 : -1);
    if (page < 1 || page > ResultsPageCount(results)) continue;
    results.Page = page;
    const int x = con.WhereX(), y = con.WhereY();
    const uint8_t attr = con.Attribute();
    DrawUsdaResults(store, con, results, table, mode);
    con.GotoXY(x, y);
    con.SetAttribute(attr);
  }
}
