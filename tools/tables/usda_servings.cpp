#include "tools/tables/usda_servings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <tuple>

namespace {

constexpr double kHeaviestDefault = 500;  // grams
constexpr double kRichestDefault = 500;   // kcal, for a measure that is not a piece
constexpr double kSmallestPiece = 25;     // grams: a slice of kohlrabi, a shrimp

// How a person takes a measure, the most likely first.
enum class MeasureKind { kMediumPiece, kPiece, kHousehold, kOneUnit, kHundredGrams };

constexpr std::array<std::string_view, 9> kUnits = {
    "oz", "fl", "lb", "lbs", "quart", "pint", "gallon", "unit", "units"};
constexpr std::array<std::string_view, 33> kPieces = {
    "medium", "slice",     "slices",  "piece",    "pieces", "serving", "servings",
    "nlea",   "container", "item",    "each",     "fillet", "chop",    "patty",
    "link",   "links",     "bar",     "sandwich", "muffin", "egg",     "breast",
    "thigh",  "drumstick", "wing",    "leg",      "ear",    "stalk",   "clove",
    "pastry", "steak",     "portion", "cookie",   "cookies"};

template <size_t N>
bool OneOf(const std::string& word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The lower-case words of a text, up to the first comma or parenthesis when `firstPart`.
std::vector<std::string> LowerWords(std::string_view text, bool firstPart) {
  std::vector<std::string> words(1);
  for (char c : text) {
    if (firstPart && (c == ',' || c == '(')) break;
    if (std::isalpha(static_cast<unsigned char>(c))) {
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

MeasureKind KindOf(const UsdaMeasure& measure) {
  const std::vector<std::string> words = LowerWords(measure.description, false);
  if (words.empty()) return MeasureKind::kHousehold;
  if (words[0] == "g" || words[0] == "kg") return MeasureKind::kHundredGrams;
  if (words[0] == "unit" || words[0] == "units") return MeasureKind::kOneUnit;
  if (OneOf(words[0], kUnits)) {
    return measure.amount == 1 ? MeasureKind::kOneUnit : MeasureKind::kPiece;
  }
  for (const std::string& word : LowerWords(measure.description, true)) {
    if (OneOf(word, kPieces) && measure.grams >= kSmallestPiece) {
      const bool medium = std::find(words.begin(), words.end(), "medium") != words.end();
      return medium ? MeasureKind::kMediumPiece : MeasureKind::kPiece;
    }
  }
  return MeasureKind::kHousehold;
}

}  // namespace

TableServings ServingsOfMeasures(const std::vector<UsdaMeasure>& measures,
                                 double kcalPer100g) {
  TableServings servings;
  using Rank = std::tuple<bool, bool, MeasureKind, size_t>;
  std::vector<Rank> ranks;
  const auto offer = [&](const UsdaMeasure& measure, MeasureKind kind) {
    const std::optional<std::string> text = ServingText(measure);
    if (!text) return;
    for (const TableMeasure& offered : servings.measures)
      if (offered.Serving == *text) return;
    const double kcal = kcalPer100g * measure.grams / 100;
    const bool piece = kind <= MeasureKind::kPiece;
    ranks.emplace_back(measure.grams > kHeaviestDefault, !piece && kcal > kRichestDefault,
                       kind, ranks.size());
    servings.measures.push_back({*text, measure.grams});
  };
  for (const UsdaMeasure& measure : measures) {
    if (servings.measures.size() + 1 >= static_cast<size_t>(kTableMeasureCapacity)) break;
    offer(measure, KindOf(measure));
  }
  offer({0, 100, "g", 100}, MeasureKind::kHundredGrams);
  servings.chosen =
      static_cast<int>(std::min_element(ranks.begin(), ranks.end()) - ranks.begin());
  return servings;
}

TableServings ServingsAfter(const TableMeasure& own,
                            const std::vector<UsdaMeasure>& measures) {
  TableServings servings{{own}, 0};
  for (const TableMeasure& measure : ServingsOfMeasures(measures, 0).measures) {
    if (servings.measures.size() >= static_cast<size_t>(kTableMeasureCapacity)) break;
    if (measure.Serving != own.Serving) servings.measures.push_back(measure);
  }
  return servings;
}
