#include "tools/tables/usda_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tools/tables/usda_abbrev.h"

namespace {

// Counts the whole serving text, with the amount, the blank after it, "=" and " g.".
constexpr size_t kServingCapacity = 25;

// The words of a text; commas end a word and are dropped.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// A measure as its comma-separated parts ("cup", "chopped or diced"), commas inside
// parentheses kept within their part, each part as its words, blanks inside parentheses
// tidied ("( 1 serving )" is "(1 serving)").
using Parts = std::vector<std::vector<std::string>>;
// The end of the text acts as a last comma, so the final part is cut like the others, even when a
// parenthesis is left open.
Parts MeasureParts(std::string_view description) {
  std::vector<std::string_view> texts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= description.size(); ++i) {
    const char c = i < description.size() ? description[i] : ',';
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (i == description.size() || (c == ',' && depth <= 0)) {
      texts.push_back(description.substr(start, i - start));
      start = i + 1;
      // Starts each part level, so that a stray ")" in one part cannot expose commas inside the
      // parentheses of the next.
      depth = 0;
    }
  }
  Parts parts;
  for (std::string_view text : texts) {
    std::vector<std::string> words;
    for (std::string word : Words(text)) {
      // Renamed before the blanks are tidied, so "( tablespoon )" still becomes "(tbsp)".
      if (word == "tablespoon" || word == "tablespoons") word = "tbsp";
      if (word == "teaspoon" || word == "teaspoons") word = "tsp";
      if (!words.empty() && words.back() == "(") {
        words.back() += word;
      } else if (word == ")" && !words.empty()) {
        words.back() += word;
      } else {
        words.push_back(std::move(word));
      }
    }
    if (!words.empty()) parts.push_back(std::move(words));
  }
  return parts;
}

std::string Joined(const Parts& parts) {
  std::string text;
  for (const auto& words : parts) {
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

// The parts without the words in parentheses, and without a part left empty.
Parts WithoutRemarks(const Parts& parts) {
  Parts kept;
  for (const auto& words : parts) {
    std::vector<std::string> outside;
    int depth = 0;
    for (const auto& word : words) {
      // Decided before this word's own parentheses are counted, so the closing word "serving)" of
      // "(1 serving)" is still inside.
      const bool inside = depth > 0 || word.front() == '(';
      for (char c : word) depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (depth < 0) depth = 0;
      if (!inside) outside.push_back(word);
    }
    if (!outside.empty()) kept.push_back(std::move(outside));
  }
  return kept;
}

bool Hangs(const std::string& word) {
  for (const char* joint : {"with", "without", "and", "or", "of", "from", "in", "to", "x",
                            "per", "for", "-"}) {
    if (word == joint) return true;
  }
  return false;
}

// The amount as the shipped servings write it: 1, 3, 1/2, 2/3, 1.5, 0.35.
std::string AmountText(double amount) {
  // The smallest denominator wins, so .5 is 1/2 and not 2/4. For .333, thirds give k = 1 and a
  // difference of about .0003, under the .004 allowed. No fraction up to twelfths comes that close
  // to .35, which stays a decimal.
  if (amount > 0 && amount < 1) {
    for (int n = 2; n <= 12; ++n) {
      const int k = static_cast<int>(std::lround(amount * n));
      if (k > 0 && k < n && std::fabs(amount - static_cast<double>(k) / n) < 0.004) {
        return std::to_string(k) + "/" + std::to_string(n);
      }
    }
  }
  return ShortestDecimal(amount, [&](double x) { return x == amount; });
}

// A Seq orders a food's measures; the table's run from 1 to a few dozen. One beyond what
// an int holds cannot be stored, and would not be the first measure anyway.
std::optional<std::string> SeqFault(double seq, std::string_view text) {
  if (seq <= std::numeric_limits<int>::max()) return std::nullopt;
  return "Seq " + std::string(text) + " is beyond the largest Seq, " +
         std::to_string(std::numeric_limits<int>::max());
}

}  // namespace

std::optional<FoodMeasures> ReadMeasures(std::string_view text, TextError& error) {
  FoodMeasures measures;
  const bool read = ForEachUsdaLine(text, [&](const std::vector<std::string>& fields,
                                              int line) {
    if (fields.size() != 7) {
      error = {line, "a household measure has 7 fields separated by ^"};
      return false;
    }
    const auto seq = ParseDecimal(fields[1]);
    const auto amount = ParseDecimal(fields[2]);
    const auto grams = ParseDecimal(fields[4]);
    if (!seq || !amount || !grams || !(*seq > 0) || !(*amount > 0) || !(*grams > 0) ||
        !std::isfinite(*amount) || !std::isfinite(*grams) || *seq != std::floor(*seq)) {
      error = {line, "Seq, Amount and Gm_Wgt are numbers above 0"};
      return false;
    }
    if (auto fault = SeqFault(*seq, fields[1])) {
      error = {line, std::move(*fault)};
      return false;
    }
    UsdaMeasure measure{static_cast<int>(*seq), *amount, fields[3], *grams};
    measures[fields[0]].push_back(std::move(measure));
    return true;
  });
  if (!read) return std::nullopt;
  for (auto& [ndb, food] : measures) {
    std::stable_sort(
        food.begin(), food.end(),
        [](const UsdaMeasure& a, const UsdaMeasure& b) { return a.seq < b.seq; });
  }
  return measures;
}

std::optional<std::string> ServingText(const UsdaMeasure& measure) {
  const std::string amount = AmountText(measure.amount) + " ";
  const std::string weight =
      "=" + ShortestDecimal(measure.grams, [&](double x) { return x == measure.grams; }) +
      " g.";
  const auto fits = [&](const std::string& words) {
    return amount.size() + words.size() + weight.size() <= kServingCapacity;
  };
  Parts parts = MeasureParts(measure.description);
  if (!fits(Joined(parts)) && !WithoutRemarks(parts).empty()) {
    parts = WithoutRemarks(parts);
  }
  while (parts.size() > 1 && !fits(Joined(parts))) parts.pop_back();
  if (!parts.empty()) {
    std::vector<std::string>& words = parts.front();
    while (words.size() > 1 && !fits(Joined(parts))) {
      words.pop_back();
      while (words.size() > 1 && Hangs(words.back())) words.pop_back();
    }
  }
  std::string text = Joined(parts);
  if (amount.size() + weight.size() >= kServingCapacity) return std::nullopt;
  const size_t room = kServingCapacity - amount.size() - weight.size();
  if (text.size() > room) text.resize(room);
  return amount + text + weight;
}
