/*
 * Reads the food descriptions and the food groups of the Standard Reference into memory. Both
 * readers hand ForEachUsdaLine a callback that checks a line's fields, refuses a repeated key and
 * stores the entry. A callback that gives false has already filled in the error, and the reader
 * then drops what it gathered and returns nothing.
 */
#include "tools/tables/usda_descriptions.h"

#include <set>

#include "tools/tables/usda_abbrev.h"

namespace {

bool AllDigits(const std::string& text, size_t count) {
  return text.size() == count &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::optional<std::vector<UsdaDescription>> ReadFoodDescriptions(std::string_view text,
                                                                 TextError& error) {
  std::vector<UsdaDescription> foods;
  std::set<std::string> seen;
  const bool read =
      ForEachUsdaLine(text, [&](const std::vector<std::string>& fields, int line) {
        // The count comes first so that fields[0] to fields[3] can be indexed; further fields are
        // allowed.
        if (fields.size() < 4 || !AllDigits(fields[0], 5)) {
          error = {line, "a food description begins NDB_No^FdGrp_Cd^Long_Desc^Shrt_Desc"};
          return false;
        }
        // The set serves only to find repeats; the vector keeps the foods in file order.
        if (!seen.insert(fields[0]).second) {
          error = {line, "the food " + fields[0] + " is described twice"};
          return false;
        }
        // The seventh field is optional: a shorter line, or anything but "Y" there, gives false.
        foods.push_back({fields[0], fields[1], fields[2], fields[3],
                         fields.size() > 6 && fields[6] == "Y"});
        return true;
      });
  if (!read) return std::nullopt;
  return foods;
}

std::optional<FoodGroups> ReadFoodGroups(std::string_view text, TextError& error) {
  FoodGroups groups;
  const bool read =
      ForEachUsdaLine(text, [&](const std::vector<std::string>& fields, int line) {
        if (fields.size() != 2 || !AllDigits(fields[0], 4)) {
          error = {line, "a food group is FdGrp_Cd^FdGrp_Desc"};
          return false;
        }
        // emplace leaves an existing entry alone and reports it, so one call both stores and
        // detects a repeat.
        if (!groups.emplace(fields[0], fields[1]).second) {
          error = {line, "the food group " + fields[0] + " is given twice"};
          return false;
        }
        return true;
      });
  if (!read) return std::nullopt;
  return groups;
}
