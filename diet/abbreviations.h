// The abbreviations of food names written out for the servings question: "Peas, frz,
// ckd" asks about "Peas, frozen, cooked".
#pragma once

#include <string>
#include <string_view>

// Applies the ten pairs in their order; each replaces only its first occurrence, matched
// with case anywhere in the text (also inside a longer word). Cut to 255 characters.
std::string ExpandAbbreviations(std::string_view text);
