// The food table: every food of the Standard Reference as a food record, as `make`
// makes it from a pick list of its NDB number, its name (TableNames), its default
// serving (ServingsOfMeasures) and that serving's grams, with every serving it offers; a
// food that a shipped library holds is that library's very record, its own serving
// offered first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/food_table.h"
#include "tools/tables/chosen_names.h"
#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"
#include "tools/tables/usda_descriptions.h"
#include "tools/tables/usda_measures.h"
#include "tools/tables/usda_servings.h"

// The pick `make` is given for each food, in the descriptions' order: NDB number,
// name, serving, grams and (by the food group) origin. A library food's pick is its
// library row; a food with a chosen name (ChosenNamesFault found nothing wrong) has
// that name, and the others are named around both.
std::vector<UsdaFood> TablePicks(const std::vector<UsdaDescription>& descriptions,
                                 const FoodMeasures& measures, const AbbrevTable& rows,
                                 const std::vector<UsdaFood>& libraryFoods,
                                 const std::vector<ChosenName>& chosen);

// The servings a food of the table offers, by its measures and its calories per 100 g
// (Energ_Kcal of its row; 0 without one). A library food's own serving comes first.
TableServings ServingsOfFood(const std::string& ndb, const FoodMeasures& measures,
                             const AbbrevTable& rows, const UsdaFood* library);

// The whole table, in the descriptions' order. Nothing, with what is wrong, when a
// food has no row in the abbreviated table or no food group, a library food is not in
// the table, or two library rows of one food differ.
std::optional<std::vector<TableFood>> TableFoods(
    const std::vector<UsdaDescription>& descriptions, const FoodGroups& groups,
    const FoodMeasures& measures, const AbbrevTable& rows,
    const std::vector<UsdaFood>& libraryFoods, const std::vector<ChosenName>& chosen,
    std::string& error);
