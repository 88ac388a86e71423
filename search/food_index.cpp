#include "search/food_index.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "search/food_synonyms.h"

namespace {

// Words that say a food was cooked or kept; a food without them is nearer the plain
// food a person names. A word the person typed is never held against a food.
constexpr std::string_view kPreparedWords[] = {
    "baked",    "boiled",     "braised", "broiled", "canned",   "cooked",   "dehydrated",
    "dried",    "dry",        "fried",   "frozen",  "grilled",  "enhanced", "heated",
    "instant",  "microwaved", "poached", "powder",  "prepared", "roasted",  "scrambled",
    "simmered", "smoked",     "steamed", "stewed",  "toasted",
};
constexpr std::string_view kPlainWords[] = {"fresh", "whole"};
// Words that say a food stands in for another ("Bacon, meatless", "Wine,
// non-alcoholic"): it comes after the food itself.
constexpr std::string_view kStandInWords[] = {"imitation",   "meatless",   "non",
                                              "replacement", "substitute", "veggie"};
// Words of a lighter or special-diet variant ("Cheese, mozzarella, nonfat", "Peanut
// butter, reduced sodium"): it comes after the everyday food, as a stand-in does.
constexpr std::string_view kVariantWords[] = {
    "diet", "dietary", "free", "light", "lite", "low", "lowfat", "nonfat", "reduced"};
// Organs and other by-products of an animal ("Chicken, liver, ...", "Beef, variety meats
// and by-products, tripe, ..."): asked for by name, they come after the meat itself.
constexpr std::string_view kByProductWords[] = {
    "backfat",     "brain",    "brains", "chitterlings", "ears",     "feet",   "giblets",
    "gizzard",     "gizzards", "liver",  "lungs",        "pancreas", "spleen", "stomach",
    "sweetbreads", "tail",     "thymus", "tongue",       "tripe"};

// First parts of descriptions that name a class of foods, not the food: the food is
// named in the part after ("Fast foods, hamburger", "Alcoholic beverage, beer").
constexpr std::string_view kClassParts[] = {"alcoholic beverage",
                                            "alcoholic beverages",
                                            "babyfood",
                                            "beverages",
                                            "candies",
                                            "cheese",
                                            "cereals",
                                            "cereals ready to eat",
                                            "crustaceans",
                                            "fast foods",
                                            "fish",
                                            "frozen novelties",
                                            "game meat",
                                            "infant formula",
                                            "juice",
                                            "leavening agents",
                                            "mollusks",
                                            "nuts",
                                            "restaurant",
                                            "seeds",
                                            "snacks",
                                            "spices",
                                            "sweeteners",
                                            "usda commodity",
                                            "usda commodity food"};

// "Raw" and "plain" tell the plain food wherever they stand ("Snacks, pretzels, hard,
// plain"); "whole" and "fresh" only where they describe the food itself, next to its name
// ("Milk, whole, ..."), not a part or a cut of it ("Milk, buttermilk, fluid, whole",
// "Beef, brisket, whole, ...").
constexpr int kPlainSegments = 2;

// Groups of dishes, processed meats and special diets: their foods come after the plain
// foods the same words find, unless the words typed name the group.
constexpr std::string_view kSideGroups[] = {
    "American Indian/Alaska Native Foods", "Baby Foods", "Fast Foods", "Restaurant Foods",
    "Sausages and Luncheon Meats",
};

// A slip is forgiven only in a word this long: in a shorter one, one letter more or
// less makes too many other words.
constexpr size_t kShortestSlip = 4;
// Two slips only in a word this long, where no one slip makes a word of the table.
constexpr size_t kShortestTwoSlips = 7;

bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c >= 0x80;
}

bool IsLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Folded(unsigned char c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Whether the byte at i is the point of an initial within a word: "T.G.I." (a point
// after a single letter, a letter after it).
bool IsInitialsPoint(std::string_view text, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  if (text[i] != '.' || i == 0 || i + 1 >= text.size()) return false;
  if (!IsLetter(at(i - 1)) || !IsLetter(at(i + 1))) return false;
  return i == 1 || !IsWordByte(at(i - 2));
}

// Calls take(word, segment) for each word of text; segment counts the commas and
// semicolons before it.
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
    const bool inWord = (c == '\'' && !word.empty() && i + 1 < text.size() &&
                         IsWordByte(static_cast<unsigned char>(text[i + 1]))) ||
                        (c == '.' && IsInitialsPoint(text, i));
    if (inWord) continue;
    if (!word.empty()) take(word, segment);
    word.clear();
    if (c == ',' || c == ';') ++segment;
  }
}

template <size_t N>
bool IsOneOf(std::string_view text, const std::string_view (&list)[N]) {
  return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

// The kind of a word, wherever it stands.
uint8_t KindOf(std::string_view word) {
  if (IsOneOf(word, kPreparedWords)) return kPreparedWord;
  if (word == "raw" || word == "plain") return kRawWord;
  if (IsOneOf(word, kPlainWords)) return kPlainWord;
  if (IsOneOf(word, kStandInWords) || IsOneOf(word, kByProductWords)) return kStandInWord;
  if (IsOneOf(word, kVariantWords)) return kVariantWord;
  return kOrdinaryWord;
}

// The words beside a description word, for its kind where it stands.
struct Beside {
  std::string_view before, after, afterNext;  // empty where there is none
  uint8_t afterNextKind = kOrdinaryWord;
};

// The kind of a description word where it stands: after "commercially", "prepared"
// tells the everyday food, not a cooked one, and so does a keeping word with another
// way that is none ("canned or bottled"); "light" of "light meat" or "light syrup" is
// no lighter variant; a plain word counts next to the food's name.
uint8_t KindWhere(uint8_t kind, std::string_view word, const Beside& beside, int segment,
                  int headSegment) {
  if (kind == kPreparedWord) {
    if (beside.before == "commercially") return kOrdinaryWord;
    if (beside.after == "or" && !beside.afterNext.empty() &&
        beside.afterNextKind != kPreparedWord)
      return kOrdinaryWord;
  }
  if (word == "light" && (beside.after == "meat" || beside.after == "syrup"))
    return kOrdinaryWord;
  if (kind == kPlainWord && segment >= headSegment + kPlainSegments) return kOrdinaryWord;
  return kind;
}

// The forms a word takes with and without a plural ending: "cherry" and "cherries",
// "potato" and "potatoes", "loaf" and "loaves", "egg" and "eggs". Typed plurals are
// only cut back to a stem of three letters or more.
std::vector<std::string> WordForms(const std::string& word) {
  std::vector<std::string> forms{word, word + "s", word + "es"};
  const size_t n = word.size();
  const auto stem = [&](size_t cut) { return word.substr(0, n - cut); };
  if (n >= 3 && word.ends_with('y')) forms.push_back(stem(1) + "ies");
  if (n >= 3 && word.ends_with('f')) forms.push_back(stem(1) + "ves");
  if (n >= 4 && word.ends_with("fe")) forms.push_back(stem(2) + "ves");
  if (n >= 4 && word.ends_with('s')) forms.push_back(stem(1));
  if (n >= 5 && word.ends_with("es")) forms.push_back(stem(2));
  if (n >= 6 && word.ends_with("ies")) forms.push_back(stem(3) + "y");
  if (n >= 6 && word.ends_with("ves")) {
    forms.push_back(stem(3) + "f");
    forms.push_back(stem(3) + "fe");
  }
  // A way of cooking names the food cooked so: "roast" is "roasted", "fry" "fried".
  for (const std::string_view cooked : kPreparedWords) {
    const bool madeOf = cooked == word + "ed" || cooked == word + "d" ||
                        (n >= 3 && word.ends_with('y') && cooked == stem(1) + "ied");
    if (madeOf) forms.emplace_back(cooked);
  }
  return forms;
}

// Whether a typed word is a synonym's singular word or one of its plurals (the plural
// forms of WordForms, without making them).
bool IsFormOf(std::string_view typed, std::string_view singular) {
  if (!typed.starts_with(singular.substr(0, singular.size() - 2 * (singular.size() > 2))))
    return false;
  if (typed == singular) return true;
  if (typed.size() > singular.size() && typed.starts_with(singular)) {
    const std::string_view ending = typed.substr(singular.size());
    if (ending == "s" || ending == "es") return true;
  }
  const auto pluralOf = [&](std::string_view cut, std::string_view plural) {
    return singular.ends_with(cut) &&
           typed.size() + cut.size() == singular.size() + plural.size() &&
           typed.starts_with(singular.substr(0, singular.size() - cut.size())) &&
           typed.ends_with(plural);
  };
  return (singular.size() >= 3 && pluralOf("y", "ies")) ||
         (singular.size() >= 3 && pluralOf("f", "ves")) ||
         (singular.size() >= 4 && pluralOf("fe", "ves"));
}

// The synonyms split into their words, once.
// A synonym whose table words hold the words typed ("bread", "bread white") says what
// they mean typed alone; beside other words it would only rank by words not typed
// ("chocolate chip cookies" is not "cookies chocolate chip"), and finds no more foods.
struct SynonymWords {
  std::vector<std::string> typed, table;
  bool meaning = false;
};
const std::vector<SynonymWords>& Synonyms() {
  static const std::vector<SynonymWords> synonyms = [] {
    std::vector<SynonymWords> split;
    for (const FoodSynonym& s : FoodSynonyms()) {
      SynonymWords words{SearchWords(s.Typed), SearchWords(s.Table)};
      words.meaning = std::all_of(words.typed.begin(), words.typed.end(), [&](auto& t) {
        return std::any_of(words.table.begin(), words.table.end(),
                           [&](const std::string& w) { return IsFormOf(w, t); });
      });
      split.push_back(std::move(words));
    }
    return split;
  }();
  return synonyms;
}

int64_t WordId(const std::vector<std::string>& words, const std::string& word) {
  const auto at = std::lower_bound(words.begin(), words.end(), word);
  return at != words.end() && *at == word ? at - words.begin() : -1;
}

// One word to find: the run of table words it begins (when it is typed, not a
// synonym's), and the table words it is whole, with or without a plural ending.
struct TypedWord {
  uint32_t first = 0, last = 0;  // [first, last)
  std::vector<uint32_t> whole;
  bool Begins(uint32_t word) const { return word >= first && word < last; }
  bool IsWhole(uint32_t word) const {
    return std::find(whole.begin(), whole.end(), word) != whole.end();
  }
  bool Finds(uint32_t word) const { return Begins(word) || IsWhole(word); }
  bool FindsNone() const { return first == last && whole.empty(); }
  uint64_t bit = 0;  // its own bit among the query's words (none after the 64th)
};

TypedWord Typed(const FoodIndex& index, const std::string& typed, bool begins) {
  const std::vector<std::string>& words = index.Words;
  TypedWord t;
  if (begins) {
    const auto from = std::lower_bound(words.begin(), words.end(), typed);
    const auto to = std::partition_point(from, words.end(), [&](const std::string& w) {
      return w.compare(0, typed.size(), typed) == 0;
    });
    t.first = static_cast<uint32_t>(from - words.begin());
    t.last = static_cast<uint32_t>(to - words.begin());
  }
  for (const std::string& form : WordForms(typed)) {
    const int64_t id = WordId(words, form);
    if (id >= 0 && !t.IsWhole(static_cast<uint32_t>(id)))
      t.whole.push_back(static_cast<uint32_t>(id));
  }
  return t;
}

// How many foods a word finds at most: the postings of the words it finds.
size_t PostingCount(const FoodIndex& index, const TypedWord& t) {
  size_t count = index.FirstPosting[t.last] - index.FirstPosting[t.first];
  for (uint32_t w : t.whole)
    if (!t.Begins(w)) count += index.FirstPosting[w + 1] - index.FirstPosting[w];
  return count;
}

// One typed word, or a phrase of them, with the table's wordings for it: the words as
// typed first, then a synonym's ("hot dog", "frankfurter") or the phrase written as one
// word ("soy milk", "soymilk"). A food matches when it has every word of one wording.
using Wording = std::vector<TypedWord>;
struct Term {
  std::vector<Wording> wordings;
  std::vector<uint64_t> masks;  // per wording, its words' bits; 0 past the 64th word
};

// Gives every word of the query its bit.
void NumberWords(std::vector<Term>& terms) {
  int next = 0;
  for (Term& term : terms) {
    term.masks.clear();
    for (Wording& wording : term.wordings) {
      uint64_t mask = 0;
      for (TypedWord& t : wording) {
        t.bit = next < 64 ? uint64_t{1} << next : 0;
        mask = t.bit && (mask || &t == &wording.front()) ? mask | t.bit : 0;
        ++next;
      }
      term.masks.push_back(mask);
    }
  }
}

bool WordingFindsNone(const Wording& wording) {
  return std::any_of(wording.begin(), wording.end(),
                     [](const TypedWord& t) { return t.FindsNone(); });
}

bool TermFindsNone(const Term& term) {
  return std::all_of(term.wordings.begin(), term.wordings.end(), WordingFindsNone);
}

Wording TableWording(const FoodIndex& index, const std::vector<std::string>& words) {
  Wording wording;
  for (const std::string& w : words) wording.push_back(Typed(index, w, false));
  return wording;
}

// The length of the synonym's typed words that begin words[at...], 0 if they do not.
size_t SynonymLength(const SynonymWords& s, const std::vector<std::string>& words,
                     size_t at) {
  if (s.typed.empty() || at + s.typed.size() > words.size()) return 0;
  for (size_t k = 0; k < s.typed.size(); ++k)
    if (!IsFormOf(words[at + k], s.typed[k])) return 0;
  return s.typed.size();
}

std::vector<Term> Terms(const FoodIndex& index, const std::vector<std::string>& words) {
  std::vector<Term> terms;
  for (size_t at = 0; at < words.size();) {
    // The longest phrase from here that a synonym or a word of the table names.
    size_t length = 1;
    for (const SynonymWords& s : Synonyms())
      length = std::max(length, SynonymLength(s, words, at));
    const bool joined = at + 1 < words.size() &&
                        !Typed(index, words[at] + words[at + 1], false).whole.empty();
    if (joined) length = std::max<size_t>(length, 2);
    Term term;
    Wording typed;
    for (size_t k = at; k < at + length; ++k)
      typed.push_back(Typed(index, words[k], true));
    term.wordings.push_back(std::move(typed));
    const bool alone = at == 0 && length == words.size();
    for (const SynonymWords& s : Synonyms())
      if (SynonymLength(s, words, at) == length && (alone || !s.meaning))
        term.wordings.push_back(TableWording(index, s.table));
    if (joined && length == 2)
      term.wordings.push_back(TableWording(index, {words[at] + words[at + 1]}));
    terms.push_back(std::move(term));
    at += length;
  }
  NumberWords(terms);
  return terms;
}

// What ranks a match, compared in this order, smaller first.
struct Rank {
  int groupOnly = 0;  // typed words found only in the food group
  int partial = 0;    // typed words that only begin a word ("appl", or "milk" of milkfat)
  int unnamed = 0;    // the words typed, alone, have synonyms and the food has none
  int reversed = 0;   // two words typed side by side stand the other way round
                      // ("chocolate milk" of "milk chocolate")
  int headMissed = 0;  // 0: a typed word names the food (the description's first part,
                       // the part after a class, or the name's first part); 1: the
                       // description's second part; 2: neither
  int standIn = 0;     // words of a stand-in or a by-product the person did not type
  int headOther = 0;   // words of that part not typed ("Apple juice" for "apple")
  int uncommon = 0;    // not a commonly eaten food
  int sideGroup = 0;   // a group of dishes, processed meats or special diets, not typed
  int branded = 0;     // a maker's food
  int apart = 0;       // two words typed side by side not side by side in a part
                       // ("Juice, apple and grape blend" for "apple juice")
  int variant = 0;     // words of a lighter or special-diet variant not typed
  int prepared = 0;    // cooking and keeping words the person did not type
  int plain = 0;       // raw, whole, plain, fresh near the front, counted negative
  int skipped = 0;     // description words not typed before the last typed one
  int segments = 0;    // parts of the description
  int otherWords = 0;  // description words the person did not type
  uint32_t ndb = 0;

  auto Key() const {
    return std::tie(groupOnly, partial, unnamed, reversed, headMissed, standIn, headOther,
                    uncommon, sideGroup, branded, apart, plain, variant, prepared,
                    skipped, segments, otherWords, ndb);
  }
};

struct FoodWords {
  const FoodWord* first;
  const FoodWord* last;
};

FoodWords WordsOf(const FoodIndex& index, int food) {
  return {index.FoodWords.data() + index.FirstWord[food],
          index.FoodWords.data() + index.FirstWord[food + 1]};
}

bool WordingMatches(FoodWords words, const Wording& wording) {
  return std::all_of(wording.begin(), wording.end(), [&](const TypedWord& t) {
    return std::any_of(words.first, words.last,
                       [&](const FoodWord& w) { return t.Finds(w.Word); });
  });
}

bool Matches(const FoodIndex& index, int food, const std::vector<Term>& terms) {
  const FoodWords words = WordsOf(index, food);
  return std::all_of(terms.begin(), terms.end(), [&](const Term& term) {
    return std::any_of(term.wordings.begin(), term.wordings.end(),
                       [&](const Wording& w) { return WordingMatches(words, w); });
  });
}

template <typename Test>
bool AnyTyped(const std::vector<Term>& terms, const Test& test) {
  for (const Term& term : terms)
    for (const Wording& wording : term.wordings)
      for (const TypedWord& t : wording)
        if (test(t)) return true;
  return false;
}

Rank RankOf(const FoodIndex& index, int food, const std::vector<Term>& terms) {
  const auto [first, last] = WordsOf(index, food);
  const uint8_t traits = index.FoodTraits[food];
  const int headSegment = index.HeadSegment[food];
  const auto isTyped = [&](uint32_t word) {
    return AnyTyped(terms, [&](const TypedWord& t) { return t.Finds(word); });
  };
  const auto isWhole = [&](uint32_t word) {
    return AnyTyped(terms, [&](const TypedWord& t) { return t.IsWhole(word); });
  };
  Rank rank;
  for (const Term& term : terms) {
    // The wording that fits the food best.
    std::pair<int, int> best{1, 1};
    for (const Wording& wording : term.wordings) {
      bool found = true, groupOnly = false, partial = false;
      for (const TypedWord& t : wording) {
        bool any = false, inText = false, whole = false;
        for (const FoodWord* w = first; w != last; ++w) {
          if (!t.Finds(w->Word)) continue;
          any = true;
          inText = inText || w->Place != WordPlace::kGroup;
          whole = whole || (w->Place == WordPlace::kDescription && t.IsWhole(w->Word));
        }
        found = found && any;
        groupOnly = groupOnly || !inText;
        partial = partial || !whole;
      }
      if (found) best = std::min(best, std::pair<int, int>{groupOnly, partial});
    }
    rank.groupOnly += best.first;
    rank.partial += best.second;
  }
  // Synonyms of the words typed name the food they mean: "bread" white bread.
  if (terms.size() == 1 && terms[0].wordings.size() > 1) {
    const FoodWords words{first, last};
    rank.unnamed = std::none_of(
        terms[0].wordings.begin() + 1, terms[0].wordings.end(),
        [&](const Wording& wording) { return WordingMatches(words, wording); });
  }
  const auto termFinds = [](const Term& term, uint32_t word) {
    for (const Wording& wording : term.wordings)
      for (const TypedWord& t : wording)
        if (t.Finds(word)) return true;
    return false;
  };
  for (size_t k = 0; k + 1 < terms.size(); ++k) {
    bool inOrder = false, otherWay = false;
    for (const FoodWord* w = first; w != last && w + 1 != last; ++w) {
      if (w->Place != WordPlace::kDescription || w[1].Place != w->Place ||
          w[1].Segment != w->Segment)
        continue;
      inOrder =
          inOrder || (termFinds(terms[k], w->Word) && termFinds(terms[k + 1], w[1].Word));
      otherWay = otherWay ||
                 (termFinds(terms[k + 1], w->Word) && termFinds(terms[k], w[1].Word));
    }
    rank.reversed += otherWay && !inOrder;
    rank.apart += !inOrder;
  }
  // The part that names the food: the description's first part, or the part after a
  // class; else the name's first part (the name drops the class words a description
  // may begin with: "Pork, cured, bacon, ..." is "Bacon, ..."), but not for a maker's
  // food, named by its product, seldom the food the person means; else the second
  // part of the description ("Cheese, cheddar").
  enum { kFirstPart, kAfterClass, kNamePart, kSecondPart, kParts };
  int headUntyped[kParts] = {0, 0, 0, 0};
  bool headFound[kParts] = {false, false, false, false};
  const bool branded = (traits & kBrandedFood) != 0;
  for (const FoodWord* w = first; w != last; ++w) {
    int part = -1;
    if (w->Place == WordPlace::kDescription && w->Segment == 0) part = kFirstPart;
    if (w->Place == WordPlace::kDescription && w->Segment == 1)
      part = headSegment == 1 && !branded ? kAfterClass : kSecondPart;
    if (w->Place == WordPlace::kName && w->Segment == 0 && !branded) part = kNamePart;
    if (part < 0) continue;
    headUntyped[part] += !isTyped(w->Word);
    // The food is named by a part's first or last word ("Pizza rolls", "Candies, milk
    // chocolate"), not by one within ("Babyfood, mashed cheddar potatoes and broccoli").
    const auto samePart = [&](const FoodWord* v) {
      return v->Place == w->Place && v->Segment == w->Segment;
    };
    const bool end = w == first || !samePart(w - 1) || w + 1 == last || !samePart(w + 1);
    headFound[part] = headFound[part] || (end && isWhole(w->Word));
  }
  rank.headMissed = 2;
  rank.headOther = headUntyped[headSegment == 1 && !branded ? kAfterClass : kFirstPart];
  for (int part = 0; part < kParts; ++part) {
    if (!headFound[part]) continue;
    const int tier = part == kSecondPart ? 1 : 0;
    if (tier < rank.headMissed) {
      rank.headMissed = tier;
      rank.headOther = headUntyped[part];
    } else if (tier == rank.headMissed) {
      rank.headOther = std::min(rank.headOther, headUntyped[part]);
    }
  }
  // Which typed words the description has shown so far, for skipped; a food a synonym
  // names counts to the synonym's last word ("Bread, white").
  uint64_t seen = 0;
  const size_t firstWording =
      terms.size() == 1 && terms[0].wordings.size() > 1 && !rank.unnamed;
  const auto allSeen = [&] {
    for (const Term& term : terms) {
      bool any = false;
      for (size_t v = &term == &terms[0] ? firstWording : 0; v < term.masks.size(); ++v)
        any = any || (term.masks[v] != 0 && (seen & term.masks[v]) == term.masks[v]);
      if (!any) return false;
    }
    return true;
  };
  int untypedBefore = 0;
  rank.skipped = -1;
  bool groupTyped = false;
  for (const FoodWord* w = first; w != last; ++w) {
    if (w->Place == WordPlace::kGroup) {
      groupTyped = groupTyped || isTyped(w->Word);
      continue;
    }
    if (w->Place != WordPlace::kDescription) continue;
    const bool typed = isTyped(w->Word);
    if (rank.skipped < 0 && typed) {
      for (const Term& term : terms)
        for (const Wording& wording : term.wordings)
          for (const TypedWord& t : wording)
            if (t.Finds(w->Word)) seen |= t.bit;
      if (allSeen()) rank.skipped = untypedBefore;
    }
    untypedBefore += !typed;
    rank.standIn += w->Kind == kStandInWord && !typed;
    rank.variant += w->Kind == kVariantWord && !typed;
    rank.prepared += w->Kind == kPreparedWord && !typed;
    rank.plain -= w->Kind == kRawWord || w->Kind == kPlainWord;
    rank.otherWords += !typed;
    rank.segments = w->Segment + 1;
  }
  if (rank.skipped < 0) rank.skipped = untypedBefore;
  rank.uncommon = (traits & kCommonFood) == 0;
  rank.sideGroup = (traits & kSideGroupFood) != 0 && !groupTyped;
  rank.branded = branded;
  rank.ndb = index.Foods[food].Ndb;
  return rank;
}

// The foods that may match: those of the term that finds the fewest, through the
// postings of its words.
std::vector<int> Candidates(const FoodIndex& index, const std::vector<Term>& terms) {
  const Term* fewest = nullptr;
  size_t fewestCount = 0;
  for (const Term& term : terms) {
    size_t count = 0;
    for (const Wording& wording : term.wordings) {
      size_t least = SIZE_MAX;
      for (const TypedWord& t : wording) least = std::min(least, PostingCount(index, t));
      count += least;
    }
    if (!fewest || count < fewestCount) fewest = &term, fewestCount = count;
  }
  std::vector<uint32_t> lists;  // pairs of [from, to) into Postings
  for (const Wording& wording : fewest->wordings) {
    const TypedWord* rarest = &wording.front();
    for (const TypedWord& t : wording)
      if (PostingCount(index, t) < PostingCount(index, *rarest)) rarest = &t;
    lists.push_back(index.FirstPosting[rarest->first]);
    lists.push_back(index.FirstPosting[rarest->last]);
    for (uint32_t w : rarest->whole) {
      if (rarest->Begins(w)) continue;
      lists.push_back(index.FirstPosting[w]);
      lists.push_back(index.FirstPosting[w + 1]);
    }
  }
  std::vector<int> foods;
  if (fewestCount > index.Foods.size() / 8) {
    std::vector<uint8_t> seen(index.Foods.size());
    for (size_t k = 0; k < lists.size(); k += 2)
      for (uint32_t p = lists[k]; p < lists[k + 1]; ++p) seen[index.Postings[p]] = 1;
    for (size_t food = 0; food < seen.size(); ++food)
      if (seen[food]) foods.push_back(static_cast<int>(food));
    return foods;
  }
  for (size_t k = 0; k < lists.size(); k += 2)
    foods.insert(foods.end(), index.Postings.begin() + lists[k],
                 index.Postings.begin() + lists[k + 1]);
  std::sort(foods.begin(), foods.end());
  foods.erase(std::unique(foods.begin(), foods.end()), foods.end());
  return foods;
}

// How many foods a word finds whole, with its synonyms' first words; -1 if none.
int64_t WholeFoods(const FoodIndex& index, const std::string& word) {
  const TypedWord t = Typed(index, word, false);
  int64_t count = t.whole.empty() ? -1 : static_cast<int64_t>(PostingCount(index, t));
  for (const SynonymWords& s : Synonyms()) {
    if (s.typed.size() != 1 || !IsFormOf(word, s.typed[0])) continue;
    count = std::max<int64_t>(count, static_cast<int64_t>(PostingCount(
                                         index, Typed(index, s.table[0], false))));
  }
  return count;
}

// The words a one-letter slip makes of the typed one (a letter left out, one too many,
// one for another, two letters swapped) that the table has, not its own plurals or
// singular, best first: those that keep the first letter typed, then the commonest.
std::vector<std::string> Slips(const FoodIndex& index, const std::string& word) {
  if (word.size() < kShortestSlip) return {};
  std::vector<std::string> tries;
  for (size_t k = 0; k < word.size(); ++k) {
    tries.push_back(word.substr(0, k) + word.substr(k + 1));
    if (k + 1 < word.size()) {
      std::string swapped = word;
      std::swap(swapped[k], swapped[k + 1]);
      tries.push_back(swapped);
    }
  }
  for (size_t k = 0; k <= word.size(); ++k)
    for (char c = 'a'; c <= 'z'; ++c) {
      tries.push_back(word.substr(0, k) + c + word.substr(k));
      if (k < word.size() && word[k] != c)
        tries.push_back(word.substr(0, k) + c + word.substr(k + 1));
    }
  const std::vector<std::string> own = WordForms(word);
  std::vector<std::tuple<bool, int64_t, std::string>> found;  // first letter, foods
  for (const std::string& t : tries) {
    if (std::find(own.begin(), own.end(), t) != own.end()) continue;
    const int64_t foods = WholeFoods(index, t);
    if (foods >= 0) found.emplace_back(t[0] == word[0], foods, t);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(a)) <
           std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(b));
  });
  std::vector<std::string> slips;
  for (const auto& f : found)
    if (slips.empty() || slips.back() != std::get<2>(f)) slips.push_back(std::get<2>(f));
  return slips;
}

}  // namespace

std::vector<std::string> SearchWords(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](const std::string& word, int) { words.push_back(word); });
  return words;
}

bool IsMakersFood(std::string_view description) {
  int capitals = 0, small = 0;
  for (const char c : description) {
    if (c == ' ' || c == ',') break;
    capitals += (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    small += c >= 'a' && c <= 'z';
  }
  return capitals >= 2 && small <= 1;  // "Mc" of "McDONALD'S"
}

FoodIndex BuildFoodIndex(std::vector<TableFood> foods) {
  FoodIndex index;
  index.Foods = std::move(foods);
  // Words get numbers as they are met, and their sorted places once all are known.
  std::unordered_map<std::string, uint32_t> met;
  std::vector<std::string> words;
  std::vector<uint8_t> kinds;  // per word as numbered
  const auto numbered = [&](const std::string& word) {
    const auto [at, fresh] = met.try_emplace(word, static_cast<uint32_t>(words.size()));
    if (fresh) words.push_back(word), kinds.push_back(KindOf(word));
    return at->second;
  };
  index.FirstWord.reserve(index.Foods.size() + 1);
  index.FoodTraits.reserve(index.Foods.size());
  for (const TableFood& food : index.Foods) {
    index.FirstWord.push_back(static_cast<uint32_t>(index.FoodWords.size()));
    const bool branded = IsMakersFood(food.Description);
    index.FoodTraits.push_back((IsOneOf(food.Group, kSideGroups) ? kSideGroupFood : 0) |
                               (branded ? kBrandedFood : 0) |
                               (food.Flags & kCommonlyEatenFood ? kCommonFood : 0));
    // The description's words, then their kinds where they stand once the part that
    // names the food is known.
    const size_t from = index.FoodWords.size();
    std::string firstPart;
    int parts = 1;
    ForEachWord(food.Description, [&](const std::string& word, int segment) {
      parts = segment + 1;
      if (segment == 0) firstPart += (firstPart.empty() ? "" : " ") + word;
      index.FoodWords.push_back({numbered(word), WordPlace::kDescription,
                                 static_cast<uint8_t>(std::min(segment, 255))});
    });
    const int head =
        parts > 1 && (branded || IsOneOf(std::string_view(firstPart), kClassParts)) ? 1
                                                                                    : 0;
    index.HeadSegment.push_back(static_cast<uint8_t>(head));
    const size_t to = index.FoodWords.size();
    for (size_t k = from; k < to; ++k) {
      FoodWord& w = index.FoodWords[k];
      Beside beside;
      if (k > from) beside.before = words[index.FoodWords[k - 1].Word];
      if (k + 1 < to) beside.after = words[index.FoodWords[k + 1].Word];
      if (k + 2 < to) {
        beside.afterNext = words[index.FoodWords[k + 2].Word];
        beside.afterNextKind = kinds[index.FoodWords[k + 2].Word];
      }
      w.Kind = KindWhere(kinds[w.Word], words[w.Word], beside, w.Segment, head);
    }
    const auto add = [&](WordPlace place) {
      return [&, place](const std::string& word, int segment) {
        index.FoodWords.push_back(
            {numbered(word), place, static_cast<uint8_t>(std::min(segment, 255))});
      };
    };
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
  for (uint32_t k = 0; k < order.size(); ++k) {
    place[order[k]] = k;
    index.Words.push_back(std::move(words[order[k]]));
  }
  for (FoodWord& w : index.FoodWords) w.Word = place[w.Word];

  // The postings: counted, then filled food by food, so each list is ascending.
  std::vector<uint32_t> count(index.Words.size() + 1, 0);
  std::vector<uint32_t> lastFood(index.Words.size(), UINT32_MAX);
  const uint32_t foodCount = static_cast<uint32_t>(index.Foods.size());
  for (uint32_t food = 0; food < foodCount; ++food)
    for (uint32_t k = index.FirstWord[food]; k < index.FirstWord[food + 1]; ++k) {
      const uint32_t w = index.FoodWords[k].Word;
      if (lastFood[w] != food) ++count[w + 1], lastFood[w] = food;
    }
  index.FirstPosting.assign(index.Words.size() + 1, 0);
  for (size_t w = 0; w < index.Words.size(); ++w)
    index.FirstPosting[w + 1] = index.FirstPosting[w] + count[w + 1];
  index.Postings.resize(index.FirstPosting.back());
  std::vector<uint32_t> next(index.FirstPosting.begin(), index.FirstPosting.end() - 1);
  std::fill(lastFood.begin(), lastFood.end(), UINT32_MAX);
  for (uint32_t food = 0; food < foodCount; ++food)
    for (uint32_t k = index.FirstWord[food]; k < index.FirstWord[food + 1]; ++k) {
      const uint32_t w = index.FoodWords[k].Word;
      if (lastFood[w] != food) index.Postings[next[w]++] = food, lastFood[w] = food;
    }
  return index;
}

namespace {

// The foods that match, best first.
struct RankedFoods {
  std::vector<int> foods;
  Rank first;  // of foods[0]
};

RankedFoods Ranked(const FoodIndex& index, const std::vector<Term>& terms) {
  std::vector<std::pair<Rank, int>> found;
  for (int food : Candidates(index, terms))
    if (Matches(index, food, terms)) found.push_back({RankOf(index, food, terms), food});
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first.Key() < b.first.Key(); });
  RankedFoods ranked;
  ranked.foods.reserve(found.size());
  for (const auto& [rank, food] : found) ranked.foods.push_back(food);
  if (!found.empty()) ranked.first = found.front().first;
  return ranked;
}

// How well the best food of a search is named by its words, to choose between slips:
// "milk skin" is "milk skim" (Milk, nonfat ... skim), not "mild skin" (a maker's
// chicken "Mild, Skin and Breading").
auto Naming(const Rank& r) {
  return std::tie(r.groupOnly, r.partial, r.unnamed, r.reversed, r.headMissed, r.standIn,
                  r.sideGroup, r.branded);
}

// The length of the shortest run of slips (a letter left out, one too many, one for
// another, two side by side swapped) that makes b of a, when at most two.
int SlipDistance(std::string_view a, std::string_view b) {
  const size_t n = a.size(), m = b.size();
  if ((n > m ? n - m : m - n) > 2) return 3;
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= n; ++i)
    for (size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

// The table word two slips make of a long typed word, when one makes none: of those
// with its first letter, the one in the most foods ("cinammon", "cinnamon").
std::string TwoSlips(const FoodIndex& index, const std::string& word) {
  if (word.size() < kShortestTwoSlips) return {};
  const std::string from(1, word[0]);
  const std::string to(1, static_cast<char>(word[0] + 1));
  const auto first = std::lower_bound(index.Words.begin(), index.Words.end(), from);
  const auto last = std::lower_bound(first, index.Words.end(), to);
  std::string best;
  uint32_t bestFoods = 0;
  for (auto w = first; w != last; ++w) {
    if (SlipDistance(word, *w) > 2) continue;
    const size_t k = static_cast<size_t>(w - index.Words.begin());
    const uint32_t foods = index.FirstPosting[k + 1] - index.FirstPosting[k];
    if (foods > bestFoods) best = *w, bestFoods = foods;
  }
  return best;
}

}  // namespace

FoodSearch SearchFoods(const FoodIndex& index, std::string_view typedText) {
  std::vector<std::string> words = SearchWords(typedText);
  if (words.empty() || index.Words.empty()) return {};
  bool slipped = false;
  std::vector<Term> terms = Terms(index, words);
  // A word that finds nothing is taken with a slip forgiven, the others as typed.
  for (size_t k = 0; k < terms.size(); ++k) {
    if (!TermFindsNone(terms[k])) continue;
    const std::vector<TypedWord>& typed = terms[k].wordings.front();
    if (typed.size() != 1) return {};
    size_t at = 0;  // the word of that term
    for (size_t t = 0; t < k; ++t) at += terms[t].wordings.front().size();
    const std::vector<std::string> slips = Slips(index, words[at]);
    const std::string twoSlips = slips.empty() ? TwoSlips(index, words[at]) : "";
    if (slips.empty() && twoSlips.empty()) return {};
    words[at] = slips.empty() ? twoSlips : slips.front();
    slipped = true;
    terms = Terms(index, words);
    k = static_cast<size_t>(-1);  // from the start: the new word may join a phrase
  }
  FoodSearch result;
  result.Foods = Ranked(index, terms).foods;
  // Every word finds foods, but not all of them one food: one word taken with a slip,
  // of the slips of each word the one whose best food its words name best, then the
  // one that finds the most foods with the others.
  std::vector<std::string> bestWords;
  RankedFoods best;
  for (size_t at = 0; at < words.size() && result.Foods.empty() && !slipped; ++at) {
    const std::vector<std::string> slips = Slips(index, words[at]);
    for (size_t k = 0; k < slips.size(); ++k) {
      std::vector<std::string> tried = words;
      tried[at] = slips[k];
      const std::vector<Term> triedTerms = Terms(index, tried);
      if (std::any_of(triedTerms.begin(), triedTerms.end(), TermFindsNone)) continue;
      RankedFoods found = Ranked(index, triedTerms);
      if (found.foods.empty()) continue;
      const bool better = best.foods.empty() ||
                          Naming(found.first) < Naming(best.first) ||
                          (Naming(found.first) == Naming(best.first) &&
                           found.foods.size() > best.foods.size());
      if (better) best = std::move(found), bestWords = tried;
    }
  }
  if (!best.foods.empty())
    result.Foods = std::move(best.foods), words = bestWords, slipped = true;
  if (slipped && !result.Foods.empty()) {
    for (const std::string& word : words)
      result.Searched += (result.Searched.empty() ? "" : " ") + word;
  }
  return result;
}
