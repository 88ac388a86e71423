#include "tools/tables/usda_names.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace {

constexpr size_t kNameCapacity = 25;

// What a part of a description does in a name.
enum class Role {
  kHead,    // the first part, always written
  kState,   // raw, or how it is cooked: written right after the head when it fits
  kStrong,  // written in the order of the description while it fits
  kWeak,    // written only to tell foods apart
};

struct Part {
  std::string text;     // as a name writes it
  std::string compact;  // shorter, for a name that needs more parts than fit
  std::string key;      // the part's identity: lower-case text
  Role role = Role::kStrong;
  int priority = 0;  // lower is kept first
};

// A whole part of a description and what a name makes of it.
struct PartRule {
  std::string_view part;  // lower case
  std::string_view text;  // "" writes the part as it is, in lower case
  Role role;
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
    {"braised", "", Role::kState},
    {"fried", "", Role::kState},
    {"pan-fried", "", Role::kState},
    {"grilled", "", Role::kState},
    {"stewed", "", Role::kState},
    {"steamed", "", Role::kState},
    {"microwaved", "", Role::kState},
    {"pan-browned", "", Role::kState},
    {"pan-broiled", "", Role::kState},
    {"pan-broil", "pan-broiled", Role::kState},
    {"stir-fried", "", Role::kState},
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
    // Parts written shorter or plainer.
    {"strained", "str", Role::kStrong},
    {"with salt", "salted", Role::kStrong},
    {"with salt added", "salted", Role::kStrong},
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
    {"separable fat", "fat only", Role::kStrong},
    {"meat and skin", "with skin", Role::kStrong},
    {"light syrup pack", "light syrup", Role::kStrong},
    {"heavy syrup pack", "heavy syrup", Role::kStrong},
    {"extra light syrup pack", "extra light syrup", Role::kStrong},
    {"extra heavy syrup pack", "extra heavy syrup", Role::kStrong},
    {"diluted with 3 volume water", "diluted", Role::kStrong},
    {"with added sugar", "sugared", Role::kStrong},
    {"cooked in skin", "in skin", Role::kStrong},
    {"cooked without skin", "without skin", Role::kStrong},
    {"mature cooked", "mature seeds", Role::kStrong},
    // Parts that tell little, most of them the table's defaults.
    {"without salt", "no salt", Role::kWeak},
    {"without salt added", "no salt", Role::kWeak},
    {"no salt added", "no salt", Role::kWeak},
    {"drained", "", Role::kWeak},
    {"drained solids", "drained", Role::kWeak},
    {"solids and liquids", "with liquid", Role::kWeak},
    {"all grades", "", Role::kWeak},
    {"all classes", "", Role::kWeak},
    {"all commercial varieties", "", Role::kWeak},
    {"all varieties", "", Role::kWeak},
    {"all types", "", Role::kWeak},
    {"all areas", "", Role::kWeak},
    {"year round average", "", Role::kWeak},
    {"broilers or fryers", "", Role::kWeak},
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
    {"boneless", "", Role::kWeak},
    {"bone-in", "", Role::kWeak},
    {"separable lean and fat", "lean and fat", Role::kWeak},
    {"meat only", "no skin", Role::kWeak},
    {"prepared", "", Role::kWeak},
    {"trimmed to 0\" fat", "0\" fat", Role::kWeak},
    {"trimmed to 1/8\" fat", "1/8\" fat", Role::kWeak},
    {"trimmed to 1/4\" fat", "1/4\" fat", Role::kWeak},
    {"choice", "", Role::kWeak},
    {"select", "", Role::kWeak},
    {"prime", "", Role::kWeak},
    {"with added vitamin a and vitamin d", "vitamins A and D", Role::kWeak},
    {"without added vitamin a and vitamin d", "no vitamins A and D", Role::kWeak},
    {"without added vitamin a", "no vitamin A", Role::kWeak},
    {"without added vitamin d", "no vitamin D", Role::kWeak},
    {"with added vitamin a", "vitamin A", Role::kWeak},
    {"fortified with vitamin d", "vitamin D", Role::kWeak},
    {"vitamin d fortified", "vitamin D", Role::kWeak},
    {"with added vitamin d", "vitamin D", Role::kWeak},
    {"with added ascorbic acid", "vitamin C", Role::kWeak},
    {"without added ascorbic acid", "no vitamin C", Role::kWeak},
    {"single brand", "", Role::kWeak},
    {"salad or cooking", "", Role::kWeak},
    {"canned or bottled", "", Role::kWeak},
    {"nfs", "NFS", Role::kWeak},
};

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
    {"concentrate", "conc"},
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

// Capitals kept: initials and acronyms.
constexpr std::string_view kAcronyms[] = {"USDA", "NFS",    "BBQ",  "DHA", "ARA", "KFC",
                                          "USA",  "US",     "TLC",  "PBM", "BLT", "NLEA",
                                          "M&M",  "T.G.I.", "E.L.", "VPP", "AA",  "AR",
                                          "PM",   "II",     "EAS",  "H2H", "AMP", "V8"};

// Words that cannot end a name.
bool Hangs(const std::string& word) {
  for (std::string_view joint :
       {"with", "w/", "without", "w/o",  "and", "&",   "or", "of", "from", "in", "to",
        "for",  "-",  "--",      "made", "a",   "the", "as", "on", "at",   "by", "per"}) {
    if (word == joint) return true;
  }
  return false;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool InWord(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '\''; }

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

std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

// The description's comma-separated parts, commas inside parentheses kept, and what
// stands in parentheses as parts of its own after the part it was in.
struct RawPart {
  std::string text;
  bool remark;
};
std::vector<RawPart> SplitDescription(std::string_view description) {
  std::vector<RawPart> parts;
  std::string outside, inside;
  int depth = 0;
  const auto endPart = [&] {
    const std::string text = Tidy(outside);
    if (!text.empty()) parts.push_back({text, false});
    for (std::string_view remark = inside; !remark.empty();) {
      const size_t bar = remark.find('\x01');
      const std::string piece = Tidy(remark.substr(0, bar));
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
    if (c == ',' && depth == 0) {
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

bool NamesAClass(const std::string& head, const std::string& next) {
  const std::string lower = Lower(head);
  for (std::string_view c : kClassHeads) {
    if (lower == c) return true;
  }
  // "Salad dressing, italian dressing", "Nuts, cashew nuts"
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

// The head alone must fit: words from the end, and a word left hanging, then a cut.
std::string FittedHead(const std::string& text) {
  if (text.size() <= kNameCapacity) return text;
  std::vector<std::string> words = WordsOf(text);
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

// The first part of a description, as it stands.
std::string FirstPartOf(std::string_view description) {
  const auto raw = SplitDescription(description);
  return raw.empty() ? "" : raw[0].text;
}

std::vector<Part> PartsOf(std::string_view description,
                          const std::map<std::string, int>& firstParts) {
  std::vector<RawPart> raw = SplitDescription(description);
  if (raw.empty()) raw.push_back({"Food", false});
  // A class head gives way to the part after it.
  while (raw.size() > 1 && !raw[0].remark && !raw[1].remark &&
         NamesAClass(raw[0].text, raw[1].text)) {
    raw.erase(raw.begin());
  }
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
      part.role = rule->role;
      text = rule->text.empty() ? rule->part : rule->text;
    }
    if (k == 0) text = Capitalized(text);
    text = ReplaceWords(text, kNameWords, true);
    // The servings question reads ", str" as ", strained".
    if (k > 0 && text.size() > 3 && text.compare(0, 3, "str") == 0)
      text = Capitalized(text);
    part.text = text;
    part.compact = ReplaceWords(text, kCompactWords, false);
    if (k == 0) {
      part.text = FittedHead(part.text);
      part.compact = FittedHead(part.compact);
    }
    part.key = Lower(part.text);
    if (part.role == Role::kState) lastState = static_cast<int>(parts.size());
    parts.push_back(std::move(part));
  }
  // One state: the last. "cooked, boiled" is ckd once; an earlier state that says
  // something else ("frozen, baked, heated") is an ordinary part.
  for (int k = 0; k < static_cast<int>(parts.size()); ++k) {
    Part& part = parts[k];
    if (part.role != Role::kState || k == lastState) continue;
    part.role = part.key == "ckd" || part.key == parts[lastState].key ? Role::kWeak
                                                                      : Role::kStrong;
  }
  for (int k = 0; k < static_cast<int>(parts.size()); ++k) {
    Part& part = parts[k];
    part.priority = part.role == Role::kHead     ? 0
                    : part.role == Role::kState  ? 1
                    : part.role == Role::kStrong ? 10 + k
                                                 : 1000 + k;
  }
  return parts;
}

// A food as it is being named: the parts it must keep (in the order they were found
// to tell it apart) and whether its words may be shortened further.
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
  for (const WordRule& rule : kNameWords) {
    if (word == rule.to) return "";  // "Frz broccoli" would not be written out
  }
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
  return ReplaceWords(text, kNameWords, true);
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
