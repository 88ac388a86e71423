#include "records/food_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/real48.h"

namespace {

// Nutrient j holds the value j, a small whole number that Real48 stores exactly, so decoded foods
// can be compared with ==.
FoodRecord Food(const std::string& name, double calories) {
  FoodRecord f;
  f.Name = name;
  f.Serving = "1 cup";
  for (int j = 1; j <= kNutrientCount; ++j) f.Nutrient[j] = j;
  f.Nutrient[kCalories] = calories;
  return f;
}

std::vector<FoodRecord> Foods(int n) {
  std::vector<FoodRecord> foods;
  for (int k = 1; k <= n; ++k) foods.push_back(Food("Food " + std::to_string(k), k));
  return foods;
}

TEST(FoodFile, BytesRoundTripInOrder) {
  const std::vector<FoodRecord> foods = Foods(3);
  const FoodFileBytes file = EncodeFoodFile(foods);
  ASSERT_EQ(file.Unstorable, 0);
  ASSERT_EQ(file.Bytes.size(), 3u * kFoodRecordSize);
  const FoodFileContents back = DecodeFoodFile(file.Bytes, 150);
  EXPECT_TRUE(back.Whole);
  EXPECT_EQ(back.LeftOut, 0);
  EXPECT_EQ(back.Foods, foods);
}

struct CapacityCase {
  int foods, capacity, taken, leftOut;
};

TEST(FoodFile, TakesAtMostTheCapacityAndCountsTheRest) {
  const CapacityCase cases[] = {
      {0, 50, 0, 0}, {50, 50, 50, 0}, {51, 50, 50, 1}, {151, 150, 150, 1}, {3, 0, 0, 3}};
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.foods) + " foods, capacity " +
                 std::to_string(c.capacity));
    const FoodFileContents got =
        DecodeFoodFile(EncodeFoodFile(Foods(c.foods)).Bytes, c.capacity);
    EXPECT_TRUE(got.Whole);
    ASSERT_EQ(static_cast<int>(got.Foods.size()), c.taken);
    EXPECT_EQ(got.LeftOut, c.leftOut);
    if (c.taken > 0) {
      EXPECT_EQ(got.Foods.back().Name.str(), "Food " + std::to_string(c.taken));
    }
  }
}

// A damaged file keeps the whole records before its last bytes, and says how many bytes
// were not a whole food.
TEST(FoodFile, APartRecordAtTheEndKeepsTheWholeRecordsBeforeIt) {
  const std::vector<uint8_t> whole = EncodeFoodFile(Foods(3)).Bytes;
  const struct {
    size_t size;
    size_t foods;
    long partBytes;
  } cases[] = {{whole.size() - 1, 2, kFoodRecordSize - 1},
               {whole.size() - 100, 2, kFoodRecordSize - 100},
               {kFoodRecordSize + 1, 1, 1},
               {100, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const FoodFileContents got =
        DecodeFoodFile(std::span<const uint8_t>(whole.data(), c.size), 150);
    EXPECT_FALSE(got.Whole);
    EXPECT_EQ(got.PartBytes, c.partBytes);
    ASSERT_EQ(got.Foods.size(), c.foods);
    if (c.foods > 0) {
      EXPECT_EQ(got.Foods.back().Name.str(), "Food " + std::to_string(c.foods));
    }
  }
}

TEST(FoodFile, AnUnstorableValueNamesItsFoodAndGivesNoBytes) {
  std::vector<FoodRecord> foods = Foods(3);
  // Index 1 is the second food, and Unstorable counts from 1, so the expected answer is 2; 0 means
  // that every food fits.
  foods[1].Nutrient[kSodium] = 1e39;
  const FoodFileBytes file = EncodeFoodFile(foods);
  EXPECT_EQ(file.Unstorable, 2);
  EXPECT_TRUE(file.Bytes.empty());
}

TEST(FoodFile, StorableRecordsClampHugeValuesAndZeroNonNumbers) {
  FoodRecord f = Food("Huge", 1e39);
  f.Nutrient[kFat] = -1e300;
  f.Nutrient[kSodium] = std::numeric_limits<double>::quiet_NaN();
  const FoodRecord stored = StorableFoodRecord(f);
  EXPECT_EQ(stored.Nutrient[kCalories], kReal48Max);
  EXPECT_EQ(stored.Nutrient[kFat], -kReal48Max);
  EXPECT_EQ(stored.Nutrient[kSodium], 0);
  EXPECT_EQ(EncodeFoodFile(std::vector<FoodRecord>{stored}).Unstorable, 0);
}

}  // namespace
