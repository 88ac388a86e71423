// The servings a food of the table offers and the one it takes unless a person chooses
// another: its household measures (WEIGHT.txt) in Seq order, then 100 g, and as the
// default the measure a person would use.
#pragma once

#include <string>
#include <vector>

#include "records/food_table.h"
#include "tools/tables/usda_measures.h"

// A food's offered servings and the default among them (an index into measures).
struct TableServings {
  std::vector<TableMeasure> measures;
  int chosen = 0;
};

// The measures that can be written as a serving text, in the order given, then
// kHundredGrams; a text that is already offered is not offered twice. The default is,
// of the servings of at most 500 g (100 g is always one): first those that are not too
// rich (above 500 kcal) unless they are a piece of the food, then
//   a piece of the food of medium size ("1 medium", "1 stalk, medium"),
//   any other piece, slice, serving, container and the like, or several ounces,
//     a piece of less than 25 g (a slice of kohlrabi, a shrimp) counting as the next,
//   any other household measure (a cup, a spoon, a can),
//   one unit of weight or volume ("1 oz", "1 fl oz", "1 lb") or a "unit",
//   100 g,
// and among equals the first offered.
TableServings ServingsOfMeasures(const std::vector<UsdaMeasure>& measures,
                                 double kcalPer100g);

// The same, with a food's own serving (a library food's) offered first and taken.
TableServings ServingsAfter(const TableMeasure& own,
                            const std::vector<UsdaMeasure>& measures);
