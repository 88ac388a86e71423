// The words people type for foods the USDA table words otherwise: "ketchup" for its
// "catsup", "hot dog" for "frankfurter", British words for American ones. Plain data,
// read by the search (food_index).
#pragma once

#include <span>
#include <string_view>

// Typed: the words a person types, singular, lower case. Table: the table's words for
// the same food; a food that has them all is found as if they had been typed.
struct FoodSynonym {
  std::string_view Typed;
  std::string_view Table;
};

std::span<const FoodSynonym> FoodSynonyms();
