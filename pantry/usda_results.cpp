#include "pantry/usda_results.h"

#include <algorithm>
#include <cctype>

#include "console/primitives.h"
#include "core/counted_string.h"
#include "core/format.h"
#include "pantry/pantry_foods.h"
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

namespace {

std::vector<std::string_view> DescriptionParts(std::string_view description) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t comma = description.find(", ", start);
    parts.push_back(description.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 2;
  }
}

// The parts kept, a run of parts left out standing as " ... ": "Chicken ... breast,
// meat only, cooked, roasted".
std::string JoinedParts(const std::vector<std::string_view>& parts,
                        const std::vector<bool>& kept) {
  std::string text(parts[0]);
  bool leftOut = false;
  for (size_t k = 1; k < parts.size(); ++k) {
    if (!kept[k]) {
      leftOut = true;
      continue;
    }
    text += leftOut ? " ... " : ", ";
    text += parts[k];
    leftOut = false;
  }
  if (leftOut) text += " ...";
  return text;
}

// Parts that tell one food from another of its kind seldom.
bool SaysLittle(std::string_view part) {
  static constexpr std::string_view kParts[] = {
      "fluid",      "commercial",   "broilers or fryers",    "broiler or fryers",
      "mature",     "regular",      "ready-to-eat",          "ready-to-serve",
      "all grades", "retail parts", "commercially prepared", "includes USDA commodity"};
  for (std::string_view little : kParts)
    if (part == little) return true;
  return false;
}

// The description in fewer characters, nothing lost: a remark in parentheses that only
// restates the food ("(fat free or skim)") and the long way of naming two vitamins.
std::string Shortened(std::string_view description) {
  static constexpr std::pair<std::string_view, std::string_view> kShorter[] = {
      {" (fat free or skim)", ""},
      {"vitamin A and vitamin D", "vitamins A and D"},
  };
  std::string text(description);
  for (const auto& [from, to] : kShorter)
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  return text;
}

// Words of a part that say what state the food is in, how it was cooked, kept or made,
// or what it holds: what a person tells two foods of one kind apart by.
bool TellsHowItIs(std::string_view part) {
  static constexpr std::string_view kWords[] = {
      "raw",         "roasted", "fried",      "boiled",    "baked",      "broiled",
      "grilled",     "braised", "stewed",     "steamed",   "microwave",  "skin",
      "skinless",    "lean",    "fat",        "nonfat",    "lowfat",     "1%",
      "2%",          "dry",     "dried",      "powder",    "condensed",  "prepared",
      "canned",      "frozen",  "dehydrated", "fortified", "added",      "sweetened",
      "unsweetened", "salt",    "salted",     "unsalted",  "sugar",      "drained",
      "meat",        "whole",   "light",      "diet",      "concentrate"};
  std::string word;
  for (size_t k = 0; k <= part.size(); ++k) {
    const char c = k < part.size() ? part[k] : ' ';
    if (c == ' ' || c == '-' || c == '(' || c == ')') {
      for (std::string_view telling : kWords)
        if (word == telling || (word.size() > telling.size() &&
                                word.starts_with(telling) && telling.size() >= 5))
          return true;
      word.clear();
    } else {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return false;
}

}  // namespace

SharedParts CountSharedParts(const std::vector<std::string_view>& descriptions) {
  SharedParts shared;
  for (std::string_view description : descriptions) {
    const std::string shortened = Shortened(description);
    std::vector<std::string_view> parts = DescriptionParts(shortened);
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    for (std::string_view part : parts) ++shared.Foods[std::string(part)];
  }
  shared.Listed = static_cast<int>(descriptions.size());
  return shared;
}

std::string ShownDescription(std::string_view description, std::string_view serving,
                             const SharedParts& shared) {
  const size_t room =
      static_cast<size_t>(std::max(kResultsServingEnd - static_cast<int>(serving.size()) -
                                       1 - (kDescriptionColumn - 1),
                                   0));
  if (description.size() <= room) return std::string(description);
  const std::string shortened = Shortened(description);
  if (shortened.size() <= room) return shortened;
  // What tells a food from the others listed is in the parts most of them lack: the
  // parts more than half of them hold go first, the most held first; then "cooked"
  // before the way it was cooked, which says it, and the parts that say little of any
  // food ("fluid", "commercial"); then the other parts, those fewer
  // foods hold, the second part (often the kind: "Milk, chocolate") and those that say
  // how the food was kept, cooked or made last, and
  // the earlier first, since a description goes from the kind of food to what tells it
  // apart. The food's first part stays.
  const std::vector<std::string_view> parts = DescriptionParts(shortened);
  auto heldBy = [&](size_t k) {
    const auto found = shared.Foods.find(parts[k]);
    return found == shared.Foods.end() ? 0 : found->second;
  };
  auto tier = [&](size_t k) {
    if (2 * heldBy(k) > shared.Listed) return 0;
    if ((parts[k] == "cooked" && k + 1 < parts.size()) || SaysLittle(parts[k])) return 1;
    return k == 1 || TellsHowItIs(parts[k]) ? 3 : 2;
  };
  std::vector<size_t> order;
  for (size_t k = 1; k < parts.size(); ++k) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (tier(a) != tier(b)) return tier(a) < tier(b);
    return heldBy(a) > heldBy(b);
  });
  std::vector<bool> kept(parts.size(), true);
  for (size_t k : order) {
    if (JoinedParts(parts, kept).size() <= room) break;
    kept[k] = false;
  }
  // Then back what fits again, the most telling first.
  for (auto k = order.rbegin(); k != order.rend(); ++k) {
    if (kept[*k]) continue;
    kept[*k] = true;
    if (JoinedParts(parts, kept).size() > room) kept[*k] = false;
  }
  return CutToWords(JoinedParts(parts, kept), room);
}

void DrawUsdaResults(const Store& store, Console& con, const UsdaResults& results,
                     const FoodIndex& table, LibraryListMode mode) {
  for (int row = 1; row <= kLastRow; ++row) ClearLineAt(con, 1, row);
  con.GotoXY(1, 1);
  con.Write(ResultsTitle(results));
  con.GotoXY(1, 2);
  con.Write(ResultsNote(results));
  WriteAtKeepCursor(con, ResultsHeading(results), 3, 1, kStyleReverse);
  const int listed = static_cast<int>(results.Listed.size());
  const int first = (results.Page - 1) * kResultsPerPage + 1;
  std::vector<std::string_view> descriptions;
  for (int food : results.Listed) descriptions.push_back(table.Foods[food].Description);
  const SharedParts shared = CountSharedParts(descriptions);
  for (int k = first; k <= std::min(listed, first + kResultsPerPage - 1); ++k) {
    const TableFood& food = table.Foods[results.Listed[k - 1]];
    const FoodRecord& record = food.Record;
    const bool inPantry = InPantry(store, record.Name.str());
    const bool numbered = mode == LibraryListMode::kAddable     ? !inPantry
                          : mode == LibraryListMode::kDeletable ? inPantry
                                                                : true;
    con.GotoXY(1, ResultsRowOf(k));
    con.Write(numbered ? FormatInt(k, 2) + " " : "   ");
    SetTextStyle(con, inPantry ? kStyleReverse : kStyleNormal);
    con.Write(ShownDescription(food.Description, record.Serving.str(), shared));
    SetTextStyle(con, kStyleNormal);
    const std::string& serving = record.Serving.str();
    con.GotoXY(kResultsServingEnd + 1 - static_cast<int>(serving.size()),
               ResultsRowOf(k));
    con.Write(serving + " " + FormatReal(record.Nutrient[kCalories], kCaloriesWidth, 0));
  }
}

void PageUsdaResults(const Store& store, Console& con, UsdaResults& results,
                     const FoodIndex& table, LibraryListMode mode) {
  for (;;) {
    const KeyCode key = PeekKey(con);
    if (!IsExtended(key) || (KeyScan(key) != kScanPgDn && KeyScan(key) != kScanPgUp))
      return;
    con.ReadKeyCode();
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
