// Names of at most 25 characters for the foods of the Standard Reference, made from
// their long descriptions (FOOD_DES.txt Long_Desc) in the style of the shipped names:
// "Cabbage, raw", "Peas, frz, ckd", "Italian dr's'g".
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One food to name. A food with a fixed name (a shipped library's) keeps it; the others
// are named around it.
struct NameRequest {
  std::string ndb;
  std::string description;
  std::string fixed;
};

// The names of the foods, in their order: no two alike without regard to case, each at
// most 25 printable characters.
//
// A description is read as its comma-separated parts, most general first ("Beans,
// kidney, red, mature seeds, cooked, boiled, without salt"). A name keeps the first part,
// then the cooking state (raw, or the method: "cooked, boiled" is ckd, "cooked, roasted"
// rstd), then further parts in their order while they fit, written in their order.
// Parts that tell little (drained, without salt, all grades, remarks in parentheses) are
// left out, and a first part that only names a class ("Fish", "Nuts", "Candies",
// "Carbonated beverage") gives way to the next. The servings question's abbreviations
// are used (ckd, cnd, rstd, bkd, jce, brld, frz, crm, dr's'g, ", str" for strained),
// except in a name's first word, which it would not write out, and brst, lt and dk as
// the shipped names have them; words in capitals become capitalized words.
//
// Foods that would share a name are told apart by the parts that differ among them,
// taken before the parts they share, shortened further if need be (chocolate is choc,
// with is w/, and so on), and as a last resort numbered (" #2", " #3") in the order
// given.
std::vector<std::string> TableNames(const std::vector<NameRequest>& foods);
