// The CSV texts of the food tool. A food CSV holds whole food records, one a row, with
// saturated fat in grams per serving as a person reads it; a source CSV holds chosen USDA
// foods with the table's figures per 100 g; a pick list names the foods to choose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_record.h"
#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"

// Food CSV: the header "Name,Serving,Calories,...,Vitamin E" (catalogue names), then
// one row per food: name, serving text and the 22 values of one serving.
inline constexpr int kFoodCsvColumns = 2 + kNutrientCount;

// The foods of a food CSV in file form (saturated fat turned into percent of the fat as
// a food file holds it), each sure to encode. Nothing, with the line, for a wrong
// header or column count, a text over 25 characters, a number that does not parse or a
// value a Real48 cannot hold.
std::optional<std::vector<FoodRecord>> ReadFoodCsv(std::string_view text,
                                                   TextError& error);

// The CSV of foods in file form. Each value is the shortest text that gives back the
// same Real48, so WriteFoodCsv(ReadFoodCsv(csv)) == csv for any csv it wrote, and
// reading its output encodes to the same bytes as the foods it was given.
std::string WriteFoodCsv(const std::vector<FoodRecord>& fileForm);

// Source CSV: NDB_No, Name, Serving, Grams, Origin ("animal" or "plant"), the 26 table
// fields of kSourceFields as the table gives them (empty where it has none), Note.
inline constexpr int kSourceCsvColumns = 5 + kSourceFieldCount + 1;
std::optional<std::vector<UsdaFood>> ReadSourceCsv(std::string_view text,
                                                   TextError& error);
std::string WriteSourceCsv(const std::vector<UsdaFood>& foods);

// Pick list: NDB_No, Name, Serving, Grams and optionally Origin (by default from the
// food group, IsAnimalGroup).
std::optional<std::vector<UsdaFood>> ReadPickList(std::string_view text,
                                                  TextError& error);
