// Whether the Standard Reference files a food table is made of are whole and agree. A
// file cut short, an empty one or files that disagree would otherwise make a table of
// fewer foods, or servings of 100 g, without a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/tables/csv_text.h"

// The four files' texts, each under its name in the table's folder.
struct UsdaSources {
  std::string_view descriptions;  // FOOD_DES.txt
  std::string_view groups;        // FD_GROUP.txt
  std::string_view measures;      // WEIGHT.txt
  std::string_view abbrev;        // ABBREV.txt
};

// What is wrong, in which of the files ("FOOD_DES.txt") and at which line.
struct SourceFault {
  std::string file;
  TextError error;
};

// A file that holds no line, or whose last line has no line end (the file was cut
// short), the first such file in the order above.
std::optional<SourceFault> UnwholeSource(const UsdaSources& sources);

// Where the files disagree: a food of a food group that FD_GROUP.txt lacks; a row of
// ABBREV.txt that does not begin with its number between tildes, that is not a food of
// FOOD_DES.txt, or a food's second row there; a food of
// FOOD_DES.txt without its row in ABBREV.txt; a measure in WEIGHT.txt of a food that
// FOOD_DES.txt does not describe, or a food's Seq given twice. The files are taken to
// have passed their readers (ReadFoodDescriptions, ReadFoodGroups, ReadMeasures).
std::optional<SourceFault> SourcesDisagreement(const UsdaSources& sources);
