#include "search/food_index.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

namespace {

// Words that say a food was cooked or kept; a food without them is nearer the plain
// food a person names. A word the person typed is never held against a food.
constexpr std::string_view kPreparedWords[] = {
    "baked",      "boiled",     "braised", "broiled",  "canned",  "cooked",
    "dehydrated", "dried",      "dry",     "fried",    "frozen",  "grilled",
    "heated",     "microwaved", "poached", "prepared", "roasted", "scrambled",
    "simmered",   "smoked",     "steamed", "stewed",   "toasted",
};
constexpr std::string_view kPlainWords[] = {"fresh", "plain", "whole"};
// Words that say a food stands in for another ("Bacon, meatless", "Wine,
// non-alcoholic"): it comes after the food itself.
constexpr std::string_view kStandInWords[] = {"imitation", "meatless", "non",
                                              "replacement", "substitute"};
// Organs and other by-products of an animal ("Chicken, liver, ...", "Beef, variety meats
// and by-products, tripe, ..."): asked for by name, they come after the meat itself.
constexpr std::string_view kByProductWords[] = {
    "backfat",     "brain",    "brains", "chitterlings", "ears",     "feet",   "giblets",
    "gizzard",     "gizzards", "liver",  "lungs",        "pancreas", "spleen", "stomach",
    "sweetbreads", "tail",     "thymus", "tongue",       "tripe"};

// "Raw" tells the plain food wherever it stands; the other plain words only where they
// describe the food itself, next to its name ("Milk, whole, ..."), not a part or a cut
// of it ("Milk, buttermilk, fluid, whole", "Beef, brisket, whole, ...").
constexpr int kPlainSegments = 2;

// Groups of dishes, processed meats and special diets: their foods come after the plain
// foods the same words find.
constexpr std::string_view kSideGroups[] = {
    "American Indian/Alaska Native Foods", "Baby Foods", "Fast Foods", "Restaurant Foods",
    "Sausages and Luncheon Meats",
};

bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c >= 0x80;
}

char Folded(unsigned char c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Calls take(word, segment) for each word of text; segment counts the commas before it.
template <typename Take>
void ForEachWord(std::string_view text, const Take& take) {
  std::string word;
  int segment = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (IsWordByte(c)) {
      word += Folded(c);
      continue;
    }
    const bool inWord = c == '\'' && !word.empty() && i + 1 < text.size() &&
                        IsWordByte(static_cast<unsigned char>(text[i + 1]));
    if (inWord) continue;
    if (!word.empty()) take(word, segment);
    word.clear();
    if (c == ',') ++segment;
  }
}

template <size_t N>
bool IsOneOf(std::string_view text, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

uint8_t KindOf(std::string_view word) {
  if (IsOneOf(word, kPreparedWords)) return kPreparedWord;
  if (word == "raw") return kRawWord;
  if (IsOneOf(word, kPlainWords)) return kPlainWord;
  if (IsOneOf(word, kStandInWords) || IsOneOf(word, kByProductWords)) return kStandInWord;
  return kOrdinaryWord;
}

// The table writes a maker's name in capitals at the start ("KEEBLER, ...",
// "CAMPBELL'S CHUNKY Soups, ..."): a branded food comes after the generic one.
bool IsBranded(std::string_view description) {
  int letters = 0;
  for (const char c : description) {
    if (c >= 'a' && c <= 'z') return false;
    if (c >= 'A' && c <= 'Z') {
      ++letters;
    } else if (c != '\'') {
      break;
    }
  }
  return letters >= 2;
}

// One typed word: the run of table words it begins, and the table words it is whole
// (itself, itself with a plural ending, or, typed as a plural, its singular: "eggs" is
// the table's "egg").
struct TypedWord {
  uint32_t first = 0, last = 0;  // [first, last)
  std::array<int64_t, 5> whole{-1, -1, -1, -1, -1};
  bool Begins(uint32_t word) const { return word >= first && word < last; }
  bool IsWhole(uint32_t word) const {
    return std::find(whole.begin(), whole.end(), word) != whole.end();
  }
  // The typed word finds a word it begins or is whole.
  bool Finds(uint32_t word) const { return Begins(word) || IsWhole(word); }
};

int64_t WordId(const std::vector<std::string>& words, const std::string& word) {
  const auto at = std::lower_bound(words.begin(), words.end(), word);
  return at != words.end() && *at == word ? at - words.begin() : -1;
}

TypedWord Typed(const std::vector<std::string>& words, const std::string& typed) {
  const auto from = std::lower_bound(words.begin(), words.end(), typed);
  const auto to = std::partition_point(from, words.end(), [&](const std::string& w) {
    return w.compare(0, typed.size(), typed) == 0;
  });
  TypedWord t;
  t.first = static_cast<uint32_t>(from - words.begin());
  t.last = static_cast<uint32_t>(to - words.begin());
  const auto without = [&](std::string_view ending) -> int64_t {
    if (typed.size() < ending.size() + 3 || !typed.ends_with(ending)) return -1;
    return WordId(words, typed.substr(0, typed.size() - ending.size()));
  };
  t.whole = {WordId(words, typed), WordId(words, typed + "s"),
             WordId(words, typed + "es"), without("s"), without("es")};
  return t;
}

// What ranks a match, compared in this order, smaller first.
struct Rank {
  int groupOnly = 0;  // typed words found only in the food group
  int partial = 0;    // typed words that only begin a word ("appl", or "milk" of milkfat)
  int headMissed = 0;  // neither the description's nor the name's first word is typed
  int uncommon = 0;    // not a commonly eaten food
  int sideGroup = 0;   // a group of dishes, processed meats or special diets
  int branded = 0;     // a maker's food
  int standIn = 0;     // words of a stand-in the person did not type
  int headOther = 0;   // words of the first part not typed ("Apple juice" for "apple")
  int prepared = 0;    // cooking and keeping words the person did not type
  int plain = 0;       // raw, whole, plain, fresh near the front, counted negative
  int segments = 0;    // comma-separated parts of the description
  int otherWords = 0;  // description words the person did not type
  uint32_t ndb = 0;

  auto Key() const {
    return std::tie(groupOnly, partial, headMissed, uncommon, sideGroup, branded, standIn,
                    headOther, prepared, plain, segments, otherWords, ndb);
  }
};

Rank RankOf(const FoodIndex& index, int food, const std::vector<TypedWord>& typed) {
  const FoodWord* first = index.FoodWords.data() + index.FirstWord[food];
  const FoodWord* last = index.FoodWords.data() + index.FirstWord[food + 1];
  const uint8_t traits = index.FoodTraits[food];
  auto typedBegins = [&](uint32_t word) {
    return std::any_of(typed.begin(), typed.end(),
                       [&](const TypedWord& t) { return t.Finds(word); });
  };
  auto typedWhole = [&](const FoodWord& word) {
    return std::any_of(typed.begin(), typed.end(),
                       [&](const TypedWord& t) { return t.IsWhole(word.Word); });
  };
  Rank rank;
  for (const TypedWord& t : typed) {
    bool inText = false, whole = false;
    for (const FoodWord* w = first; w != last; ++w) {
      if (!t.Finds(w->Word)) continue;
      inText = inText || w->Place != WordPlace::kGroup;
      whole = whole || (w->Place == WordPlace::kDescription && t.IsWhole(w->Word));
    }
    rank.groupOnly += !inText;
    rank.partial += !whole;
  }
  // The name drops the class word a description may begin with ("Alcoholic beverage,
  // beer, light" is "Beer, light"), but a maker's food is named by its product, which
  // is seldom the food the person means ("Cheddar Cheese Soup" for "cheddar").
  const FoodWord* name = std::find_if(
      first, last, [](const FoodWord& w) { return w.Place == WordPlace::kName; });
  const bool headTyped =
      (first != last && first->Place == WordPlace::kDescription && typedWhole(*first)) ||
      ((traits & kBrandedFood) == 0 && name != last && typedWhole(*name));
  rank.headMissed = !headTyped;
  for (const FoodWord* w = first; w != last && w->Place == WordPlace::kDescription; ++w) {
    const bool isTyped = typedBegins(w->Word);
    const uint8_t kind = index.WordKind[w->Word];
    rank.standIn += kind == kStandInWord && !isTyped;
    rank.headOther += w->Segment == 0 && !isTyped;
    rank.prepared += kind == kPreparedWord && !isTyped;
    rank.plain -= kind == kRawWord || (kind == kPlainWord && w->Segment < kPlainSegments);
    rank.otherWords += !isTyped;
    rank.segments = w->Segment + 1;
  }
  rank.uncommon = (traits & kCommonFood) == 0;
  rank.sideGroup = (traits & kSideGroupFood) != 0;
  rank.branded = (traits & kBrandedFood) != 0;
  rank.ndb = index.Foods[food].Ndb;
  return rank;
}

bool Matches(const FoodIndex& index, int food, const std::vector<TypedWord>& typed) {
  const FoodWord* first = index.FoodWords.data() + index.FirstWord[food];
  const FoodWord* last = index.FoodWords.data() + index.FirstWord[food + 1];
  return std::all_of(typed.begin(), typed.end(), [&](const TypedWord& t) {
    return std::any_of(first, last, [&](const FoodWord& w) { return t.Finds(w.Word); });
  });
}

}  // namespace

std::vector<std::string> SearchWords(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](const std::string& word, int) { words.push_back(word); });
  return words;
}

FoodIndex BuildFoodIndex(std::vector<TableFood> foods) {
  FoodIndex index;
  index.Foods = std::move(foods);
  // Words get numbers as they are met, and their sorted places once all are known.
  std::unordered_map<std::string, uint32_t> met;
  std::vector<std::string> words;
  auto add = [&](WordPlace place) {
    return [&, place](const std::string& word, int segment) {
      const auto [at, fresh] = met.try_emplace(word, static_cast<uint32_t>(words.size()));
      if (fresh) words.push_back(word);
      index.FoodWords.push_back(
          {at->second, place, static_cast<uint8_t>(std::min(segment, 255))});
    };
  };
  index.FirstWord.reserve(index.Foods.size() + 1);
  index.FoodTraits.reserve(index.Foods.size());
  for (const TableFood& food : index.Foods) {
    index.FirstWord.push_back(static_cast<uint32_t>(index.FoodWords.size()));
    index.FoodTraits.push_back((IsOneOf(food.Group, kSideGroups) ? kSideGroupFood : 0) |
                               (IsBranded(food.Description) ? kBrandedFood : 0) |
                               (food.Flags & kCommonlyEatenFood ? kCommonFood : 0));
    ForEachWord(food.Description, add(WordPlace::kDescription));
    ForEachWord(food.Record.Name.str(), add(WordPlace::kName));
    ForEachWord(food.Group, add(WordPlace::kGroup));
  }
  index.FirstWord.push_back(static_cast<uint32_t>(index.FoodWords.size()));

  std::vector<uint32_t> order(words.size());
  for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(),
            [&](uint32_t a, uint32_t b) { return words[a] < words[b]; });
  std::vector<uint32_t> place(words.size());
  index.Words.reserve(words.size());
  index.WordKind.reserve(words.size());
  for (uint32_t k = 0; k < order.size(); ++k) {
    place[order[k]] = k;
    index.WordKind.push_back(KindOf(words[order[k]]));
    index.Words.push_back(std::move(words[order[k]]));
  }
  for (FoodWord& w : index.FoodWords) w.Word = place[w.Word];
  return index;
}

FoodSearch SearchFoods(const FoodIndex& index, std::string_view typedText) {
  std::vector<TypedWord> typed;
  for (const std::string& word : SearchWords(typedText)) {
    typed.push_back(Typed(index.Words, word));
    const TypedWord& t = typed.back();
    const bool findsNone =
        t.first == t.last &&
        std::all_of(t.whole.begin(), t.whole.end(), [](int64_t w) { return w < 0; });
    if (findsNone) return {};
  }
  if (typed.empty()) return {};
  std::vector<std::pair<Rank, int>> found;
  const int count = static_cast<int>(index.Foods.size());
  for (int food = 0; food < count; ++food)
    if (Matches(index, food, typed)) found.push_back({RankOf(index, food, typed), food});
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first.Key() < b.first.Key(); });
  FoodSearch result;
  result.Foods.reserve(found.size());
  for (const auto& [rank, food] : found) result.Foods.push_back(food);
  return result;
}
