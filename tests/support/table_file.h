// Food table files for tests: the bytes of a table of the foods given, as the build
// step writes it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/food_table.h"

inline TableFood TableFoodOf(uint32_t ndb, const std::string& description,
                             const std::string& group, const FoodRecord& record) {
  TableFood food;
  food.Ndb = ndb;
  food.Record = record;
  food.Description = description;
  food.Group = group;
  return food;
}

inline std::string TableFileBytes(const std::vector<TableFood>& foods) {
  const FoodTableBytes table = EncodeFoodTable(foods);
  EXPECT_EQ(table.Fault, FoodTableFault::kNone);
  return std::string(table.Bytes.begin(), table.Bytes.end());
}
