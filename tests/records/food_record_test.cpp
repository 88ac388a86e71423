/*
 * Pins down one food record and the saturated-fat conversion around it. The record is checked
 * against bytes written by hand, in both directions: two length-prefixed texts of 26 bytes each,
 * then 22 Real48 values. The conversion turns the file's percentage of fat into grams for working
 * use and back again, and it must leave the encoded record unchanged when the fat is not 0.
 */
#include "records/food_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/real48.h"

namespace {

// Skips blanks and newlines and pairs up the remaining digits, high digit first: "7D" gives 7 x 16
// + 13 = 125. Letters must be capitals, and a single digit left at the end is dropped.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  unsigned value = 0;
  int digits = 0;
  for (char c : hex) {
    if (c == ' ' || c == '\n') continue;
    value = value * 16 + (c <= '9' ? c - '0' : c - 'A' + 10);
    if (++digits == 2) {
      bytes.push_back(static_cast<uint8_t>(value));
      value = 0;
      digits = 0;
    }
  }
  return bytes;
}

// Comparing this text instead of the raw arrays makes a failed test print both records in rows of
// 16 bytes, where the differing byte can be found.
std::string Hex(const uint8_t* bytes, size_t n) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02X ", bytes[i]);
    out += buf;
    if (i % 16 == 15) out += '\n';
  }
  return out;
}

// "Apple", "1 cup=245 g." and values chosen so each Real48 can be written by hand:
// 100 = 1.5625 x 2^6, 0.5 = 2^-1, 25 = 1.5625 x 2^4, 10 = 1.25 x 2^3, 2, 3000, 0.12,
// 1, 4, 0.25 and 50 = 1.5625 x 2^5; saturated fat 25 % of 10 g.
FoodRecord Apple() {
  FoodRecord r;
  r.Name.Assign("Apple");
  r.Serving.Assign("1 cup=245 g.");
  // The leading 0 fills index 0, which no nutrient uses, so that values[j] lines up with
  // Nutrient[j] for j from 1 to 22.
  const double values[23] = {0,    100, 0.5, 25, 10, 25, 0, 2, 3000, 0.12, 1, 4,
                             0.25, 0,   0,   0,  0,  0,  0, 0, 0,    0,    50};
  for (int j = 1; j <= kNutrientCount; ++j) r.Nutrient[j] = values[j];
  return r;
}

// Each value is an exponent byte, 129 more than the power of two, then five fraction bytes with
// the lowest first; the top bit of the last one is the sign. For 100 = 1.5625 x 2^6 the exponent
// is 6 + 129 = 0x87, and 0.5625 x 128 = 72 = 0x48 ends the value.
const char* const kAppleBytes =
    // Name: length 5, "Apple", 20 cleared bytes
    "05 41 70 70 6C 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    // Serving: length 12, "1 cup=245 g.", 13 cleared bytes
    "0C 31 20 63 75 70 3D 32 34 35 20 67 2E 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "87 00 00 00 00 48  80 00 00 00 00 00  85 00 00 00 00 48  84 00 00 00 00 20"
    "85 00 00 00 00 48  00 00 00 00 00 00  82 00 00 00 00 00  8C 00 00 00 80 3B"
    "7D 29 5C 8F C2 75  81 00 00 00 00 00  83 00 00 00 00 00  7F 00 00 00 00 00"
    "00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00"
    "00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00  00 00 00 00 00 00"
    "00 00 00 00 00 00  86 00 00 00 00 48";

TEST(FoodRecord, EncodesByteForByte) {
  const auto expected = FromHex(kAppleBytes);
  ASSERT_EQ(expected.size(), 184u);
  const auto bytes = EncodeFoodRecord(Apple());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(Hex(bytes->data(), bytes->size()), Hex(expected.data(), expected.size()));
}

TEST(FoodRecord, DecodesTheBytesExactlyIgnoringWhatFollowsTheTexts) {
  auto bytes = FromHex(kAppleBytes);
  // Whatever a writer left after the characters carries no meaning.
  for (int i = 6; i < 26; ++i) bytes[i] = 'x';
  // Serving's length byte is at 26 and its 12 characters take 27 to 38, so the unused part runs
  // from 39 to 51.
  for (int i = 26 + 13; i < 52; ++i) bytes[i] = 0xFF;
  const FoodRecord r = DecodeFoodRecord(bytes.data());
  EXPECT_EQ(r.Name.str(), "Apple");
  EXPECT_EQ(r.Serving.str(), "1 cup=245 g.");
  const FoodRecord apple = Apple();
  for (int j = 1; j <= kNutrientCount; ++j) {
    SCOPED_TRACE(j);
    // 0.12 has no exact Real48, so the decoded value equals the rounded one and not the double
    // that was put in.
    EXPECT_EQ(r.Nutrient[j], RoundToReal48(apple.Nutrient[j]));
  }
}

TEST(FoodRecord, FieldsSitAtTheirOffsets) {
  FoodRecord r;
  // Texts of the full 25 characters put their last letters on bytes 25 and 51, right before the
  // next field, so a field shifted by one byte would show.
  r.Name.Assign(std::string(25, 'N'));
  r.Serving.Assign(std::string(25, 'S'));
  for (int j = 1; j <= kNutrientCount; ++j) r.Nutrient[j] = j;
  const auto bytes = EncodeFoodRecord(r);
  ASSERT_TRUE(bytes);
  EXPECT_EQ((*bytes)[0], 25);
  EXPECT_EQ((*bytes)[25], 'N');
  EXPECT_EQ((*bytes)[26], 25);
  EXPECT_EQ((*bytes)[51], 'S');
  for (int j = 1; j <= kNutrientCount; ++j) {
    SCOPED_TRACE(j);
    // Nutrient j starts at 52 + 6 x (j - 1): the first at 52, the 22nd at 178, which ends the
    // record at byte 183.
    EXPECT_EQ(DecodeReal48(bytes->data() + 52 + 6 * (j - 1)), j);
  }
  EXPECT_EQ(DecodeFoodRecord(*bytes), r);
}

TEST(FoodRecord, LengthByteAboveCapacityReadsAsTwentyFive) {
  auto bytes = FromHex(kAppleBytes);
  bytes[0] = 200;
  // Letters fill the whole field, so all 25 bytes that the capped length covers are text.
  for (int i = 1; i <= 25; ++i) bytes[i] = 'a' + (i % 26);
  EXPECT_EQ(DecodeFoodRecord(bytes.data()).Name.size(), 25);
}

TEST(FoodRecord, RefusesValuesNoRealHolds) {
  for (double bad : {1e39, -1e39, double{INFINITY}, double{NAN}}) {
    SCOPED_TRACE(bad);
    FoodRecord r = Apple();
    // The bad value sits in the last nutrient: the 21 good ones before it do not save the record,
    // which is refused as a whole.
    r.Nutrient[22] = bad;
    EXPECT_FALSE(EncodeFoodRecord(r).has_value());
  }
}

TEST(SaturatedFat, PercentOfFatBecomesGramsMultiplyingFirst) {
  EXPECT_EQ(SaturatedFatGrams(25, 10), 2.5);
  // (3 x 0.1) / 100 and 3 x (0.1 / 100) differ in the last bit.
  EXPECT_EQ(SaturatedFatGrams(3, 0.1), 0.0030000000000000005);
  // Fat 0: no saturated fat, whatever the record's percentage.
  EXPECT_EQ(SaturatedFatGrams(40, 0), 0);
}

TEST(SaturatedFat, GramsBecomePercentOfFatMultiplyingFirst) {
  EXPECT_EQ(SaturatedFatPercent(2.5, 10), 25);
  // (100 x 0.1) / 0.7 and 100 x (0.1 / 0.7) differ in the last bit.
  EXPECT_EQ(SaturatedFatPercent(0.1, 0.7), 14.285714285714286);
  // Fat 0: the grams are written unchanged.
  EXPECT_EQ(SaturatedFatPercent(3, 0), 3);
}

TEST(SaturatedFat, LoadingThenSavingGivesBackEachPercentage) {
  const double fats[] = {0.01, 0.3094, 3.07, 14.155155, 99.9};
  const double percents[] = {0, 1, 16.47, 33.333333, 63.3, 100};
  for (double fat : fats) {
    for (double percent : percents) {
      SCOPED_TRACE(testing::Message() << "fat " << fat << " percent " << percent);
      FoodRecord file;
      // Both figures are rounded first because a file can hold nothing finer. The trip through
      // grams may disturb the last bits of a double, so the test compares the encoded bytes, where
      // Real48's shorter fraction rounds such differences away.
      file.Nutrient[kFat] = RoundToReal48(fat);
      file.Nutrient[kSaturatedFat] = RoundToReal48(percent);
      const FoodRecord back = ToFileForm(ToWorkingForm(file));
      EXPECT_EQ(EncodeFoodRecord(back), EncodeFoodRecord(file));
    }
  }
}

TEST(SaturatedFat, WholeRecordsChangeOnlyTheSaturatedFat) {
  FoodRecord file = Apple();
  const FoodRecord working = ToWorkingForm(file);
  EXPECT_EQ(working.Nutrient[kSaturatedFat], 2.5);
  FoodRecord expected = file;
  // With this one field set to 25 % of 10 g, the == below also proves that the texts and the other
  // nutrients are untouched.
  expected.Nutrient[kSaturatedFat] = 2.5;
  EXPECT_EQ(working, expected);
  EXPECT_EQ(ToFileForm(working), file);

  // A food without fat keeps its saturated-fat figure through a write.
  FoodRecord lean = Apple();
  lean.Nutrient[kFat] = 0;
  lean.Nutrient[kSaturatedFat] = 0.7;
  EXPECT_EQ(ToFileForm(lean).Nutrient[kSaturatedFat], 0.7);
  // At fat 0 the two conversions do not undo each other: 0.7 is written as 0.7 but reads back as 0
  // grams.
  EXPECT_EQ(ToWorkingForm(lean).Nutrient[kSaturatedFat], 0);
}

}  // namespace
