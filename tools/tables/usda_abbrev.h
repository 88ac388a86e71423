// The USDA Standard Reference abbreviated table (ABBREV.txt: one food a line, fields
// separated by "^", texts between "~", figures per 100 g) and how its figures become the
// 22 values of one serving of a food.
#pragma once

#include <array>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_record.h"
#include "tools/tables/csv_text.h"

inline constexpr int kAbbrevColumnCount = 53;

// The table's fields we keep, in the order of the source files, with their column in
// the table (1-based, as the table's documentation counts).
struct AbbrevField {
  std::string_view name;
  int column;
};
inline constexpr int kSourceFieldCount = 29;
inline constexpr std::array<AbbrevField, kSourceFieldCount> kSourceFields = {{
    {"Energ_Kcal", 4},
    {"Protein", 5},
    {"Carbohydrt", 8},
    {"Lipid_Tot", 6},
    {"FA_Sat", 45},
    {"Cholestrl", 48},
    {"Fiber_TD", 9},
    {"Retinol", 35},
    {"Beta_Carot", 37},
    {"Alpha_Carot", 36},
    {"Beta_Crypt", 38},
    {"Vit_A_IU", 33},
    {"Vit_C", 21},
    {"Thiamin", 22},
    {"Riboflavin", 23},
    {"Niacin", 24},
    {"Vit_B6", 26},
    {"Vit_B12", 32},
    {"Folate_Tot", 27},
    {"Sodium", 16},
    {"Calcium", 11},
    {"Iron", 12},
    {"Potassium", 15},
    {"Zinc", 17},
    {"Magnesium", 13},
    {"Vit_E", 41},
    // Today's units: vitamin A in µg RAE, folate in µg DFE, and folic acid (µg), which
    // with Retinol are the parts of vitamin A and folate that upper limits concern.
    {"Vit_A_RAE", 34},
    {"Folate_DFE", 30},
    {"Folic_Acid", 28},
}};

// The fields of one line of a file of the Standard Reference (fields separated by "^",
// texts between "~"), tildes and the line end taken off.
std::vector<std::string> SplitUsdaLine(std::string_view line);

// Calls `row` with the fields of each line of a text and the line's number, empty lines
// skipped; stops and gives false as soon as `row` does.
bool ForEachUsdaLine(
    std::string_view text,
    const std::function<bool(const std::vector<std::string>&, int)>& row);

// The fields of one line of the table, or nothing when the line does not have 53.
std::optional<std::vector<std::string>> SplitAbbrevLine(std::string_view line);

// What is wrong with a figure of the table (field name for the message), or nothing: a
// figure is empty (the table has no value) or a finite number of at least 0. The table
// and the source CSVs made from it hold to this alike.
std::optional<std::string> FigureFault(std::string_view name, std::string_view figure);

// Foods of the table by their NDB number ("01001"), each its 53 fields.
using AbbrevTable = std::map<std::string, std::vector<std::string>, std::less<>>;
using NdbSet = std::set<std::string, std::less<>>;

// The rows of the wanted NDB numbers, read from the table a line at a time: a line is
// split and its figures checked only when it is wanted, and reading stops when every
// wanted row is found. A wanted number the table lacks is simply not in the result.
// Nothing, with the line, when a wanted row does not have 53 fields or a figure is not
// a number. The caller checks the stream for read errors.
std::optional<AbbrevTable> ReadAbbrevRows(std::istream& table, const NdbSet& wanted,
                                          TextError& error);

// One food chosen from the table: what the system will call it and one serving, and the
// table's figures per 100 g as text (empty where the table has no value).
struct UsdaFood {
  int line = 0;  // where it stands in its source file
  std::string ndb;
  std::string name;
  std::string serving;
  double grams = 0;  // weight of one serving
  bool animal = false;
  std::array<std::string, kSourceFieldCount> per100g{};
  std::string note;
};

// Foods of animal origin for a pick list, which names no food group: the group the NDB
// number stands for (IsAnimalFood of GroupOfNumber, the same origin as the food's own
// group for every food of release 26); numbers of mixed groups (42xxx, 43xxx) need the
// Origin column. These take their vitamin A from IU at 3.33 IU per RE, plant foods at 10.
bool IsAnimalGroup(std::string_view ndb);

// The chosen food with its figures from the table's row, and a note: the table's short
// description, then EmptyFieldNote when it says anything.
UsdaFood FromAbbrevRow(UsdaFood pick, const std::vector<std::string>& row);

// What the food's note should say of the table's empty fields ("" when none matter).
std::string EmptyFieldNote(const UsdaFood& food);

// Vitamin A in retinol equivalents per 100 g: Retinol + Beta_Carot / 6 +
// (Alpha_Carot + Beta_Crypt) / 12; when the three carotenoids are all empty,
// Vit_A_IU / 3.33 (animal) or / 10 (plant); empty fields count as 0.
double RetinolEquivalents(const UsdaFood& food);
// True when RetinolEquivalents takes the IU figure.
bool VitaminAFromIu(const UsdaFood& food);

// One serving of the food in working form (saturated fat in grams): each figure per
// 100 g times grams / 100; with its figures in today's units (TodayOfUsdaFood).
FoodRecord ServingOf(const UsdaFood& food);

// One serving's figures in today's units: Vit_A_RAE, Folate_DFE, Vit_E, Retinol and
// Folic_Acid times grams / 100; a figure the table lacks is an estimate, the serving's
// 1989 figure (retinol equivalents for vitamin A and retinol, Folate_Tot for folate and
// folic acid, Vit_E or 0 for vitamin E).
TodayFigures TodayOfUsdaFood(const UsdaFood& food, const NutrientRow& serving1989);

// The food as a food file holds it (`make` and `build` write it): one serving, in file
// form.
FoodRecord FoodFileRecord(const UsdaFood& food);
