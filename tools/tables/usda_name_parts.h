// The parts of a USDA long description as a food's name may write them: the
// description's comma-separated parts, each with what it does in a name and how it is
// written ("cooked, boiled" is one state, ckd; "Nuts, almonds" is Almonds). Used by
// TableNames (tools/tables/usda_names.h), which chooses among them.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kNameCapacity = 25;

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
  int priority = 0;    // lower is kept first
  bool usual = false;  // says the food is of the common kind ("all grades", "fresh")
  bool ruled = false;  // written by a rule: says how the food is ("lean"), not what
  // Tells the food from its neighbours in a way a name must not leave out: with or
  // without skin, lean or lean and fat, canned, frozen, dry, condensed, sweetened,
  // fortified, its fat, an organ ("giblets").
  bool essential = false;
};

// The parts of a description, the head first, then in the description's order.
// firstParts counts the foods whose descriptions begin with each first part: a maker's
// first part that begins many is a product line ("CAMPBELL'S Red and White").
std::vector<Part> PartsOf(std::string_view description,
                          const std::map<std::string, int>& firstParts);

// The first part of a description, as it stands.
std::string FirstPartOf(std::string_view description);

// The text with the servings question's abbreviations where it has the words in lower
// case ("juice" is jce), and whether a word is one of those abbreviations.
std::string WithNameWords(std::string_view text);
bool IsNameWord(std::string_view word);

// Words that join others ("with", "and", "of"), and words that cannot end a name:
// those and the ones that say how much of what follows ("low", "high").
bool Joins(std::string_view word);
bool Hangs(std::string_view word);

// Words that end a meat cut's name and say nothing beside it ("tri-tip roast").
bool EndsACut(std::string_view word);

std::string Lower(std::string_view text);
std::string Capitalized(std::string text);
bool IsLetter(char c);
std::vector<std::string> WordsOf(const std::string& text);
