#include "records/today_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/real48.h"

namespace {

FoodRecord Food(const std::string& name, double re) {
  FoodRecord f;
  f.Name = name;
  f.Serving = "1 cup=30 g.";
  for (int j = 1; j <= kNutrientCount; ++j) f.Nutrient[j] = j;
  f.Nutrient[kVitaminA] = re;
  return f;
}

TEST(TodayFile, IsNamedBesideItsFoodFile) {
  EXPECT_EQ(TodayFileName("sample.flb"), "sample.flx");
  EXPECT_EQ(TodayFileName("FRUITS.LIB"), "FRUITS.LIx");
  EXPECT_EQ(TodayFileName("mine.f"), "mine.fx");
  EXPECT_EQ(TodayFileName("x.flx"), "");  // it would be the food file itself
  EXPECT_EQ(TodayFileName(".flb"), "");
}

// Each food gets the figures of the entry with its very bytes; a food changed since the
// file was written, or that the file lacks, keeps none.
TEST(TodayFile, GivesTheFiguresOfTheVeryRecordsItHolds) {
  std::vector<FoodRecord> written = {Food("Spinach", 281.4), Food("Carrots", 500),
                                     Food("Typed", 10)};
  written[0].Today = {true, {140.75, 58, 0.625, 0, 0}, 0};
  written[1].Today = {true, {250, 19, 0.5, 0, 0}, 0b00110};
  // written[2] has none known: not in the file.
  const std::vector<uint8_t> bytes = EncodeTodayFile(written);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.size(), 12 + 2 * (kFoodRecordSize + 6 * kTodayFigureCount + 1));

  std::vector<FoodRecord> read = {Food("Carrots", 500), Food("Spinach", 281.4),
                                  Food("Spinach", 300), Food("Typed", 10)};
  ApplyTodayFile(bytes, read);
  EXPECT_EQ(read[0].Today, written[1].Today);
  EXPECT_EQ(read[1].Today, written[0].Today);
  EXPECT_FALSE(read[2].Today.Known);  // its vitamin A was changed
  EXPECT_FALSE(read[3].Today.Known);
}

TEST(TodayFile, BytesThatAreNotSuchAFileGiveNothing) {
  std::vector<FoodRecord> written = {Food("Spinach", 281.4)};
  written[0].Today = {true, {140.75, 58, 0.625, 0, 0}, 0};
  const std::vector<uint8_t> good = EncodeTodayFile(written);
  for (const std::vector<uint8_t>& bad :
       {std::vector<uint8_t>{}, std::vector<uint8_t>(good.begin(), good.end() - 1),
        std::vector<uint8_t>(300, 'x')}) {
    std::vector<FoodRecord> read = {Food("Spinach", 281.4)};
    ApplyTodayFile(bad, read);
    EXPECT_FALSE(read[0].Today.Known);
  }
}

}  // namespace
