#include "tools/tables/usda_names.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "tools/tables/usda_name_parts.h"

namespace {

// A food as it is being named: the parts it must keep (in the order they were found
// to tell it apart), how far its words may be shortened, and whether it may do without
// the part that says what kind of food it is.
struct Naming {
  std::vector<Part> parts;
  std::vector<int> kept;
  std::vector<int> first;  // the parts the name first had, which tell it from the rest
  // The essential parts (Part::essential) the first name had: every name of the food
  // keeps them.
  std::vector<int> required;
  std::vector<int> all;  // every part but the head, in order
  bool mayDropFirst = false;
  int level = 0;  // 0 as written; 1 compact words (kMostCompact)
  bool fixed = false;
  bool numbered = false;  // named with a number, which tells it from its likes
  std::string name;
  std::vector<int> chosen;  // words written of each part: 0 none, kAll every one
  std::vector<std::vector<int>> saidBy;  // of each part, the other parts that say it
};

constexpr int kAll = 1000;

// The most compact level: compact words. A blank always follows a comma, as in the
// libraries' names, so that the table has one style.
constexpr int kMostCompact = 1;

// The first `count` words of a part, without a word left hanging at the end ("with
// lauric acid oil" has none of one word).
std::string FirstWords(const std::string& text, int count) {
  if (count >= kAll) return text;
  // The ends of the first `count` words, then back over any that hang.
  std::vector<size_t> ends;
  for (size_t i = 0; i < text.size() && static_cast<int>(ends.size()) < count; ++i) {
    if (text[i] != ' ' && (i + 1 == text.size() || text[i + 1] == ' '))
      ends.push_back(i + 1);
  }
  const auto word = [&](size_t n) {
    const size_t end = ends[n];
    const size_t blank = text.rfind(' ', end - 1);
    const size_t begin = blank == std::string::npos ? 0 : blank + 1;
    return std::string_view(text).substr(begin, end - begin);
  };
  // A phrase cut short ends before the word that joins it: "banana jce with low fat
  // yogurt" is "banana jce", never "banana jce with low fat".
  if (ends.size() < WordsOf(text).size()) {
    for (size_t n = ends.size(); n-- > 1;) {
      if (Joins(word(n)) && word(n) != "-" && word(n) != "of") {
        ends.resize(n);
        break;
      }
    }
  }
  while (!ends.empty() && Hangs(word(ends.size() - 1))) ends.pop_back();
  return ends.empty() ? "" : text.substr(0, ends.back());  // parts have no blank first
}

// The words of a part that say something: not a joint it begins with ("with whole
// milk" has two, and is not cut to "with whole").
int TellingWords(const std::string& text) {
  int words = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++words;
  }
  const size_t blank = text.find(' ');
  return words - (words > 0 && Joins(std::string_view(text).substr(0, blank)) ? 1 : 0);
}

// Words that end a part and say little beside the word before them ("fruit variety").
bool SaysLittle(const std::string& word) {
  for (std::string_view little : {"variety", "varieties", "type", "types", "style",
                                  "styles", "flavor", "flavors"}) {
    if (word == little) return true;
  }
  return false;
}

// Parts whose absence says the other kind of food: a name without "lean" is of lean and
// fat, one without "with skin" of meat only, one without an organ of the meat; a
// numbered one without "salted" of the food without salt.
bool SaysTheOtherKind(const Naming& food, const Part& part) {
  for (std::string_view marked :
       {"lean", "with skin", "with skin, giblets", "fat only", "giblets", "liver",
        "heart", "gizzard", "kidneys", "tongue", "brain"}) {
    if (part.key == marked) return true;
  }
  return food.numbered && (part.key == "salted" || part.key == "salt");
}

// Parts that say the form the food is in ("whole", "chopped"), which tell less than
// the essential parts beside them.
bool IsForm(const Part& part) {
  for (std::string_view form :
       {"whole", "chopped", "sliced", "diced", "spears", "halves", "pieces", "chunks",
        "florets", "strips", "crushed", "shredded", "cubed", "slices", "kernels"}) {
    if (part.key == form) return true;
  }
  return false;
}

// The fewest telling words a part kept to tell a food apart may be cut to: two of three
// or more ("arm pot roast" as "arm pot"), and a cut's name without the word that says
// it is one ("tri-tip roast" as "tri-tip").
int FewestWords(const std::string& text) {
  const int words = TellingWords(text);
  if (words >= 3) return 2;
  const std::string last = words == 2 ? WordsOf(text).back() : "";
  return words == 2 && (EndsACut(last) || SaysLittle(last)) ? 1 : words;
}

// Meats named head first: "Beef chuck", "Chicken brst".
constexpr std::string_view kMeatHeads[] = {"beef",   "pork", "lamb",  "veal", "chicken",
                                           "turkey", "duck", "goose", "ham",  "mutton"};

// The head and one word after it as one ("Beans, kidney" as "Kidney beans", "Broccoli,
// spears" as "Broccoli spears", "Beef, chuck" as "Beef chuck"), or "" when they are not
// two to join.
std::string Joined(const Part& head, const Part& next, bool compact = true) {
  const std::string& word = compact ? next.compact : next.text;
  if (next.role != Role::kStrong || next.ruled || word.empty() ||
      word.find(' ') != std::string::npos ||
      !std::all_of(word.begin(), word.end(),
                   [](char c) { return IsLetter(c) || c == '-'; })) {
    return "";
  }
  if (IsNameWord(word)) return "";  // "Frz broccoli" would not be written out
  const std::string lowerHead = Lower(head.compact);
  bool meat = false;
  for (std::string_view m : kMeatHeads) meat = meat || lowerHead == m;
  const auto plural = [](const std::string& w) {
    return w.size() > 3 && w.back() == 's' && w[w.size() - 2] != 's';
  };
  std::string text;
  if (meat || (plural(word) && !plural(lowerHead))) {
    text = head.compact + " " + word;
  } else if (plural(lowerHead) && !plural(word) &&
             lowerHead.find(' ') == std::string::npos) {
    text = Capitalized(word) + " " + lowerHead;
  } else {
    return "";
  }
  return WithNameWords(text);
}

// Of each telling part, the other parts whose words say it: "round" is said by "top
// round", "rib" by "small end rib".
std::vector<std::vector<int>> SaidBy(const std::vector<Part>& parts) {
  std::vector<std::vector<int>> saidBy(parts.size());
  for (size_t k = 1; k < parts.size(); ++k) {
    if (parts[k].role != Role::kStrong) continue;
    const std::string words = " " + parts[k].key + " ";
    for (size_t j = 1; j < parts.size(); ++j) {
      if (j != k && (" " + parts[j].key + " ").find(words) != std::string::npos) {
        saidBy[k].push_back(static_cast<int>(j));
      }
    }
  }
  return saidBy;
}

// Whether a part chosen whole says nothing that another part chosen whole does not: it
// is left unwritten.
bool SaidWithin(const Naming& food, const std::vector<int>& chosen, size_t k) {
  if (chosen[k] != kAll) return false;
  const auto& others = food.saidBy[k];
  return std::any_of(others.begin(), others.end(),
                     [&](int j) { return chosen[j] == kAll; });
}

// The name of the chosen parts at a level; at the compact levels the parts marked plain
// are written as they stand.
std::string Render(const Naming& food, const std::vector<int>& chosen, int level,
                   const std::vector<bool>& plain = {}) {
  const bool compact = level >= 1;
  std::vector<bool> written(food.parts.size());
  for (size_t k = 0; k < food.parts.size(); ++k) {
    written[k] = chosen[k] > 0 && (k == 0 || !SaidWithin(food, chosen, k));
  }
  std::string text;
  // At the compact levels the head joins the first part written after it.
  size_t joined = food.parts.size();  // none
  for (size_t k = 1; compact && k < food.parts.size(); ++k) {
    if (!written[k]) continue;
    if (chosen[k] == kAll)
      text = Joined(food.parts[0], food.parts[k], plain.empty() || !plain[k]);
    if (!text.empty()) joined = k;
    break;
  }
  for (size_t k = text.empty() ? 0 : 1; k < food.parts.size(); ++k) {
    if (!written[k] || k == joined) continue;
    if (!text.empty()) text += ", ";
    const bool shortened = compact && (plain.empty() || !plain[k]);
    text += FirstWords(shortened ? food.parts[k].compact : food.parts[k].text, chosen[k]);
  }
  return text;
}

// The lowest level up to the food's at which the chosen parts fit, or -1.
int FittingLevel(const Naming& food, const std::vector<int>& chosen, size_t capacity) {
  for (int level = 0; level <= food.level; ++level) {
    if (Render(food, chosen, level).size() <= capacity) return level;
  }
  return -1;
}
bool Fits(const Naming& food, const std::vector<int>& chosen, size_t capacity) {
  return FittingLevel(food, chosen, capacity) >= 0;
}

// The name of the chosen parts at the lowest level they fit, with the shorter words
// only where they are needed: each part in turn is written as it stands while the name
// still fits ("Yellow beans, ckd, salted", not "salt").
std::string Written(const Naming& food, const std::vector<int>& chosen, size_t capacity) {
  const int level = std::max(0, FittingLevel(food, chosen, capacity));
  std::vector<bool> plain(food.parts.size());
  for (size_t k = 0; level >= 1 && k < food.parts.size(); ++k) {
    if (chosen[k] == 0) continue;
    plain[k] = true;
    if (Render(food, chosen, level, plain).size() > capacity) plain[k] = false;
  }
  return Render(food, chosen, level, plain);
}

// The parts chosen in this order, each while it fits. A part of four words or more that
// does not fit may be cut to its first words (three at least, then without a word left
// hanging), one kept to tell the food apart to its fewest (FewestWords); the head, and
// the food's first telling part of three words or more, may be cut to one.
std::vector<int> Choose(const Naming& food, const std::vector<int>& order,
                        size_t capacity) {
  // What the food is: its first telling part that no other part says ("round" beside
  // "top round" is not).
  int firstStrong = -1;
  for (int k = 1; k < static_cast<int>(food.parts.size()) && firstStrong < 0; ++k) {
    const Part& part = food.parts[k];
    if (part.role == Role::kStrong && !part.essential && !IsForm(part) &&
        food.saidBy[k].empty())
      firstStrong = k;
  }
  const auto isRequired = [&](int k) {
    return std::find(food.required.begin(), food.required.end(), k) !=
           food.required.end();
  };
  std::vector<int> chosen(food.parts.size(), 0);
  int grow = 0;  // a part cut to its fewest words, to grow back
  for (int k : order) {
    const bool said = std::any_of(order.begin(), order.end(), [&](int j) {
      return chosen[j] > 0 && food.parts[j].key == food.parts[k].key;
    });
    if (said) continue;
    const std::string& text = food.parts[k].text;
    const int all = static_cast<int>(WordsOf(text).size());
    // What the food is, when essential parts are still to come, takes its fewest words
    // first and the room they leave after them: "Beef, top loin, lean, rstd".
    const bool before =
        k == firstStrong && std::any_of(order.begin(), order.end(), [&](int j) {
          return chosen[j] == 0 && j != k && isRequired(j);
        });
    if (before) {
      for (chosen[k] = 1; chosen[k] < all; ++chosen[k]) {
        if (TellingWords(FirstWords(text, chosen[k])) < FewestWords(text)) continue;
        if (Fits(food, chosen, capacity)) break;
      }
      if (chosen[k] >= all) chosen[k] = kAll;
      if (Fits(food, chosen, capacity)) {
        grow = k;
        continue;
      }
    }
    chosen[k] = kAll;
    if (Fits(food, chosen, capacity)) continue;
    // Only a long part may lose words: "vitamins A and D" is not "vitamins A".
    const int words = TellingWords(text);
    const bool kept = std::find(food.kept.begin(), food.kept.end(), k) != food.kept.end();
    // A part that tells little is written whole or not at all; what the food is may
    // keep the food before a joining word ("macaroni" of "macaroni and cheese").
    const std::vector<std::string> allWords = WordsOf(text);
    const bool joined = allWords.size() > 2 && Joins(allWords[1]);
    const int fewest = k == 0                                     ? 1
                       : food.parts[k].role == Role::kWeak        ? words
                       : k == firstStrong && words >= 3 && joined ? 1
                       : k == firstStrong && words >= 3           ? FewestWords(text)
                       : kept                                     ? FewestWords(text)
                       : words >= 4                               ? 3
                                                                  : words;
    bool fits = false;
    for (chosen[k] = all - 1; chosen[k] > 0; --chosen[k]) {
      if (TellingWords(FirstWords(text, chosen[k])) < fewest) break;
      fits = Fits(food, chosen, capacity);
      if (fits) break;
    }
    // A name without such a part says the other kind of food (SaysTheOtherKind): it goes
    // before what the food is when both do not fit, in the most compact words.
    if (!fits && grow > 0 && food.level >= kMostCompact &&
        SaysTheOtherKind(food, food.parts[k])) {
      chosen[k] = kAll;
      const int identity = chosen[grow];
      chosen[grow] = 0;
      fits = Fits(food, chosen, capacity);
      if (fits) {
        grow = 0;
      } else {
        chosen[grow] = identity;
      }
    }
    if (!fits) chosen[k] = 0;
  }
  if (grow > 0) {
    const int all = static_cast<int>(WordsOf(food.parts[grow].text).size());
    for (int count = chosen[grow] + 1; chosen[grow] != kAll && count <= all; ++count) {
      std::vector<int> longer = chosen;
      longer[grow] = count == all ? kAll : count;
      if (Fits(food, longer, capacity)) chosen = longer;
    }
  }
  if (chosen[0] == 0) chosen[0] = 1;  // a first word longer than a name: cut below
  return chosen;
}

// What the food is: its first telling part that no other part says, a form aside; 0 if
// none, or for a meat, whose first part says where on the animal ("chuck") and whose
// cut tells more.
int Identity(const Naming& food) {
  for (std::string_view meat : kMeatHeads) {
    if (food.parts[0].key == meat) return 0;
  }
  for (int k = 1; k < static_cast<int>(food.parts.size()); ++k) {
    const Part& part = food.parts[k];
    // "mature seeds" says how ripe, not what the food is.
    if (part.key == "mature seeds" || part.key == "immature seeds") continue;
    if (part.role == Role::kStrong && !part.essential && !IsForm(part) &&
        food.saidBy[k].empty())
      return k;
  }
  return 0;
}

// Whether the chosen parts keep every part the food's names must keep.
bool KeepsRequired(const Naming& food, const std::vector<int>& chosen) {
  return std::all_of(food.required.begin(), food.required.end(),
                     [&](int k) { return chosen[k] > 0; });
}

// Whether the chosen parts say what the food is: its first telling part, or another
// that is not a rule's ("Squash, zucchini" for "Squash, summer, zucchini"; "Pork, fat,
// bnls" would not say it is ham).
bool SaysWhatItIs(const Naming& food) {
  bool first = true;
  for (size_t k = 1; k < food.parts.size(); ++k) {
    const Part& part = food.parts[k];
    if (part.role != Role::kStrong || part.essential) continue;
    if (food.chosen[k] > 0 && (first || !part.ruled)) return true;
    // A first part of more than a word says what the food is ("clam chowder").
    if (first && part.text.find(' ') != std::string::npos) return false;
    first = false;
  }
  return first;  // a food of no telling part
}

// The name of the food's parts: the head, the state, the parts kept to tell it from its
// likes, the parts the name first had, then the others by priority. The first part the
// name had after the head ("Beef, flank") goes before the parts kept, unless the food
// may drop it and keeping it leaves one of them out.
void Build(Naming& food, size_t capacity = kNameCapacity) {
  const int n = static_cast<int>(food.parts.size());
  std::vector<int> chosen;
  for (bool firstBefore : {true, false}) {
    if (!firstBefore && !food.mayDropFirst) break;
    std::vector<int> order = {0};
    const auto add = [&](int k) {
      if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    };
    for (int k = 1; k < n; ++k) {
      if (food.parts[k].role == Role::kState) add(k);
    }
    // What the food is (its first telling part) before the essential parts; in a first
    // name, the first of its telling parts.
    const std::vector<int>& said = food.first.empty() ? food.all : food.first;
    const auto firstStrong = std::find_if(said.begin(), said.end(), [&](int k) {
      return food.parts[k].role == Role::kStrong && !food.parts[k].essential &&
             !IsForm(food.parts[k]) && food.saidBy[k].empty();
    });
    if (firstBefore && firstStrong != said.end()) add(*firstStrong);
    for (int k : food.required) add(k);
    for (int k : food.kept) add(k);
    for (int k : food.first) add(k);
    std::vector<int> rest;
    for (int k = 1; k < n; ++k) {
      const bool listed = std::find(order.begin(), order.end(), k) != order.end();
      if (!listed && food.parts[k].role != Role::kWeak) rest.push_back(k);
    }
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
      return food.parts[a].priority < food.parts[b].priority;
    });
    order.insert(order.end(), rest.begin(), rest.end());
    chosen = Choose(food, order, capacity);
    const bool allKept = std::all_of(food.kept.begin(), food.kept.end(),
                                     [&](int k) { return chosen[k] > 0; }) &&
                         KeepsRequired(food, chosen);
    if (allKept) break;
  }
  food.chosen = chosen;
  food.name = Written(food, chosen, capacity);
  if (food.name.size() > capacity) food.name.resize(capacity);
}

bool HasPart(const Naming& food, const std::string& key) {
  for (const Part& part : food.parts) {
    if (part.key == key) return true;
  }
  return false;
}

// The parts that tell food from the others, greedily: each time the unwritten part that
// the most of the remaining others lack, a part that tells much before one that tells
// little, and the more telling one on a tie.
std::vector<int> Distinguishing(const Naming& food,
                                const std::vector<const Naming*>& others) {
  std::vector<const Naming*> left = others;
  std::vector<int> found;
  while (!left.empty()) {
    int best = -1;
    size_t bestCount = 0;
    for (int k = 1; k < static_cast<int>(food.parts.size()); ++k) {
      if (std::find(found.begin(), found.end(), k) != found.end()) continue;
      // A part the name says already, in this part or another ("cooked, boiled").
      bool written = false;
      for (size_t j = 0; j < food.parts.size(); ++j) {
        written =
            written || (food.chosen[j] == kAll && food.parts[j].key == food.parts[k].key);
      }
      if (written) continue;
      const size_t count = std::count_if(left.begin(), left.end(), [&](const Naming* o) {
        return !HasPart(*o, food.parts[k].key);
      });
      if (count == 0) continue;
      const auto rank = [&](int p, size_t c) {
        return std::make_tuple(food.parts[p].role != Role::kWeak, c,
                               -food.parts[p].priority);
      };
      if (best < 0 || rank(k, count) > rank(best, bestCount)) {
        best = k;
        bestCount = count;
      }
    }
    if (best < 0) break;
    found.push_back(best);
    std::erase_if(left,
                  [&](const Naming* o) { return !HasPart(*o, food.parts[best].key); });
  }
  return found;
}

// What the names are chosen against: each food's parts by id (their keys, and every run
// of words within each part, which a part cut short or a shorter part still says), how
// plain each food is, and the foods of each head.
class Likeness {
 public:
  explicit Likeness(const std::vector<Naming>& namings) : namings_(namings) {
    for (size_t i = 0; i < namings.size(); ++i) {
      const Naming& food = namings[i];
      std::vector<int> keys, words, strong;
      int telling = 0, unusual = 0, weak = 0;
      for (const Part& part : food.parts) {
        keys.push_back(Id(part.key));
        if (part.role != Role::kWeak) strong.push_back(keys.back());
        const std::vector<std::string> all = WordsOf(part.key);
        for (size_t from = 0; from < all.size(); ++from) {
          std::string run;
          for (size_t to = from; to < all.size(); ++to) {
            run += (to == from ? "" : " ") + all[to];
            words.push_back(Id(run));
          }
        }
        if (part.role != Role::kWeak) {
          ++telling;
        } else {
          ++weak;
          if (!part.usual) ++unusual;
        }
      }
      for (auto* ids : {&keys, &words, &strong}) {
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
      }
      for (int id : keys) Of(withPart_, id).push_back(i);
      for (int id : words) Of(withWords_, id).push_back(i);
      keys_.push_back(std::move(keys));
      strong_.push_back(std::move(strong));
      words_.push_back(std::move(words));
      plainness_.emplace_back(telling, unusual, weak);
      byHead_[food.parts[0].key].push_back(i);
    }
  }

  // The other foods of the same head that the name of `food` (the food numbered self)
  // would fit as well, in their order: each says every part the name writes, as a part
  // or within one ("steak" is said by "t-bone steak", "eye" by "rib eye"), and has its
  // state as a part ("fried" is not said by "breaded and fried").
  std::vector<size_t> Alike(size_t self, const Naming& food) const {
    // The foods of each thing the name says, the fewest first, and those in all of them.
    std::vector<const std::vector<size_t>*> having = {&byHead_.at(food.parts[0].key)};
    for (size_t k = 0; k < food.parts.size(); ++k) {
      if (food.chosen[k] == 0) continue;
      const auto id = ids_.find(Lower(FirstWords(food.parts[k].text, food.chosen[k])));
      if (id == ids_.end()) return {};
      having.push_back(
          &(food.parts[k].role == Role::kState ? withPart_ : withWords_).at(id->second));
    }
    std::sort(having.begin(), having.end(),
              [](const auto* a, const auto* b) { return a->size() < b->size(); });
    std::vector<size_t> alike;
    for (size_t other : *having[0]) {
      const bool fits =
          other != self &&
          std::all_of(having.begin() + 1, having.end(), [&](const auto* foods) {
            return std::binary_search(foods->begin(), foods->end(), other);
          });
      if (fits) alike.push_back(other);
    }
    return alike;
  }

  // How many foods of the food's head have its part k.
  size_t Sharing(const Naming& food, size_t k) const {
    const int id = ids_.at(food.parts[k].key);
    const auto& foods = byHead_.at(food.parts[0].key);
    return std::count_if(foods.begin(), foods.end(), [&](size_t other) {
      return std::binary_search(keys_[other].begin(), keys_[other].end(), id);
    });
  }

  // Those of them that it is not plainer than: a name fits the plainest food it could be
  // the name of.
  std::vector<const Naming*> Rivals(size_t self, const Naming& food) const {
    std::vector<const Naming*> rivals;
    for (size_t other : Alike(self, food)) {
      if (!Plainer(self, other)) rivals.push_back(&namings_[other]);
    }
    return rivals;
  }

 private:
  // Whether food a is plainer than food b: b has every part of a that tells much, and
  // more of them, or as many and more parts that tell little ("choice" beside "all
  // grades").
  bool Plainer(size_t a, size_t b) const {
    return plainness_[a] < plainness_[b] &&
           std::includes(keys_[b].begin(), keys_[b].end(), strong_[a].begin(),
                         strong_[a].end());
  }

  int Id(const std::string& text) {
    return ids_.emplace(text, static_cast<int>(ids_.size())).first->second;
  }
  static std::vector<size_t>& Of(std::vector<std::vector<size_t>>& foods, int id) {
    if (foods.size() <= static_cast<size_t>(id)) foods.resize(id + 1);
    return foods[id];
  }

  const std::vector<Naming>& namings_;
  std::map<std::string, int> ids_;
  std::vector<std::vector<int>> keys_, words_, strong_;
  std::vector<std::vector<size_t>> withPart_,
      withWords_;                                     // by id, the foods that have it
  std::vector<std::tuple<int, int, int>> plainness_;  // telling parts, unusual, weak
  std::map<std::string, std::vector<size_t>> byHead_;
};

// The most rounds of parts a food takes to tell it from its rivals.
constexpr int kRounds = 4;

// The first name that fits the food alone of its rivals and that no food has yet: the
// name it has at first, else with the parts that tell it from the rivals of that name
// (round after round, for the rivals of the longer name), at each level of compact
// words in turn, then without the part that says what kind of food it is.
std::optional<Naming> ProperName(size_t self, const Naming& start,
                                 const Likeness& likeness,
                                 const std::map<std::string, const Naming*>& taken) {
  Naming current = start;
  std::vector<int> kept;
  for (int round = 0; round <= kRounds; ++round) {
    std::vector<const Naming*> rivals = likeness.Rivals(self, current);
    if (rivals.empty() && KeepsRequired(current, current.chosen)) {
      // A name another food has already: told from that food.
      const auto owner = taken.find(NameKey(current.name));
      if (owner == taken.end()) return current;
      rivals.push_back(owner->second);
    }
    if (round == kRounds) break;
    bool grew = false;
    for (int k : Distinguishing(current, rivals)) {
      if (std::find(kept.begin(), kept.end(), k) != kept.end()) continue;
      kept.push_back(k);
      grew = true;
    }
    if (!grew) break;
    Naming fullest;
    for (bool mayDropFirst : {false, true}) {
      for (int level = 0; level <= kMostCompact; ++level) {
        Naming candidate = start;
        candidate.kept = kept;
        candidate.level = level;
        candidate.mayDropFirst = mayDropFirst;
        Build(candidate);
        if (KeepsRequired(candidate, candidate.chosen) && SaysWhatItIs(candidate) &&
            likeness.Rivals(self, candidate).empty() &&
            !taken.contains(NameKey(candidate.name))) {
          return candidate;
        }
        if (!mayDropFirst && level == kMostCompact) fullest = candidate;
      }
    }
    current = std::move(fullest);
  }
  return std::nullopt;
}

// The subsets of the first n of a list, each before those that leave out one of its
// members and keep only later ones: {0,1,2}, {0,1}, {0,2}, {0}, {1,2}, {1}, {2}.
std::vector<std::vector<int>> Subsets(int n) {
  std::vector<std::vector<int>> subsets;
  for (unsigned mask = (1u << n) - 1; mask > 0; --mask) {
    std::vector<int> subset;
    for (int k = 0; k < n; ++k) {
      if (mask & (1u << (n - 1 - k))) subset.push_back(k);
    }
    subsets.push_back(subset);
  }
  return subsets;
}

// The most parts that a food no name fits alone tries in all their subsets.
constexpr int kMostTried = 7;

// The most names of those that a food no name fits alone weighs.
constexpr int kWeighed = 24;

// A name no food has yet for a food that no name fits alone (the food numbered self):
// the head, the state and as many as fit of its parts that tell it from a rival or say
// what it is, the first those that tell it from a rival, of those the rarest first,
// and the usual kind ("mixed species") last; the head may keep two words, a part its
// fewest. Of those parts one at least tells it from a rival ("Similac, Abbott
// Nutrition" would not), one says what it is when it has such a part ("Beef, bnls,
// sel, grld" would not say which cut). Of the first kWeighed of those names the one
// that fits the fewest other foods, if fewer than the name the food had at first, else
// that one if no food has it ("Puddings, banana, instant" is not "Instant puddings, w/
// 2%", which chocolate and vanilla ones are as well).
std::optional<std::string> FreeName(size_t self, const Naming& start,
                                    const Likeness& likeness,
                                    const std::map<std::string, const Naming*>& taken) {
  const int n = static_cast<int>(start.parts.size());
  const std::vector<const Naming*> rivals = likeness.Rivals(self, start);
  const size_t alike = likeness.Alike(self, start).size();
  std::vector<bool> telling(n);
  for (int k = 1; k < n; ++k) {
    telling[k] = std::any_of(rivals.begin(), rivals.end(), [&](const Naming* rival) {
      return !HasPart(*rival, start.parts[k].key);
    });
  }
  const auto says = [&](int k) {
    return start.parts[k].role == Role::kStrong && !start.parts[k].ruled;
  };
  std::vector<int> pool;
  std::vector<size_t> sharing(n);
  for (int k = 1; k < n; ++k) {
    if (start.parts[k].role == Role::kState || !(telling[k] || says(k))) continue;
    pool.push_back(k);
    sharing[k] = likeness.Sharing(start, k);
  }
  std::stable_sort(pool.begin(), pool.end(), [&](int a, int b) {
    const auto order = [&](int k) {
      return std::make_tuple(!telling[k], start.parts[k].usual, sharing[k]);
    };
    return order(a) < order(b);
  });
  pool.resize(std::min<size_t>(pool.size(), kMostTried));
  const bool saysWhat = std::any_of(pool.begin(), pool.end(), says);
  // The words each part may be cut to, 0 for none: the head's first two, a part's fewest,
  // where none hangs ("greater than 3% juice" is not "greater than").
  std::vector<int> cutTo(n);
  for (int k = 0; k < n; ++k) {
    if (k > 0 && start.parts[k].role == Role::kState) continue;
    const std::string& text = start.parts[k].text;
    const int words = TellingWords(text);
    const int fewest = k == 0 ? std::min(2, words) : FewestWords(text);
    const int count = static_cast<int>(WordsOf(text).size()) - words + fewest;
    if (fewest < words && TellingWords(FirstWords(text, count)) >= fewest)
      cutTo[k] = count;
  }
  Naming food = start;
  food.level = kMostCompact;
  std::optional<std::string> best;  // the name that fits the fewest other foods
  size_t bestFits = 0;
  int weighed = 0;
  for (const std::vector<int>& subset : Subsets(static_cast<int>(pool.size()))) {
    if (weighed >= kWeighed) break;
    if (std::none_of(subset.begin(), subset.end(),
                     [&](int s) { return telling[pool[s]]; }))
      continue;
    if (saysWhat &&
        std::none_of(subset.begin(), subset.end(), [&](int s) { return says(pool[s]); }))
      continue;
    std::vector<int> chosen(n, 0);
    chosen[0] = start.chosen[0];
    for (int k = 1; k < n; ++k) {
      if (start.parts[k].role == Role::kState) chosen[k] = kAll;
    }
    for (int k : start.required) chosen[k] = kAll;
    for (int s : subset) chosen[pool[s]] = kAll;
    // All their words, then the head's first two and the parts' fewest.
    for (bool cut : {false, true}) {
      if (cut) {
        bool shorter = false;
        for (int k = 0; k < n; ++k) {
          if (chosen[k] == 0 || cutTo[k] == 0) continue;
          chosen[k] = cutTo[k];
          shorter = true;
        }
        if (!shorter) break;
      }
      if (!Fits(food, chosen, kNameCapacity)) continue;
      std::string name = Written(food, chosen, kNameCapacity);
      if (taken.contains(NameKey(name))) continue;
      food.chosen = chosen;
      const size_t fits = likeness.Alike(self, food).size();
      if (fits == 0) return name;
      if (!best || fits < bestFits) {
        best = name;
        bestFits = fits;
      }
      ++weighed;
    }
  }
  if (best && bestFits < alike) return best;
  if (!taken.contains(NameKey(start.name))) return start.name;
  return best;
}

}  // namespace

std::string NameKey(const std::string& name) {
  std::string key;
  for (char c : Lower(name)) {
    if (c != ' ' && c != ',') key += c;
  }
  return key;
}

std::vector<std::string> TableNames(const std::vector<NameRequest>& foods) {
  std::map<std::string, int> firstParts;
  for (const NameRequest& food : foods) ++firstParts[FirstPartOf(food.description)];
  std::vector<Naming> namings(foods.size());
  std::map<std::string, const Naming*> taken;  // each name given (NameKey), whose it is
  for (size_t i = 0; i < foods.size(); ++i) {
    namings[i].parts = PartsOf(foods[i].description, firstParts);
  }
  // An essential part that every other food of the head has too tells it from none of
  // them: where the essential parts do not all fit, it gives way ("KASHI, STEAM MEAL,
  // Sesame Chicken, Frozen Entree" is Steam Meal,Sesame Chicken).
  std::map<std::string, std::vector<size_t>> byHead;
  for (size_t i = 0; i < foods.size(); ++i) byHead[namings[i].parts[0].key].push_back(i);
  const auto sharedByHead = [&](size_t i, const Part& part) {
    const auto& family = byHead[namings[i].parts[0].key];
    return family.size() > 1 && std::all_of(family.begin(), family.end(), [&](size_t j) {
             return std::any_of(namings[j].parts.begin() + 1, namings[j].parts.end(),
                                [&](const Part& p) { return p.key == part.key; });
           });
  };
  for (size_t i = 0; i < foods.size(); ++i) {
    Naming& n = namings[i];
    n.saidBy = SaidBy(n.parts);
    n.fixed = !foods[i].fixed.empty();
    if (n.fixed) {
      n.name = foods[i].fixed;
      n.chosen.assign(n.parts.size(), kAll);
      taken.emplace(NameKey(n.name), &n);
    } else {
      // The essential parts, in shorter words where they need them.
      for (int k = 1; k < static_cast<int>(n.parts.size()); ++k) {
        if (n.parts[k].essential) n.required.push_back(k);
        n.all.push_back(k);
      }
      for (n.level = 0; n.level <= kMostCompact; ++n.level) {
        Build(n);
        if (KeepsRequired(n, n.chosen)) break;
      }
      // Where the essential parts do not all fit, those that every food of the head has
      // give way first.
      if (n.level > kMostCompact) {
        std::erase_if(n.required, [&](int k) { return sharedByHead(i, n.parts[k]); });
        for (n.level = 0; n.level <= kMostCompact; ++n.level) {
          Build(n);
          if (KeepsRequired(n, n.chosen)) break;
        }
      }
      n.level = std::min(n.level, kMostCompact);
      // What the food is, cut short or left out ("sweet" of "sweet and sour"), is
      // written whole where compact words let it and the name loses no other part.
      if (const int what = Identity(n); what > 0 && n.chosen[what] != kAll) {
        for (Naming wider = n; wider.level < kMostCompact;) {
          ++wider.level;
          Build(wider);
          bool keepsAll = wider.chosen[what] == kAll;
          for (size_t k = 0; k < n.parts.size(); ++k)
            keepsAll = keepsAll && (n.chosen[k] == 0 || wider.chosen[k] > 0);
          if (keepsAll) {
            n = std::move(wider);
            break;
          }
        }
      }
      std::erase_if(n.required, [&](int k) { return n.chosen[k] == 0; });
      for (int k = 1; k < static_cast<int>(n.parts.size()); ++k) {
        if (n.chosen[k] > 0) n.first.push_back(k);
      }
    }
  }
  const Likeness likeness(namings);
  // First every food whose name can fit it alone, then the others in the order given,
  // and as the last resort a number after the name.
  std::vector<std::string> names(foods.size());
  for (size_t i = 0; i < foods.size(); ++i) {
    if (namings[i].fixed) {
      names[i] = namings[i].name;
    } else if (auto proper = ProperName(i, namings[i], likeness, taken)) {
      names[i] = proper->name;
      taken.emplace(NameKey(names[i]), &namings[i]);
    }
  }
  for (size_t i = 0; i < foods.size(); ++i) {
    if (!names[i].empty()) continue;
    // Before a number, a free name may leave out the essential parts that every food of
    // the head has.
    Naming unshared = namings[i];
    std::erase_if(unshared.required,
                  [&](int k) { return sharedByHead(i, unshared.parts[k]); });
    std::optional<std::string> free = FreeName(i, namings[i], likeness, taken);
    if (!free && unshared.required.size() < namings[i].required.size())
      free = FreeName(i, unshared, likeness, taken);
    if (free) {
      names[i] = *free;
    } else {
      // At the most compact level, the essential parts first.
      Naming& n = namings[i];
      n.level = kMostCompact;
      n.numbered = true;
      for (int number = 2; names[i].empty() || taken.contains(NameKey(names[i]));
           ++number) {
        const std::string suffix = " #" + std::to_string(number);
        Build(n, kNameCapacity - suffix.size());
        names[i] = n.name + suffix;
      }
    }
    taken.emplace(NameKey(names[i]), &namings[i]);
  }
  return names;
}
