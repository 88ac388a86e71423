#include "records/food_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/real48.h"

namespace {

TableFood Food(uint32_t ndb, uint8_t flags, const std::string& name,
               const std::string& description, const std::string& group, double first) {
  TableFood food;
  food.Ndb = ndb;
  food.Flags = flags;
  food.Record.Name.Assign(name);
  food.Record.Serving.Assign("1 cup=245 g.");
  // Values a Real48 holds exactly, so that the round trip compares them with ==.
  for (int j = 1; j <= kNutrientCount; ++j) {
    food.Record.Nutrient[j] = RoundToReal48(first / j);
  }
  food.Description = description;
  food.Group = group;
  return food;
}

std::vector<TableFood> ThreeFoods() {
  std::vector<TableFood> foods = {
      Food(1001, kCommonlyEatenFood, "Butter, salted", "Butter, salted",
           "Dairy and Egg Products", 717),
      // The longest texts a length byte counts, and none at all; every flag.
      Food(99999, 0, "Kohlrabi, raw", std::string(255, 'k'), std::string(255, 'g'), 27),
      Food(0, 0xFF, "", "", "", 0),
  };
  // Measures: a serving text of 25 characters, the record's the second; as many as a
  // food may have; none (the third).
  foods[0].Measures = {
      {"1 pat=5 g.", 5}, {"1 cup=245 g.", 245}, {std::string(25, 's'), 0.1}};
  foods[0].Measure = 1;
  for (int k = 0; k < kTableMeasureCapacity; ++k)
    foods[1].Measures.push_back({std::to_string(k) + " cup=245 g.", 245.0 + k});
  foods[1].Measure = kTableMeasureCapacity - 1;
  foods[1].Record.Serving = foods[1].Measures.back().Serving;
  return foods;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(FoodTable, LaysOutHeaderNumberFlagsRecordTextsAndMeasures) {
  TableFood butter = ThreeFoods()[0];
  butter.Measures = {{"1 pat=5 g.", 5}, {"1 cup=245 g.", 245}};
  const FoodTableBytes out = EncodeFoodTable({butter});
  ASSERT_EQ(out.Fault, FoodTableFault::kNone);

  std::vector<uint8_t> expected = Bytes("MTFTBL03");
  expected.insert(expected.end(), {1, 0, 0, 0});        // one food
  expected.insert(expected.end(), {0xE9, 0x03, 0, 0});  // NDB 1001
  expected.push_back(kCommonlyEatenFood);
  const auto record = EncodeFoodRecord(butter.Record);
  ASSERT_TRUE(record);
  expected.insert(expected.end(), record->begin(), record->end());
  expected.push_back(14);
  for (uint8_t c : Bytes("Butter, salted")) expected.push_back(c);
  expected.push_back(22);
  for (uint8_t c : Bytes("Dairy and Egg Products")) expected.push_back(c);
  expected.insert(expected.end(), {2, 1});  // two measures, the record of the second
  expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0x14, 0x40});  // 5.0
  expected.push_back(10);
  for (uint8_t c : Bytes("1 pat=5 g.")) expected.push_back(c);
  expected.insert(expected.end(), {0, 0, 0, 0, 0, 0xA0, 0x6E, 0x40});  // 245.0
  expected.push_back(12);
  for (uint8_t c : Bytes("1 cup=245 g.")) expected.push_back(c);
  // Then today's figures: the block's name, five Real48 and the estimates' byte.
  for (uint8_t c : Bytes("MTTODAY1")) expected.push_back(c);
  expected.insert(expected.end(), 6 * kTodayFigureCount, 0);
  expected.push_back(0x80);  // none known
  EXPECT_EQ(out.Bytes, expected);
  EXPECT_EQ(out.Bytes.size(), kFoodTableHeaderSize + 4 + 1 + kFoodRecordSize + 1 + 14 +
                                  1 + 22 + 2 + (8 + 1 + 10) + (8 + 1 + 12) + 8 +
                                  6 * kTodayFigureCount + 1);
}

TEST(FoodTable, ReadsBackWhatItWrites) {
  for (const auto& foods : {std::vector<TableFood>{}, ThreeFoods()}) {
    const FoodTableBytes out = EncodeFoodTable(foods);
    ASSERT_EQ(out.Fault, FoodTableFault::kNone);
    const FoodTableRead read = DecodeFoodTable(out.Bytes);
    EXPECT_EQ(read.Fault, FoodTableFault::kNone);
    EXPECT_EQ(read.Foods, foods);
    // Written again, the foods read give the same bytes.
    EXPECT_EQ(EncodeFoodTable(read.Foods).Bytes, out.Bytes);
  }
}

// Cut anywhere, the table reads as not a table (inside the header) or truncated, and
// keeps exactly the foods that ended before the cut.
TEST(FoodTable, ACutFileKeepsTheWholeFoodsBeforeTheCut) {
  const auto foods = ThreeFoods();
  const std::vector<uint8_t> bytes = EncodeFoodTable(foods).Bytes;
  // Where each food ends: before the block of today's figures of the foods so far.
  constexpr size_t kTodayPerFood = 6 * kTodayFigureCount + 1;
  std::vector<size_t> ends;
  for (size_t k = 1; k <= foods.size(); ++k) {
    const std::vector<TableFood> first(foods.begin(), foods.begin() + k);
    ends.push_back(EncodeFoodTable(first).Bytes.size() - 8 - k * kTodayPerFood);
  }
  ASSERT_EQ(ends.back() + 8 + foods.size() * kTodayPerFood, bytes.size());
  for (size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    const FoodTableRead read =
        DecodeFoodTable(std::span<const uint8_t>(bytes.data(), size));
    size_t whole = 0;
    while (whole < ends.size() && ends[whole] <= size) ++whole;
    // Cut just after the last food, it is a table of before today's figures were kept.
    EXPECT_EQ(read.Fault, size < kFoodTableHeaderSize ? FoodTableFault::kNotATable
                          : size == ends.back()       ? FoodTableFault::kNone
                                                      : FoodTableFault::kTruncated);
    EXPECT_EQ(read.Foods, std::vector<TableFood>(foods.begin(), foods.begin() + whole));
  }
}

TEST(FoodTable, BytesAfterTheLastFoodAreAFault) {
  const auto foods = ThreeFoods();
  std::vector<uint8_t> bytes = EncodeFoodTable(foods).Bytes;
  bytes.push_back(0);
  const FoodTableRead read = DecodeFoodTable(bytes);
  EXPECT_EQ(read.Fault, FoodTableFault::kTrailing);
  EXPECT_EQ(read.Foods, foods);
}

// The count is believed: one too many leaves the file short, one too few leaves a food
// over; a count far beyond the file's size is only a short file too.
TEST(FoodTable, TodaysFiguresFollowTheFoodsAndReadBack) {
  std::vector<TableFood> foods = ThreeFoods();
  // Known, two of them estimates; known with none estimated; not known.
  foods[0].Record.Today = {true, {684, 3, 2.25, 671, 0.5}, 0b10100};
  foods[1].Record.Today = {true, {1, 2, 4, 8, 0}, 0};
  const FoodTableBytes out = EncodeFoodTable(foods);
  ASSERT_EQ(out.Fault, FoodTableFault::kNone);
  const FoodTableRead read = DecodeFoodTable(out.Bytes);
  EXPECT_EQ(read.Fault, FoodTableFault::kNone);
  ASSERT_EQ(read.Foods, foods);
  for (size_t k = 0; k < foods.size(); ++k)
    EXPECT_EQ(read.Foods[k].Record.Today, foods[k].Record.Today) << k;
  // A table without the block (as one made before it) reads, none of its figures known.
  const size_t block = 8 + foods.size() * (6 * kTodayFigureCount + 1);
  const FoodTableRead old = DecodeFoodTable(
      std::span<const uint8_t>(out.Bytes.data(), out.Bytes.size() - block));
  EXPECT_EQ(old.Fault, FoodTableFault::kNone);
  ASSERT_EQ(old.Foods.size(), 3u);
  for (const TableFood& food : old.Foods) EXPECT_FALSE(food.Record.Today.Known);
}

TEST(FoodTable, TheCountMustMatchTheFoods) {
  const auto foods = ThreeFoods();
  const std::vector<uint8_t> bytes = EncodeFoodTable(foods).Bytes;
  struct Case {
    uint32_t count;
    FoodTableFault fault;
    size_t read;
  };
  for (const Case& c :
       {Case{4, FoodTableFault::kTruncated, 3}, Case{2, FoodTableFault::kTrailing, 2},
        Case{0, FoodTableFault::kTrailing, 0},
        Case{0xFFFFFFFF, FoodTableFault::kTruncated, 3}}) {
    SCOPED_TRACE(c.count);
    std::vector<uint8_t> changed = bytes;
    for (int k = 0; k < 4; ++k) changed[8 + k] = static_cast<uint8_t>(c.count >> (8 * k));
    const FoodTableRead read = DecodeFoodTable(changed);
    EXPECT_EQ(read.Fault, c.fault);
    EXPECT_EQ(read.Foods, std::vector<TableFood>(foods.begin(), foods.begin() + c.read));
  }
}

TEST(FoodTable, AWrongMagicIsNotATable) {
  const std::vector<uint8_t> bytes = EncodeFoodTable(ThreeFoods()).Bytes;
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    std::vector<uint8_t> changed = bytes;
    changed[k] ^= 0x20;  // "mTFTBL02", "MtFTBL02", ..., "MTFTBL0\x12"
    const FoodTableRead read = DecodeFoodTable(changed);
    EXPECT_EQ(read.Fault, FoodTableFault::kNotATable);
    EXPECT_TRUE(read.Foods.empty());
  }
  // Tables of the layouts before the flags byte and before the measures.
  for (char older : {'1', '2'}) {
    std::vector<uint8_t> changed = bytes;
    changed[7] = static_cast<uint8_t>(older);
    EXPECT_EQ(DecodeFoodTable(changed).Fault, FoodTableFault::kNotATable);
  }
  // A pantry file is records from the first byte.
  const auto record = EncodeFoodRecord(ThreeFoods()[0].Record);
  EXPECT_EQ(DecodeFoodTable(*record).Fault, FoodTableFault::kNotATable);
}

TEST(FoodTable, AFoodItCannotWriteGivesNoBytes) {
  struct Case {
    const char* what;
    void (*spoil)(TableFood&);
  };
  const Case cases[] = {
      {"description of 256", [](TableFood& f) { f.Description.assign(256, 'd'); }},
      {"group of 256", [](TableFood& f) { f.Group.assign(256, 'g'); }},
      {"value beyond Real48", [](TableFood& f) { f.Record.Nutrient[3] = 1e39; }},
      {"value not a number", [](TableFood& f) { f.Record.Nutrient[22] = std::nan(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto foods = ThreeFoods();
    c.spoil(foods[1]);
    const FoodTableBytes out = EncodeFoodTable(foods);
    EXPECT_EQ(out.Fault, FoodTableFault::kBadRecord);
    EXPECT_TRUE(out.Bytes.empty());
  }
}

// Measures the program could not show or scale by: neither written nor read.
TEST(FoodTable, AMeasureItCannotUseIsAFaultBothWays) {
  struct Case {
    const char* what;
    void (*spoil)(TableFood&);
  };
  const Case cases[] = {
      {"serving of 26", [](TableFood& f) { f.Measures[0].Serving.assign(26, 's'); }},
      {"grams of 0", [](TableFood& f) { f.Measures[2].Grams = 0; }},
      {"grams below 0", [](TableFood& f) { f.Measures[2].Grams = -5; }},
      {"grams not a number", [](TableFood& f) { f.Measures[1].Grams = std::nan(""); }},
      {"grams infinite", [](TableFood& f) { f.Measures[1].Grams = INFINITY; }},
      {"the record's measure past the last", [](TableFood& f) { f.Measure = 3; }},
      {"the record not of its measure", [](TableFood& f) { f.Measure = 0; }},
      {"a measure named without any",
       [](TableFood& f) {
         f.Measures.clear();
         f.Measure = 1;
       }},
      {"one measure too many",
       [](TableFood& f) {
         f.Measures.resize(kTableMeasureCapacity + 1, {"1 cup=1 g.", 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto foods = ThreeFoods();
    c.spoil(foods[0]);
    const FoodTableBytes out = EncodeFoodTable(foods);
    EXPECT_EQ(out.Fault, FoodTableFault::kBadMeasure);
    EXPECT_TRUE(out.Bytes.empty());
  }
  // The same faults written into the file of the first food alone: its measures start
  // after the header, number, flags, record and texts, with "1 pat=5 g." (5 g) first and
  // the 25-character serving last.
  const std::vector<uint8_t> good = EncodeFoodTable({ThreeFoods()[0]}).Bytes;
  constexpr size_t kCount =
      kFoodTableHeaderSize + 4 + 1 + kFoodRecordSize + 1 + 14 + 1 + 22;
  constexpr size_t kFirstGrams = kCount + 2, kLastLength = kCount + 2 + 19 + 21 + 8;
  ASSERT_EQ(good[kLastLength], 25);
  struct Patch {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  const Patch patches[] = {
      {"one measure too many", kCount, {kTableMeasureCapacity + 1}},
      {"the record's measure past the last", kCount + 1, {3}},
      {"the record not of its measure", kCount + 1, {0}},
      {"grams of 0", kFirstGrams, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"grams below 0", kFirstGrams + 7, {0xC0}},
      {"grams not a number", kFirstGrams + 6, {0xF8, 0x7F}},
      {"a serving of 26", kLastLength, {26}},
  };
  for (const Patch& p : patches) {
    SCOPED_TRACE(p.what);
    std::vector<uint8_t> bytes = good;
    std::copy(p.bytes.begin(), p.bytes.end(), bytes.begin() + p.at);
    if (p.at == kLastLength) bytes.push_back('s');
    const FoodTableRead read = DecodeFoodTable(bytes);
    EXPECT_EQ(read.Fault, FoodTableFault::kBadMeasure);
    EXPECT_TRUE(read.Foods.empty());
  }
}

// A food at another of its measures: the serving text is the measure's, every figure
// scaled by its grams over the record's measure's, saturated fat still its percent of
// the fat; back at its own measure it is as it was.
TEST(FoodTable, AFoodAtAnotherMeasureIsScaledByItsGrams) {
  TableFood food = ThreeFoods()[0];  // the record is of 1 cup=245 g.
  food.Record.Today = {true, {490, 24.5, 9.8, 245, 0}, 0b00100};
  const TableFood pat = AtMeasure(food, 0);
  // Today's figures alike, their estimates kept.
  for (int f = 0; f < kTodayFigureCount; ++f)
    EXPECT_DOUBLE_EQ(pat.Record.Today.Amount[f], food.Record.Today.Amount[f] * 5 / 245);
  EXPECT_EQ(pat.Record.Today.Estimated, 0b00100);
  EXPECT_EQ(pat.Record.Serving.str(), "1 pat=5 g.");
  EXPECT_EQ(pat.Record.Name, food.Record.Name);
  EXPECT_EQ(pat.Measure, 0);
  for (int j = 1; j <= kNutrientCount; ++j) {
    SCOPED_TRACE(j);
    const double expected =
        j == kSaturatedFat ? food.Record.Nutrient[j] : food.Record.Nutrient[j] * 5 / 245;
    EXPECT_DOUBLE_EQ(pat.Record.Nutrient[j], expected);
  }
  EXPECT_EQ(AtMeasure(food, 1), food);
  EXPECT_EQ(AtMeasure(AtMeasure(food, 1), 1), food);
  // No such measure, or a food without any: the food as it is.
  EXPECT_EQ(AtMeasure(food, 3), food);
  EXPECT_EQ(AtMeasure(food, -1), food);
  const TableFood bare = ThreeFoods()[2];
  EXPECT_EQ(AtMeasure(bare, 0), bare);
}

}  // namespace
