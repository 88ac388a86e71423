#include "tools/tables/usda_name_parts.h"

#include <algorithm>
#include <span>

namespace {

// A whole part of a description and what a name makes of it.
struct PartRule {
  std::string_view part;  // lower case
  std::string_view text;  // "" writes the part as it is, in lower case
  Role role;
  std::string_view compact = "";  // "" is the text in compact words
};

constexpr PartRule kPartRules[] = {
    // How it is cooked: the last such part is the food's state.
    {"raw", "", Role::kState},
    {"cooked", "ckd", Role::kState},
    {"boiled", "ckd", Role::kState},
    {"simmered", "ckd", Role::kState},
    {"moist heat", "ckd", Role::kState},
    {"dry heat", "bkd", Role::kState},
    {"roasted", "rstd", Role::kState},
    {"broiled", "brld", Role::kState},
    {"baked", "bkd", Role::kState},
    {"braised", "", Role::kState, "brsd"},
    {"fried", "", Role::kState},
    {"pan-fried", "", Role::kState, "pan-fr"},
    {"grilled", "", Role::kState, "grld"},
    {"stewed", "", Role::kState, "stwd"},
    {"steamed", "", Role::kState},
    {"pan-browned", "", Role::kState},
    {"pan-broiled", "", Role::kState},
    {"pan-broil", "pan-broiled", Role::kState},
    {"stir-fried", "", Role::kState, "stir-fr"},
    {"poached", "", Role::kState},
    {"toasted", "", Role::kState},
    {"heated", "", Role::kState},
    {"oven-heated", "", Role::kState},
    {"uncooked", "", Role::kState},
    {"unheated", "", Role::kState},
    {"cooked simmered", "ckd", Role::kState},
    {"hard-boiled", "", Role::kState},
    {"scrambled", "", Role::kState},
    {"omelet", "", Role::kState},
    {"microwaved", "", Role::kState},
    {"microwave", "", Role::kState},
    // Parts written shorter or plainer.
    {"strained", "str", Role::kStrong},
    {"with salt", "salted", Role::kStrong, "salt"},
    {"with salt added", "salted", Role::kStrong, "salt"},
    {"prepared with water", "with water", Role::kStrong},
    {"prepared with equal volume water", "with water", Role::kStrong},
    {"prepared with equal volume milk", "with milk", Role::kStrong},
    {"prepared with whole milk", "with whole milk", Role::kStrong},
    {"prepared with 2% milk", "with 2% milk", Role::kStrong},
    {"prepared from recipe", "homemade", Role::kStrong},
    {"prepared-from-recipe", "homemade", Role::kStrong},
    {"home-prepared", "homemade", Role::kStrong},
    {"home prepared", "homemade", Role::kStrong},
    {"separable lean only", "lean", Role::kStrong},
    {"separable fat", "fat only", Role::kStrong, "fat"},
    {"meat and skin", "with skin", Role::kStrong},
    {"meat and skin and giblets and neck", "with skin, giblets", Role::kStrong,
     "w/sk & giblets"},
    {"giblets and neck", "giblets", Role::kStrong},
    {"light syrup pack", "light syrup", Role::kStrong},
    {"heavy syrup pack", "heavy syrup", Role::kStrong},
    {"extra light syrup pack", "extra light syrup", Role::kStrong},
    {"extra heavy syrup pack", "extra heavy syrup", Role::kStrong},
    {"diluted with 3 volume water", "diluted", Role::kStrong},
    {"diluted with 3 volume water without added ascorbic acid", "diluted", Role::kStrong},
    {"with added sugar", "sugared", Role::kStrong},
    {"cooked in skin", "in skin", Role::kStrong},
    {"cooked without skin", "without skin", Role::kStrong},
    {"fat free", "", Role::kStrong, "nonfat"},
    {"sandwich-type with peanut butter filling", "PB-filled", Role::kStrong},
    {"sandwich-type with cheese filling", "cheese-filled", Role::kStrong, "filled"},
    {"mature cooked", "mature seeds", Role::kStrong},
    // Parts that tell little, most of them the table's defaults.
    {"without salt", "no salt", Role::kWeak},
    {"without salt added", "no salt", Role::kWeak},
    {"no salt added", "no salt", Role::kWeak},
    {"drained", "", Role::kWeak},
    {"drained solids", "drained", Role::kWeak},
    {"solids and liquids", "with liquid", Role::kWeak},
    {"all grades", "", Role::kWeak, "all"},
    {"all classes", "", Role::kWeak},
    {"all commercial varieties", "", Role::kWeak},
    {"all varieties", "", Role::kWeak},
    {"all types", "", Role::kWeak},
    {"all areas", "", Role::kWeak},
    {"year round average", "", Role::kWeak},
    {"broilers or fryers", "", Role::kWeak},
    {"broiler or fryers", "", Role::kWeak},
    {"retail parts", "", Role::kWeak},
    {"enhanced", "", Role::kWeak},
    {"cured", "", Role::kWeak},
    {"includes skin", "", Role::kWeak},
    {"mixed species", "", Role::kWeak},
    {"composite of trimmed retail cuts", "retail cuts", Role::kWeak},
    {"variety meats and by-products", "", Role::kWeak},
    {"from whole bird", "", Role::kWeak},
    {"fluid", "", Role::kWeak},
    {"commercial", "", Role::kWeak},
    {"commercially prepared", "", Role::kWeak},
    {"ready-to-serve", "", Role::kWeak},
    {"ready-to-eat", "", Role::kWeak},
    {"regular", "", Role::kWeak},
    {"fresh", "", Role::kWeak},
    {"domestic", "", Role::kWeak},
    {"enriched", "", Role::kWeak},
    {"unenriched", "", Role::kWeak},
    {"not specified", "", Role::kWeak},
    {"imported", "", Role::kWeak},
    {"australian", "Australian", Role::kWeak},
    {"new zealand", "New Zealand", Role::kWeak},
    {"boneless", "", Role::kWeak},
    {"bone-in", "", Role::kWeak},
    {"separable lean and fat", "lean and fat", Role::kWeak, "l&f"},
    {"meat only", "no skin", Role::kWeak, "w/o sk"},
    {"skinless", "no skin", Role::kWeak, "w/o sk"},
    {"prepared", "", Role::kWeak},
    {"trimmed to 0\" fat", "0\" fat", Role::kWeak, "0\""},
    {"trimmed to 1/8\" fat", "1/8\" fat", Role::kWeak, "1/8\""},
    {"trimmed to 1/4\" fat", "1/4\" fat", Role::kWeak, "1/4\""},
    {"choice", "", Role::kWeak, "ch"},
    {"usda choice", "choice", Role::kWeak, "ch"},
    {"select", "", Role::kWeak, "sel"},
    {"usda select", "select", Role::kWeak, "sel"},
    {"prime", "", Role::kWeak, "prm"},
    {"with added vitamin a and vitamin d", "vitamins A and D", Role::kStrong},
    {"without added vitamin a and vitamin d", "no vitamins A and D", Role::kStrong},
    {"without added vitamin a", "no vitamin A", Role::kStrong},
    {"without added vitamin d", "no vitamin D", Role::kStrong},
    {"with added vitamin a", "vitamin A", Role::kStrong},
    {"fortified with vitamin d", "vitamin D", Role::kStrong},
    {"vitamin d fortified", "vitamin D", Role::kStrong},
    {"with added vitamin d", "vitamin D", Role::kStrong},
    {"with added ascorbic acid", "vitamin C", Role::kStrong},
    {"without added ascorbic acid", "no vitamin C", Role::kStrong},
    {"single brand", "", Role::kWeak},
    {"undiluted", "", Role::kWeak},
    {"salad or cooking", "", Role::kWeak},
    {"canned or bottled", "", Role::kWeak},
    {"nfs", "NFS", Role::kWeak},
};

// Parts that say a food is of the common kind: a food that has them is plainer than
// one that has other parts in their place ("all grades" than "choice").
constexpr std::string_view kUsualParts[] = {
    "all grades",
    "all classes",
    "all commercial varieties",
    "all varieties",
    "all types",
    "all areas",
    "year round average",
    "broilers or fryers",
    "broiler or fryers",
    "mixed species",
    "fluid",
    "commercial",
    "commercially prepared",
    "regular",
    "fresh",
    "domestic",
    "drained",
    "without salt",
    "without salt added",
    "no salt added",
    "ready-to-serve",
    "ready-to-eat",
};

// Words of a part that make it essential (Part::essential), in lower case.
constexpr std::string_view kEssentialWords[] = {
    "skin",        "skinless",      "lean",          "fat",         "nonfat",
    "lowfat",      "fat-free",      "low-fat",       "reduced-fat", "condensed",
    "dry",         "dried",         "powder",        "powdered",    "dehydrated",
    "frozen",      "frz",           "canned",        "cnd",         "sweetened",
    "unsweetened", "sweetener",     "sugar",         "sugar-free",  "fortified",
    "added",       "vitamin",       "vitamins",      "calcium",     "prepared",
    "homemade",    "unprepared",    "reconstituted", "concentrate", "mix",
    "salted",      "unsalted",      "salt",          "sodium",      "giblets",
    "liver",       "livers",        "heart",         "hearts",      "gizzard",
    "gizzards",    "kidneys",       "tongue",        "brain",       "brains",
    "diet",        "decaffeinated", "juice",         "jce",         "instant",
    "low-calorie", "light",         "lite",          "imitation",   "substitute",
    "breast",      "brst",          "thigh",         "wing",        "wings",
    "drumstick",   "leg",           "back",          "neck",        "whole-grain",
    "syrup",       "whole-wheat",   "wholegrain",
};

bool IsEssential(std::string_view lowerText) {
  if (lowerText.find('%') != std::string_view::npos) return true;
  std::string word;
  for (size_t i = 0; i <= lowerText.size(); ++i) {
    const char c = i < lowerText.size() ? lowerText[i] : ' ';
    if (c != ' ' && c != ',' && c != '/') {
      word += c;
      continue;
    }
    if (std::find(std::begin(kEssentialWords), std::end(kEssentialWords), word) !=
        std::end(kEssentialWords))
      return true;
    word.clear();
  }
  return false;
}

// First parts that only name a class of foods: the next part names the food.
constexpr std::string_view kClassHeads[] = {
    "fish",
    "crustaceans",
    "mollusks",
    "nuts",
    "snacks",
    "candies",
    "carbonated beverage",
    "beverages",
    "beverage",
    "cereals ready-to-eat",
    "spices",
    "alcoholic beverage",
    "game meat",
    "leavening agents",
    "frozen novelties",
    "sweeteners",
    "fast foods",
    "fast food",
    "infant formula",  // each of the table's is a maker's: "MEAD JOHNSON, ENFAMIL"
};

// Words as the servings question writes them out, and the shipped names' own. Only a
// word in lower case is shortened: the question expands only those.
struct WordRule {
  std::string_view from;  // lower case, one or more whole words
  std::string_view to;
};
constexpr WordRule kNameWords[] = {
    {"cooked", "ckd"},        {"canned", "cnd"},  {"roasted", "rstd"},
    {"baked", "bkd"},         {"juice", "jce"},   {"broiled", "brld"},
    {"frozen", "frz"},        {"cream", "crm"},   {"creams", "crm"},
    {"dressing", "dr's'g"},   {"breast", "brst"}, {"light meat", "lt meat"},
    {"dark meat", "dk meat"},
};

// Further shortening for names that need it, in any case.
constexpr WordRule kCompactWords[] = {
    {"extra light", "x-light"},
    {"extra heavy", "x-heavy"},
    {"chocolate", "choc"},
    {"with added", "w/"},
    {"without added", "w/o"},
    {"crm of", "crm"},
    {"immature seeds", "immature"},
    {"mature seeds", "mature"},
    {"with skin", "w/sk"},
    {"without skin", "w/o sk"},
    {"with", "w/"},
    {"without", "w/o"},
    {"and", "&"},
    {"boneless", "bnls"},
    {"prepared", "prep"},
    {"unprepared", "unprep"},
    {"vegetable", "veg"},
    {"vegetables", "veg"},
    {"original", "orig"},
    {"flavored", "flav"},
    {"condensed", "cond."},
    {"vitamins", "vit"},
    {"vitamin", "vit"},
    {"concentrate", "conc"},
    {"dehydrated", "dehyd"},
    {"edible-podded", "pod"},
    {"liquid", "liq"},
    {"medium", "med"},
    {"large", "lg"},
    {"small", "sm"},
    {"babyfood", "Baby"},
    {"homemade", "home"},
    {"reduced", "red."},
    {"sodium", "sod."},
    {"microwaved", "micro"},
    {"sweetened", "sweet."},
    {"unsweetened", "unsweet."},
    {"restaurant", "Rest."},
    {"beverage", "drink"},
    {"product", "prod."},
    {"pasteurized process", "process"},
};

// Further shortening of a part after the head, never of the head's own words
// ("Drumstick leaves").
constexpr WordRule kPartCompactWords[] = {
    {"drumstick", "drumstk"},
};

// Capitals kept: initials and acronyms.
constexpr std::string_view kAcronyms[] = {"USDA", "NFS",    "BBQ",  "DHA", "ARA", "KFC",
                                          "USA",  "US",     "TLC",  "PBM", "BLT", "NLEA",
                                          "M&M",  "T.G.I.", "E.L.", "VPP", "AA",  "AR",
                                          "PM",   "II",     "EAS",  "H2H", "AMP", "V8"};

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool InWord(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '\''; }

// Single blanks, none at either end.
std::string Tidy(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Words in capitals ("KELLOGG'S CORN FLAKES") as capitalized words ("Kellogg's Corn
// Flakes"), acronyms aside.
std::string Uncapitalized(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      out += text[i++];
      continue;
    }
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string word(text.substr(i, end - i));
    const int letters =
        static_cast<int>(std::count_if(word.begin(), word.end(), IsLetter));
    const bool capitals =
        letters >= 2 && std::none_of(word.begin(), word.end(),
                                     [](char c) { return c >= 'a' && c <= 'z'; });
    bool acronym = false;
    for (std::string_view a : kAcronyms) acronym = acronym || word == a;
    if (capitals && !acronym) {
      bool first = true;
      for (char& c : word) {
        if (!IsLetter(c)) {
          // A new word begins after a hyphen or a slash: "MALT-O-MEAL" is Malt-O-Meal.
          first = first || c == '-' || c == '/';
          continue;
        }
        if (!first) c = static_cast<char>(c - 'A' + 'a');
        first = false;
      }
    }
    out += word;
    i = end;
  }
  return out;
}

// The text with each rule's words replaced where they stand as whole words; with
// lowerOnly, only where the text has them in lower case.
std::string ReplaceWords(std::string_view text, std::span<const WordRule> rules,
                         bool lowerOnly) {
  const std::string lower = Lower(text);
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const bool starts = i == 0 || !InWord(text[i - 1]);
    const WordRule* hit = nullptr;
    if (starts) {
      for (const WordRule& rule : rules) {
        const size_t n = rule.from.size();
        if (lower.compare(i, n, rule.from) != 0) continue;
        if (i + n < text.size() && InWord(text[i + n])) continue;
        if (lowerOnly && text.compare(i, n, rule.from) != 0) continue;
        hit = &rule;
        break;
      }
    }
    if (!hit) {
      out += text[i++];
      continue;
    }
    std::string to(hit->to);
    if (IsUpper(text[i]) && !to.empty() && to[0] >= 'a' && to[0] <= 'z') {
      to[0] = static_cast<char>(to[0] - 'a' + 'A');
    }
    out += to;
    i += hit->from.size();
  }
  return out;
}

// The description's comma-separated parts, and what stands in parentheses as parts of
// its own after the part it was in, one for each item of a list there.
struct RawPart {
  std::string text;
  bool remark;
};
std::vector<RawPart> SplitDescription(std::string_view description) {
  std::vector<RawPart> parts;
  std::string outside, inside;
  int depth = 0;
  // The last item of a list loses its "and": "with egg, cheese, and bacon".
  const auto item = [](std::string_view text) {
    std::string tidy = Tidy(text);
    for (std::string_view joint : {"and ", "or "}) {
      if (tidy.starts_with(joint)) tidy.erase(0, joint.size());
    }
    return tidy;
  };
  const auto endPart = [&] {
    const std::string text = item(outside);
    if (!text.empty()) parts.push_back({text, false});
    for (std::string_view remark = inside; !remark.empty();) {
      const size_t bar = remark.find('\x01');
      const std::string piece = item(remark.substr(0, bar));
      if (!piece.empty()) parts.push_back({piece, true});
      remark = bar == std::string_view::npos ? "" : remark.substr(bar + 1);
    }
    outside.clear();
    inside.clear();
  };
  for (char c : description) {
    if (c == '(') {
      if (depth++ == 0) inside += '\x01';
      continue;
    }
    if (c == ')' && depth > 0) {
      --depth;
      continue;
    }
    // A remark's own list is parts of its own: "(chicken, pork, beef)".
    if ((c == ',' || c == ';') && depth > 0) {
      inside += '\x01';
      continue;
    }
    if ((c == ',' || c == ';') && depth == 0) {
      endPart();
      continue;
    }
    (depth > 0 ? inside : outside) += c;
  }
  endPart();
  return parts;
}

const PartRule* RuleFor(std::string_view lowerPart) {
  for (const PartRule& rule : kPartRules) {
    if (rule.part == lowerPart) return &rule;
  }
  return nullptr;
}

// The last word of a text, singular ("Nuts" is nut).
std::string Stem(std::string_view lowerText) {
  const size_t blank = lowerText.rfind(' ');
  std::string word(blank == std::string_view::npos ? lowerText
                                                   : lowerText.substr(blank + 1));
  if (word.size() > 3 && word.back() == 's') word.pop_back();
  return word;
}

bool IsClassHead(const std::string& head) {
  const std::string lower = Lower(head);
  return std::find(std::begin(kClassHeads), std::end(kClassHeads), lower) !=
         std::end(kClassHeads);
}

// "Salad dressing, italian dressing", "Nuts, cashew nuts": the next part says the head.
bool SaysTheHead(const std::string& head, const std::string& next) {
  const std::string lower = Lower(head);
  const std::string stem = Stem(lower);
  const std::string rest = Lower(next);
  size_t at = rest.find(stem);
  while (at != std::string::npos) {
    const bool starts = at == 0 || !InWord(rest[at - 1]);
    const size_t end = at + stem.size();
    const bool ends =
        end == rest.size() || !InWord(rest[end]) ||
        (rest[end] == 's' && (end + 1 == rest.size() || !InWord(rest[end + 1])));
    if (starts && ends) return true;
    at = rest.find(stem, at + 1);
  }
  return false;
}

// A word of a maker's name, which the table writes in capitals ("KEEBLER",
// "McDONALD'S"), acronyms aside.
bool IsBrandWord(std::string_view word) {
  for (std::string_view a : kAcronyms) {
    if (word == a) return false;
  }
  for (size_t i = 0; i + 1 < word.size(); ++i) {
    if (IsUpper(word[i]) && IsUpper(word[i + 1])) return true;
  }
  return word == "&";
}

// How many of the text's first words name its maker.
size_t BrandWords(std::string_view text) {
  size_t count = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t blank = std::min(text.find(' ', start), text.size());
    if (!IsBrandWord(text.substr(start, blank - start))) break;
    ++count;
    start = blank + 1;
  }
  return count;
}

// Words of a product's name that praise it and say nothing of what it is ("Old
// Fashioned Gingersnaps Cookies" are gingersnaps), in lower case.
constexpr std::string_view kPraise[] = {
    "old fashioned", "home style",  "homestyle", "classic",   "premium",     "hearty",
    "savory",        "traditional", "ultimate",  "certified", "tantalizin'", "zesty"};

// Whether every word of a name is capitalized, or joins others: a product's name.
bool IsProductName(const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [](const std::string& w) {
    return Joins(w) || IsUpper(w[0]) || !IsLetter(w[0]);
  });
}

// A product's name without the words that praise it, and those words ("" when it has
// none, or only those).
std::pair<std::string, std::string> SplitPraise(const std::string& text) {
  const std::vector<std::string> words = WordsOf(text);
  if (words.empty() || !IsProductName(words)) return {text, ""};
  std::string rest, praise;
  for (size_t w = 0; w < words.size(); ++w) {
    size_t length = 0;
    for (std::string_view p : kPraise) {
      const std::vector<std::string> of = WordsOf(std::string(p));
      if (w + of.size() >= words.size()) continue;  // the last word names the food
      bool match = true;
      for (size_t i = 0; i < of.size(); ++i)
        match = match && Lower(words[w + i]) == of[i];
      if (match) length = of.size();
      if (match) break;
    }
    for (size_t i = 0; i < std::max<size_t>(length, 1); ++i) {
      std::string& into = length > 0 ? praise : rest;
      into += (into.empty() ? "" : " ") + words[w + i];
    }
    w += std::max<size_t>(length, 1) - 1;
  }
  if (rest.empty()) return {text, ""};
  return {rest, praise};
}

// The head alone must fit: words from the end, and a word left hanging, then a cut.
std::string FittedHead(const std::string& text) {
  if (text.size() <= kNameCapacity) return text;
  std::vector<std::string> words = WordsOf(text);
  // The last word, a dish, names the food ("Poultry salad sandwich spread"): it stays,
  // and the words before it go; in a product's name, each word capitalized, a phrase that
  // "with", "in" or "on" begins goes whole ("Split Pea with Roasted Ham Soup" is "Split
  // Pea Soup"). A head with another word that joins is cut from its end.
  const auto joins = std::find_if(words.begin() + 1, words.end() - 1, Joins);
  const auto phrase = std::find_if(words.begin() + 1, words.end() - 1, [](const auto& w) {
    return w == "with" || w == "in" || w == "on";
  });
  const bool product = IsProductName(words);
  // Only a word that names a kind of dish is sure to be the food ("Granola with Raisins"
  // is no raisins).
  bool dish = false;
  for (std::string_view kind :
       {"soup",   "chowder",  "sauce",    "chili",    "salsa",    "broth",   "gravy",
        "stew",   "spread",   "dressing", "crackers", "cookies",  "bar",     "bars",
        "pizza",  "sandwich", "entree",   "mix",      "cereal",   "muffins", "pie",
        "cake",   "biscuits", "rolls",    "waffles",  "pancakes", "bread",   "chips",
        "wafers", "pretzels", "burger"}) {
    dish = dish || Lower(words.back()) == kind;
  }
  // A sauce after "with" is the phrase's: "Chicken Enchilada with Ancho Sauce" is the
  // enchilada.
  const bool sauce = Lower(words.back()) == "sauce" || Lower(words.back()) == "gravy";
  if (sauce && product && phrase == joins && phrase - words.begin() >= 2 &&
      phrase != words.end() - 1) {
    std::string fitted;
    for (auto w = words.begin(); w != phrase; ++w)
      fitted += (fitted.empty() ? "" : " ") + *w;
    if (fitted.size() <= kNameCapacity) return fitted;
  }
  if (dish && words.size() >= 3 &&
      (joins == words.end() - 1 || (product && phrase == joins))) {
    const std::string last = words.back();
    std::vector<std::string> front(words.begin(),
                                   phrase == words.end() - 1 ? words.end() - 1 : phrase);
    while (!front.empty()) {
      std::string fitted;
      for (const auto& word : front) fitted += word + " ";
      if (fitted.size() + last.size() <= kNameCapacity && !Hangs(front.back()))
        return fitted + last;
      front.pop_back();
    }
  }
  std::string fitted;
  while (!words.empty()) {
    while (words.size() > 1 && Hangs(words.back())) words.pop_back();
    fitted.clear();
    for (const auto& word : words) fitted += (fitted.empty() ? "" : " ") + word;
    if (fitted.size() <= kNameCapacity || words.size() == 1) break;
    words.pop_back();
  }
  return fitted.substr(0, kNameCapacity);
}

// "Babyfood, fruit, applesauce": the kind of baby food tells less than the food.
bool IsBabyfoodKind(const std::string& head, const std::string& part) {
  if (Lower(head) != "babyfood") return false;
  for (std::string_view kind : {"fruit", "vegetables", "vegetable", "meat", "cereal",
                                "dinner", "dessert", "desserts"}) {
    if (Lower(part) == kind) return true;
  }
  return false;
}

// A first part that begins many descriptions with a maker's name is a product line
// ("CAMPBELL'S Red and White"), however it goes on.
constexpr int kProductLine = 10;

}  // namespace

bool Joins(std::string_view word) {
  for (std::string_view joint :
       {"with", "w/", "without", "w/o", "and",  "&",    "or",  "of",  "from",
        "in",   "to", "for",     "-",   "--",   "made", "a",   "the", "as",
        "on",   "at", "by",      "per", "than", "no",   "not", "con"}) {
    if (word == joint) return true;
  }
  return false;
}

bool EndsACut(std::string_view word) {
  for (std::string_view cut :
       {"steak", "steaks", "roast", "roasts", "chops", "steak/roast", "roast/filet"}) {
    if (word == cut) return true;
  }
  return false;
}

bool Hangs(std::string_view word) {
  for (std::string_view measure : {"low", "high", "very", "ultra", "less", "more"}) {
    if (word == measure) return true;
  }
  return Joins(word);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = std::min(text.find(' ', start), text.size());
    if (blank > start) words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  return words;
}

std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string FirstPartOf(std::string_view description) {
  const auto raw = SplitDescription(description);
  return raw.empty() ? "" : raw[0].text;
}

std::vector<Part> PartsOf(std::string_view description,
                          const std::map<std::string, int>& firstParts) {
  std::vector<RawPart> raw = SplitDescription(description);
  if (raw.empty()) raw.push_back({"Food", false});
  // A class head gives way to the part after it, and tells little after the others
  // ("Fast foods, brownie" is Brownie, and "Brownie, fast foods" beside the baked one).
  // "USDA Commodity" says who bought the food, not what it is: it tells little, after
  // the food ("USDA Commodity, pork sausage, ..." is pork sausage).
  std::vector<RawPart> classes;
  for (std::string_view buyer : {"USDA Commodity Food", "USDA Commodity"}) {
    if (raw.size() < 2 || raw[0].remark || !raw[0].text.starts_with(buyer)) continue;
    const std::string rest = Tidy(std::string_view(raw[0].text).substr(buyer.size()));
    if (rest.empty()) {
      raw.erase(raw.begin());
    } else {
      raw[0].text = Capitalized(rest);
    }
    classes.push_back({"USDA Commodity", true});
    break;
  }
  while (raw.size() > 1 && !raw[0].remark && !raw[1].remark &&
         (IsClassHead(raw[0].text) || SaysTheHead(raw[0].text, raw[1].text))) {
    if (IsClassHead(raw[0].text)) classes.push_back({Lower(raw[0].text), true});
    raw.erase(raw.begin());
  }
  raw.insert(raw.end(), classes.rbegin(), classes.rend());
  // A maker comes after the food it makes, and only to tell foods apart:
  // "KEEBLER, Vanilla Wafers" is Vanilla Wafers, "MORNINGSTAR FARMS Grillers Vegan" is
  // Grillers Vegan, "CAMPBELL'S Red and White, Chicken Alphabet Soup" is the soup.
  bool brand = false;
  if (const size_t words = BrandWords(raw[0].text); words > 0) {
    const std::vector<std::string> all = WordsOf(raw[0].text);
    std::string maker, food;
    for (size_t w = 0; w < all.size(); ++w) {
      std::string& into = w < words ? maker : food;
      into += (into.empty() ? "" : " ") + all[w];
    }
    // "GERBER GOOD START 2" and "MARS SNACKFOOD US" are all the maker's.
    if (std::none_of(food.begin(), food.end(),
                     [](char c) { return c >= 'a' && c <= 'z'; }))
      food.clear();
    const auto line = firstParts.find(raw[0].text);
    const bool productLine = line != firstParts.end() && line->second >= kProductLine;
    if (!food.empty() && !productLine) {
      raw[0].text = food;
      raw.insert(raw.begin() + 1, RawPart{maker, false});
      brand = true;
    } else if (raw.size() > 1 && !raw[1].remark && !RuleFor(Lower(raw[1].text))) {
      std::swap(raw[0], raw[1]);
      brand = true;
    }
  }
  // A product's name too long loses the words that praise it, which then tell little:
  // "MURRAY, Old Fashioned Gingersnaps Cookies" is Gingersnaps Cookies.
  if (!raw[0].remark && raw[0].text.size() > kNameCapacity) {
    auto [rest, praise] = SplitPraise(raw[0].text);
    if (!praise.empty()) {
      raw[0].text = rest;
      raw.push_back({praise, true});
    }
  }
  // "Turkey from whole, neck": the bird is the head, "from whole" tells little.
  if (!raw[0].remark && Lower(raw[0].text).ends_with(" from whole")) {
    raw[0].text.resize(raw[0].text.size() - std::string_view(" from whole").size());
    raw.push_back({"from whole", true});
  }
  std::vector<Part> parts;
  int lastState = -1;
  for (size_t k = 0; k < raw.size(); ++k) {
    Part part;
    std::string text = Uncapitalized(raw[k].text);
    const PartRule* rule = k == 0 || raw[k].remark ? nullptr : RuleFor(Lower(text));
    part.role = k == 0 ? Role::kHead : raw[k].remark ? Role::kWeak : Role::kStrong;
    if (brand && k == 1) part.role = Role::kWeak;
    if (k == 1 && raw.size() > 2 && IsBabyfoodKind(raw[0].text, raw[1].text)) {
      part.role = Role::kWeak;
    }
    if (rule) {
      part.ruled = true;
      part.role = rule->role;
      part.usual = std::find(std::begin(kUsualParts), std::end(kUsualParts),
                             rule->part) != std::end(kUsualParts);
      text = rule->text.empty() ? rule->part : rule->text;
    }
    if (k == 0) text = Capitalized(text);
    text = ReplaceWords(text, kNameWords, true);
    // The servings question reads ", str" as ", strained".
    if (k > 0 && text.size() > 3 && text.compare(0, 3, "str") == 0)
      text = Capitalized(text);
    part.text = text;
    part.compact = rule && !rule->compact.empty()
                       ? std::string(rule->compact)
                       : ReplaceWords(text, kCompactWords, false);
    if (k > 0) part.compact = ReplaceWords(part.compact, kPartCompactWords, false);
    if (k == 0) {
      part.text = FittedHead(part.text);
      // A soup said condensed, or named for its kind ("Cream of Chicken"), is one: in
      // compact words, a product's soup may leave out the word.
      const std::vector<std::string> words = WordsOf(part.compact);
      if (words.size() >= 3 && words.back() == "Soup" && IsProductName(words))
        part.compact.resize(part.compact.size() - std::string_view(" Soup").size());
      part.compact = FittedHead(part.compact);
    }
    part.key = Lower(part.text);
    part.essential = k > 0 && part.role == Role::kStrong &&
                     (IsEssential(Lower(raw[k].text)) || IsEssential(part.key));
    if (part.role == Role::kState) lastState = static_cast<int>(parts.size());
    parts.push_back(std::move(part));
  }
  // One state: the last. "cooked, boiled" is ckd once, and "cooked" beside "braised"
  // says nothing more; an earlier state that says something else ("frozen, baked,
  // heated") is an ordinary part.
  std::vector<Part> kept;
  for (int k = 0; k < static_cast<int>(parts.size()); ++k) {
    Part& part = parts[k];
    // "Popcorn, microwave" is a kind of popcorn; "cooked, microwave" how it was cooked.
    if (part.role == Role::kState && part.key == "microwave") {
      const bool alone = std::count_if(parts.begin(), parts.end(), [](const Part& p) {
                           return p.role == Role::kState;
                         }) == 1;
      if (alone) part.role = Role::kStrong;
      if (!alone) part.text = part.key = "microwaved";
      part.compact = "micro";
    }
    if (part.role == Role::kState && k != lastState) {
      // "raw, without skin, cooked, microwave": raw before it was cooked says nothing.
      if (part.key == "ckd" || part.key == "raw" || part.key == parts[lastState].key)
        continue;
      part.role = Role::kStrong;
    }
    kept.push_back(std::move(part));
  }
  parts = std::move(kept);
  // A condensed soup is canned: "canned" tells little beside it.
  const bool condensed = std::any_of(parts.begin(), parts.end(), [](const Part& part) {
    return part.key == "condensed";
  });
  // A concentrate diluted is the juice: "frozen concentrate" tells little beside it.
  const bool diluted = std::any_of(
      parts.begin(), parts.end(), [](const Part& part) { return part.key == "diluted"; });
  for (Part& part : parts) {
    if ((condensed && part.key == "cnd") || (diluted && part.key == "frz concentrate")) {
      part.role = Role::kWeak;
      part.essential = false;
    }
  }
  // "dark meat, thigh": the part of the bird says which meat it is.
  const bool birdPart = std::any_of(parts.begin(), parts.end(), [](const Part& part) {
    for (std::string_view bird : {"brst", "thigh", "wing", "drumstick", "leg", "back"}) {
      if (part.key == bird) return true;
    }
    return false;
  });
  for (Part& part : parts) {
    if (birdPart && (part.key == "dk meat" || part.key == "lt meat"))
      part.role = Role::kWeak;
  }
  // What the food is, its first telling part ("breast", "chocolate chip"), and the
  // essential parts go before the other telling parts.
  bool firstTelling = true;
  for (int k = 0; k < static_cast<int>(parts.size()); ++k) {
    Part& part = parts[k];
    const bool first = firstTelling && part.role == Role::kStrong;
    if (part.role == Role::kStrong) firstTelling = false;
    part.priority = part.role == Role::kHead                                  ? 0
                    : part.role == Role::kState                               ? 1
                    : part.role == Role::kStrong && (first || part.essential) ? 10 + k
                    : part.role == Role::kStrong                              ? 100 + k
                                                 : 100000 + k;
  }
  return parts;
}

std::string WithNameWords(std::string_view text) {
  return ReplaceWords(text, kNameWords, true);
}

bool IsNameWord(std::string_view word) {
  return std::any_of(std::begin(kNameWords), std::end(kNameWords),
                     [&](const WordRule& rule) { return word == rule.to; });
}
