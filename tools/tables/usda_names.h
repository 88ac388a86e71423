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

// The names of the foods, in their order: no two alike without regard to case, blanks
// and commas, each at most 25 printable characters. The rules are in tools/README.md
// ("Names"); briefly:
//
// A name keeps the description's first part, then its cooking state (raw, or the
// method: "cooked, boiled" is ckd, "cooked, roasted" rstd), then further parts in their
// order while they fit, written in the description's order (usda_name_parts.h says how
// each part is written, and which parts tell little and are left out).
//
// Essential parts (usda_name_parts.h: with skin, lean, canned, frozen, dry, condensed,
// sweetened, fortified, an organ, its fat) are kept wherever they fit, and no name chosen
// to tell foods apart leaves one out.
//
// A name is the name of the plainest food it could be: a food whose first name fits
// another food as plain takes the parts that tell it from that one, in compact words
// ("l&f", "ch", "brsd") only where they are needed, then without a blank after a comma,
// then without the part that says what kind of food it is. A food that no name fits
// alone takes a name no food has of its most telling parts, and only then a number
// (" #2", " #3") in the order given.
std::vector<std::string> TableNames(const std::vector<NameRequest>& foods);

// What tells one name from another: its letters and signs without regard to case,
// blanks and commas ("Chicken thigh, rstd" is "Chicken, thigh, rstd").
std::string NameKey(const std::string& name);
