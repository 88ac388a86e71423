// Names chosen by hand for foods of the table whose descriptions the naming rules
// (TableNames) cannot fit into 25 characters without losing what tells them apart:
// "Beef, rib eye, l&f, ch, raw". A text file, one food a line: its NDB number, a tab,
// its name; blank lines and lines that begin with "#" are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"
#include "tools/tables/usda_descriptions.h"

struct ChosenName {
  int line = 0;  // in its file
  std::string ndb;
  std::string name;
};

// The names of one file. Nothing, with the line, for a line without its tab, a number
// that is not five digits, or a name that is empty, longer than 25 characters, holds a
// byte that is not a printable ASCII character, has blanks at either end, or has a comma
// without a blank after it (the table's one style).
std::optional<std::vector<ChosenName>> ReadChosenNames(std::string_view text,
                                                       TextError& error);

// What is wrong with a chosen name beside the table: its food is not described, is a
// library food (which keeps its library's name) or was named before, its name is
// another chosen or library name without regard to case, blanks and commas, or it holds
// ", str" (which the servings question reads as "strained") for a food that is not
// strained. The index
// of the name at fault and why, or nothing.
struct ChosenNameFault {
  size_t index = 0;
  std::string message;
};
std::optional<ChosenNameFault> ChosenNamesFault(
    const std::vector<ChosenName>& chosen,
    const std::vector<UsdaDescription>& descriptions,
    const std::vector<UsdaFood>& libraryFoods);
