#include "tools/tables/usda_names.h"

#include <algorithm>
#include <map>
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
  bool mayDropFirst = false;
  int level = 0;  // 0 as written; 1 compact words; 2 and no blank after a comma
  bool fixed = false;
  std::string name;
  std::vector<int> chosen;  // words written of each part: 0 none, kAll every one
};

constexpr int kAll = 1000;

// The first `count` words of a part, without a word left hanging at the end.
std::string FirstWords(const std::string& text, int count) {
  if (count >= kAll) return text;
  std::vector<std::string> words = WordsOf(text);
  words.resize(std::min<size_t>(words.size(), count));
  while (words.size() > 1 && Hangs(words.back())) words.pop_back();
  std::string out;
  for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

// Meats named head first: "Beef chuck", "Chicken brst".
constexpr std::string_view kMeatHeads[] = {"beef",   "pork", "lamb",  "veal", "chicken",
                                           "turkey", "duck", "goose", "ham",  "mutton"};

// The head and one word after it as one ("Beans, kidney" as "Kidney beans", "Broccoli,
// spears" as "Broccoli spears", "Beef, chuck" as "Beef chuck"), or "" when they are not
// two to join.
std::string Joined(const Part& head, const Part& next) {
  const std::string& word = next.compact;
  if (next.role != Role::kStrong || word.empty() || word.find(' ') != std::string::npos ||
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

std::string Render(const Naming& food, const std::vector<int>& chosen, int level) {
  const bool compact = level >= 1;
  std::string text;
  // At the compact levels the head joins the first part written after it.
  size_t joined = food.parts.size();  // none
  for (size_t k = 1; compact && k < food.parts.size(); ++k) {
    if (chosen[k] == 0) continue;
    if (chosen[k] == kAll) text = Joined(food.parts[0], food.parts[k]);
    if (!text.empty()) joined = k;
    break;
  }
  for (size_t k = text.empty() ? 0 : 1; k < food.parts.size(); ++k) {
    if (chosen[k] == 0 || k == joined) continue;
    // The servings question reads ", str" as strained: that blank stays.
    if (!text.empty()) text += level >= 2 && food.parts[k].text != "str" ? "," : ", ";
    text += FirstWords(compact ? food.parts[k].compact : food.parts[k].text, chosen[k]);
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

// The parts chosen in this order, each while it fits. A part of four words or more that
// does not fit may be cut to its first words (three at least, then without a word left
// hanging); the head, and the food's first telling part of three words or more, may be
// cut to one.
std::vector<int> Choose(const Naming& food, const std::vector<int>& order,
                        size_t capacity) {
  int firstStrong = -1;
  for (int k = 1; k < static_cast<int>(food.parts.size()) && firstStrong < 0; ++k) {
    if (food.parts[k].role == Role::kStrong) firstStrong = k;
  }
  std::vector<int> chosen(food.parts.size(), 0);
  for (int k : order) {
    const bool said = std::any_of(order.begin(), order.end(), [&](int j) {
      return chosen[j] > 0 && food.parts[j].key == food.parts[k].key;
    });
    if (said) continue;
    chosen[k] = kAll;
    if (Fits(food, chosen, capacity)) continue;
    // Only a long part may lose words: "vitamins A and D" is not "vitamins A".
    const int words = static_cast<int>(WordsOf(food.parts[k].text).size());
    const int fewest = k == 0                           ? 1
                       : k == firstStrong && words >= 3 ? 1
                       : words >= 4                     ? 3
                                                        : words;
    for (chosen[k] = words - 1; chosen[k] >= fewest; --chosen[k]) {
      const size_t left = WordsOf(FirstWords(food.parts[k].text, chosen[k])).size();
      if (static_cast<int>(left) >= fewest && Fits(food, chosen, capacity)) break;
    }
    if (chosen[k] < fewest) chosen[k] = 0;
  }
  if (chosen[0] == 0) chosen[0] = 1;  // a first word longer than a name: cut below
  return chosen;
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
    const auto firstStrong =
        std::find_if(food.first.begin(), food.first.end(),
                     [&](int k) { return food.parts[k].role == Role::kStrong; });
    if (firstBefore && firstStrong != food.first.end()) add(*firstStrong);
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
                                     [&](int k) { return chosen[k] > 0; });
    if (allKept) break;
  }
  food.chosen = chosen;
  food.name = Render(food, chosen, std::max(0, FittingLevel(food, chosen, capacity)));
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

}  // namespace

std::vector<std::string> TableNames(const std::vector<NameRequest>& foods) {
  std::map<std::string, int> firstParts;
  for (const NameRequest& food : foods) ++firstParts[FirstPartOf(food.description)];
  std::vector<Naming> namings(foods.size());
  for (size_t i = 0; i < foods.size(); ++i) {
    Naming& n = namings[i];
    n.parts = PartsOf(foods[i].description, firstParts);
    n.fixed = !foods[i].fixed.empty();
    if (n.fixed) {
      n.name = foods[i].fixed;
      n.chosen.assign(n.parts.size(), kAll);
    } else {
      Build(n);
      for (int k = 1; k < static_cast<int>(n.parts.size()); ++k) {
        if (n.chosen[k] > 0) n.first.push_back(k);
      }
    }
  }
  // Foods that share a name keep more parts, and then shorter words, until no two share
  // one or nothing more tells them apart.
  for (int round = 0; round < 12; ++round) {
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < namings.size(); ++i)
      byName[Lower(namings[i].name)].push_back(i);
    std::vector<Naming> next = namings;
    std::set<std::string> claimed;  // names given in this round
    bool changed = false;
    for (const auto& [name, members] : byName) {
      if (members.size() < 2) continue;
      // One of them keeps the name: a fixed one, else the plainest if one is (the
      // fewest parts that tell much: "Squash, summer, all varieties" before "Squash,
      // summer, zucchini").
      const auto telling = [&](size_t i) {
        const auto& parts = namings[i].parts;
        return std::count_if(parts.begin(), parts.end(),
                             [](const Part& p) { return p.role != Role::kWeak; });
      };
      size_t keeper = namings.size();  // none
      for (size_t i : members) {
        if (namings[i].fixed) keeper = i;
      }
      if (keeper == namings.size()) {
        std::vector<size_t> order = members;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return telling(a) < telling(b); });
        if (telling(order[0]) < telling(order[1])) keeper = order[0];
      }
      for (size_t i : members) {
        if (namings[i].fixed || i == keeper) continue;
        std::vector<const Naming*> others;
        for (size_t j : members) {
          if (j != i) others.push_back(&namings[j]);
        }
        Naming& food = next[i];
        for (int k : Distinguishing(namings[i], others)) {
          if (std::find(food.kept.begin(), food.kept.end(), k) == food.kept.end()) {
            food.kept.push_back(k);
          }
        }
        // Compact words first, then no blank after a comma, and only then without the
        // part that says what kind of food it is.
        food.level = std::max(food.level, 1);
        Build(food);
        if (Lower(food.name) == name) {
          food.level = 2;
          Build(food);
        }
        if (Lower(food.name) == name) {
          // Only when that gives a name no food has.
          Naming without = food;
          without.mayDropFirst = true;
          Build(without);
          const std::string lower = Lower(without.name);
          if (!byName.contains(lower) && !claimed.contains(lower))
            food = std::move(without);
        }
        claimed.insert(Lower(food.name));
        changed = changed || food.name != namings[i].name || food.kept != namings[i].kept;
      }
    }
    namings = std::move(next);
    if (!changed) break;
  }
  // The last resort: a number after the name, in the order given.
  std::set<std::string> taken;
  for (const Naming& n : namings) {
    if (n.fixed) taken.insert(Lower(n.name));
  }
  std::vector<std::string> names;
  for (Naming& n : namings) {
    if (!n.fixed) {
      const std::string plain = n.name;
      for (int number = 2; taken.contains(Lower(n.name)); ++number) {
        const std::string suffix = " #" + std::to_string(number);
        n.name = plain;
        Build(n, kNameCapacity - suffix.size());
        n.name += suffix;
      }
      taken.insert(Lower(n.name));
    }
    names.push_back(n.name);
  }
  return names;
}
