// The household measures of the Standard Reference (WEIGHT.txt: NDB_No, Seq, Amount,
// Msre_Desc, Gm_Wgt, Num_Data_Pts, Std_Dev) and the serving texts made from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tables/csv_text.h"

// So many of a measure and what they weigh: 1 "cup, chopped" of 128 g.
struct UsdaMeasure {
  int seq = 0;
  double amount = 0;
  std::string description;
  double grams = 0;
};

// The measures of every food that has one, by NDB number, each food's in Seq order.
// Nothing, with the line, for a line without the seven fields or with a Seq, Amount or
// Gm_Wgt that is not a number above 0.
using FoodMeasures = std::map<std::string, std::vector<UsdaMeasure>, std::less<>>;
std::optional<FoodMeasures> ReadMeasures(std::string_view text, TextError& error);

// The serving of a food without household measures.
inline constexpr std::string_view kHundredGrams = "100 g=100 g.";

// The measure as a serving text of at most 25 characters, written as the shipped foods
// write theirs: the amount (a fraction below 1 where the table rounded one: .5 is 1/2,
// .333 is 1/3), the measure, "=", the weight and " g." ("1/2 cup slices=78 g."). The
// measure is written with single blanks, without commas, tablespoon and teaspoon as
// tbsp and tsp. When that is too long, remarks in parentheses go first, then words from
// the end (and a word like "with" or "or" left hanging there), down to the measure's
// first word, which is cut as a last resort. Nothing when the amount and the weight
// alone leave no room for the measure (an amount of 1e29 cannot be written in 25).
std::optional<std::string> ServingText(const UsdaMeasure& measure);
