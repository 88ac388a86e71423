#include "search/food_table_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/table_file.h"

namespace {

FoodRecord Record(const std::string& name, double calories) {
  FoodRecord record;
  record.Name = name;
  record.Serving = "1 cup=135 g.";
  record.Nutrient[kCalories] = calories;
  return record;
}

// The numbers are not in ascending order, so comparing whole vectors also shows that a load keeps
// the order of the file.
std::vector<TableFood> TwoFoods() {
  return {TableFoodOf(11241, "Kohlrabi, raw", "Vegetables and Vegetable Products",
                      Record("Kohlrabi, raw", 36.5)),
          TableFoodOf(9040, "Bananas, raw", "Fruits and Fruit Juices",
                      Record("Banana, raw", 105))};
}

class FoodTableLoadTest : public testing::Test {
 protected:
  std::string InData() const { return dir.DataPath() + "/" + kFoodTableFileName; }
  ScratchDirectory dir;
};

TEST_F(FoodTableLoadTest, ReadsTheTableFromTheDataDirectoryAndIndexesIt) {
  ScratchDirectory::WriteFile(InData(), TableFileBytes(TwoFoods()));
  const FoodTableLoad load = LoadFoodTable();
  ASSERT_TRUE(load.Index) << load.Problem;
  EXPECT_EQ(load.Problem, "");
  EXPECT_EQ(load.Index->Foods, TwoFoods());
  const std::vector<int> found = SearchFoods(*load.Index, "kohl").Foods;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(load.Index->Foods[found[0]].Record.Nutrient[kCalories], 36.5);
}

TEST_F(FoodTableLoadTest, ACopyInTheCurrentDirectoryComesFirst) {
  ScratchDirectory::WriteFile(InData(), TableFileBytes(TwoFoods()));
  // A bare name lands in the scratch current directory. This copy holds one food against two in
  // the data directory, so the count tells which was read.
  ScratchDirectory::WriteFile(kFoodTableFileName, TableFileBytes({TwoFoods()[1]}));
  const FoodTableLoad load = LoadFoodTable();
  ASSERT_TRUE(load.Index);
  EXPECT_EQ(load.Index->Foods.size(), 1u);
}

TEST_F(FoodTableLoadTest, AMissingOrDamagedFileIsAProblemNeverAnError) {
  const std::string good = TableFileBytes(TwoFoods());
  struct Case {
    const char* what;
    std::string bytes;  // "" with file false: no file at all
    bool file;
    std::string problem;
  };
  const Case cases[] = {
      {"no file", "", false, "usdasr26.tbl, the food table, was not found."},
      {"empty", "", true, "usdasr26.tbl is not a food table."},
      {"another file", std::string(300, 'x'), true, "usdasr26.tbl is not a food table."},
      {"cut short", good.substr(0, good.size() - 1), true,
       "usdasr26.tbl is damaged: it ends inside a food."},
      {"cut in a record", good.substr(0, 40), true,
       "usdasr26.tbl is damaged: it ends inside a food."},
      {"a byte more", good + "x", true,
       "usdasr26.tbl is damaged: bytes follow its last food."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(InData());
    if (c.file) ScratchDirectory::WriteFile(InData(), c.bytes);
    const FoodTableLoad load = LoadFoodTable();
    EXPECT_FALSE(load.Index);
    EXPECT_EQ(load.Problem, c.problem);
  }
  // A file far larger than a table is refused before it is read: a whole table with
  // (sparse) bytes after it, past 64 MB, is not one.
  std::filesystem::remove(InData());
  ScratchDirectory::WriteFile(InData(), good);
  std::filesystem::resize_file(InData(), (64u << 20) + 1);
  EXPECT_EQ(LoadFoodTable().Problem, "usdasr26.tbl is not a food table.");
  std::filesystem::resize_file(InData(), 64u << 20);
  EXPECT_EQ(LoadFoodTable().Problem,
            "usdasr26.tbl is damaged: bytes follow its last food.");
  std::filesystem::remove(InData());
  std::filesystem::create_directory(InData());
  EXPECT_EQ(LoadFoodTable().Problem, "usdasr26.tbl, the food table, cannot be read.");
}

}  // namespace
