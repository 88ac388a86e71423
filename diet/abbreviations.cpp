/*
 * Expands shortened food words by running a fixed table of pairs over one working copy, each
 * replacement seeing the text the earlier ones left.
 */
#include "diet/abbreviations.h"

#include <array>

namespace {

struct Abbreviation {
  std::string_view shortForm;
  std::string_view insertedAfterFirst;  // written behind the short form's first character
};

constexpr std::array<Abbreviation, 10> AbbreviationTable = {{
    {"frz", "rozen"},
    {"ckd", "ooked"},
    {"cnd", "anned"},
    {"rstd", "oasted"},
    {"bkd", "aked"},
    {"jce", "uice"},
    {"brld", "roiled"},
    {", str", " strained"},
    {"crm", "ream"},
    {"dr's'g", "ressing"},
}};

constexpr size_t kExpandedCapacity = 255;

}  // namespace

std::string ExpandAbbreviations(std::string_view text) {
  std::string s(text);
  for (const Abbreviation& a : AbbreviationTable) {
    const size_t p = s.find(a.shortForm);
    if (p == std::string::npos) continue;
    // The first character stays and the rest is swapped: "ckd" keeps its c and gains "ooked", and
    // ", str" keeps its comma.
    s.replace(p + 1, a.shortForm.size() - 1, a.insertedAfterFirst);
  }
  if (s.size() > kExpandedCapacity) s.resize(kExpandedCapacity);
  return s;
}
