// The food table: every food of the Standard Reference as a food record, as `make`
// makes it from a pick list of its NDB number, its name (TableNames), the serving of its
// first household measure and that serving's grams; a food that a shipped library holds
// is that library's very record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/food_table.h"
#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"
#include "tools/tables/usda_descriptions.h"
#include "tools/tables/usda_measures.h"

// The pick `make` is given for each food, in the descriptions' order: NDB number,
// name, serving, grams and (by the food group) origin. A library food's pick is its
// library row.
std::vector<UsdaFood> TablePicks(const std::vector<UsdaDescription>& descriptions,
                                 const FirstMeasures& measures,
                                 const std::vector<UsdaFood>& libraryFoods);

// The serving of a food and its grams: the first household measure, or 100 g.
struct TableServing {
  std::string text;
  double grams = 0;
};
TableServing ServingOfMeasure(const FirstMeasures& measures, const std::string& ndb);

// The whole table, in the descriptions' order. Nothing, with what is wrong, when a
// food has no row in the abbreviated table or no food group, a library food is not in
// the table, or two library rows of one food differ.
std::optional<std::vector<TableFood>> TableFoods(
    const std::vector<UsdaDescription>& descriptions, const FoodGroups& groups,
    const FirstMeasures& measures, const AbbrevTable& rows,
    const std::vector<UsdaFood>& libraryFoods, std::string& error);
