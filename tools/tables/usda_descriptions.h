// The food descriptions of the Standard Reference (FOOD_DES.txt: NDB_No, FdGrp_Cd,
// Long_Desc, Shrt_Desc, ComName, ManufacName, Survey, ...) and its food groups
// (FD_GROUP.txt: FdGrp_Cd, FdGrp_Desc).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tables/csv_text.h"

struct UsdaDescription {
  std::string ndb;
  std::string group;  // FdGrp_Cd: "1100"
  std::string longDescription;
  std::string shortDescription;
  bool survey = false;  // Survey "Y": a food the national food survey uses
};

// The foods in the file's order. Nothing, with the line, for a line of fewer than four
// fields, an NDB number that is not five digits or a number given twice.
std::optional<std::vector<UsdaDescription>> ReadFoodDescriptions(std::string_view text,
                                                                 TextError& error);

// The food groups' descriptions by code. Nothing, with the line, for a line that is not
// a code and a description, or a code given twice.
using FoodGroups = std::map<std::string, std::string, std::less<>>;
std::optional<FoodGroups> ReadFoodGroups(std::string_view text, TextError& error);
