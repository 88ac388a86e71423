#include "core/nutrients.h"

const std::array<std::string_view, kNutrientCount + 1> NutrientNames = {
    "",          "Calories",      "Protein",     "Carbohydrates",
    "Fat",       "Saturated fat", "Cholesterol", "Dietary fiber",
    "Vitamin A", "Vitamin C",     "Thiamin",     "Riboflavin",
    "Niacin",    "Vitamin B6",    "Vitamin B12", "Folacin",
    "Sodium",    "Calcium",       "Iron",        "Potassium",
    "Zinc",      "Magnesium",     "Vitamin E"};

// "\xE6g" is the micro sign and g; "\xE0TE" is alpha and TE (code page 437).
const std::array<std::string_view, kNutrientCount + 1> NutrientUnits = {
    "",   "Kcal", "gm",    "gm",    "gm", "gm", "mg", "gm", "RE", "mg", "mg",    "mg",
    "mg", "mg",   "\xE6g", "\xE6g", "mg", "mg", "mg", "mg", "mg", "mg", "\xE0TE"};
