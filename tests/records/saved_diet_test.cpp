#include "records/saved_diet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every byte adds a blank after itself, so the last blank is removed to match the literals in
// kLayout. The pop_back relies on the record not being empty, which its fixed size guarantees.
std::string Hex(const SavedDietBytes& bytes) {
  std::string out;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  out.pop_back();
  return out;
}

struct LayoutCase {
  const char* text;
  double servings;
  const char* hex;  // the 32 bytes of the record
};

// Byte 0 is the text's length, 1 to 25 the characters and 26 to 31 the servings as a Real48. For
// 3000 the exponent byte is 11 + 129 = 0x8C, and 0.46484375 x 128 = 59.5 gives 0x3B in the last
// byte, with the half as 0x80 in the byte before it.
const LayoutCase kLayout[] = {
    // The description record: the text, 20 cleared bytes, servings 0.
    {"Lunch", 0,
     "05 4C 75 6E 63 68 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "00 00 00 00 00 00"},
    {"Apple", 2,
     "05 41 70 70 6C 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "82 00 00 00 00 00"},
    {"Milk, 2%", 0.5,
     "08 4D 69 6C 6B 2C 20 32 25 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "80 00 00 00 00 00"},
    {"Oats", 0.12,
     "04 4F 61 74 73 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "7D 29 5C 8F C2 75"},
    // A 25-character name fills the field; 1.75 = 1.75 x 2^0.
    {"Chicken breast, roasted s", 1.75,
     "19 43 68 69 63 6B 65 6E 20 62 72 65 61 73 74 2C 20 72 6F 61 73 74 65 64 20 73 "
     "81 00 00 00 00 60"},
    // An empty text; 3000 = 1.46484375 x 2^11.
    {"", 3000,
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
     "8C 00 00 00 80 3B"},
};

TEST(SavedDietRecord, EncodesTextAndServingsByteForByte) {
  for (const LayoutCase& c : kLayout) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Hex(EncodeSavedDietRecord({c.text, c.servings})), c.hex);
  }
}

TEST(SavedDietRecord, DecodesWhatItEncodes) {
  for (const LayoutCase& c : kLayout) {
    SCOPED_TRACE(c.text);
    const SavedDietRecord record{c.text, c.servings};
    // Only the text is compared, because 0.12 servings come back slightly changed.
    EXPECT_EQ(DecodeSavedDietRecord(EncodeSavedDietRecord(record)).Text, record.Text);
  }
  // Servings come back as the nearest Real48, decoded exactly: 0.12 is not a Real48.
  const SavedDietRecord oats =
      DecodeSavedDietRecord(EncodeSavedDietRecord({"Oats", 0.12}));
  EXPECT_NE(oats.Servings, 0.12);
  EXPECT_NEAR(oats.Servings, 0.12, 1e-12);
  // Rounding happens once: a value that has been through the file is already a Real48, so a second
  // trip returns it unchanged.
  EXPECT_EQ(DecodeSavedDietRecord(EncodeSavedDietRecord(oats)), oats);
}

TEST(SavedDietRecord, ReadsOnlyTheCharactersTheLengthCounts) {
  SavedDietBytes bytes = EncodeSavedDietRecord({"Apple", 2});
  // "Apple" takes bytes 1 to 5, so byte 6 is the first one its length does not count.
  bytes[6] = 'X';  // junk after the text
  EXPECT_EQ(DecodeSavedDietRecord(bytes), (SavedDietRecord{"Apple", 2}));
  // A length above 25, which nothing writes, reads the whole field.
  for (int i = 1; i <= 25; ++i) bytes[i] = static_cast<uint8_t>('a' + i % 26);
  bytes[0] = 200;
  EXPECT_EQ(DecodeSavedDietRecord(bytes).Text.size(), 25);
  // Byte 26 = 0 means 0 servings whatever the rest holds.
  bytes[26] = 0;
  bytes[31] = 0xFF;
  EXPECT_EQ(DecodeSavedDietRecord(bytes).Servings, 0);
}

TEST(SavedDietRecord, ServingsAFileCannotHoldAreWrittenAsTheNearestItCan) {
  // The largest Real48: the highest exponent byte, 255, stands for 2^(255 - 129) = 2^126, and all
  // 39 fraction bits are set.
  const double largest = 0x1.fffffffffep+126;
  const std::pair<double, double> cases[] = {
      {1e39, largest},
      {-1e39, -largest},
      {std::numeric_limits<double>::infinity(), largest},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {1e-45, 0},
  };
  // Encoding a saved diet record cannot fail, unlike EncodeFoodRecord, which refuses such values:
  // too large ones are clamped with their sign kept, while a non-number and a value too small to
  // hold become 0.
  for (const auto& [written, read] : cases) {
    SCOPED_TRACE(written);
    EXPECT_EQ(DecodeSavedDietRecord(EncodeSavedDietRecord({"Apple", written})).Servings,
              read);
  }
}

// A pantry of the given names, nothing in the test diet.
Store PantryOf(const std::vector<std::string>& names) {
  Store store;
  store.FoodCount = static_cast<int>(names.size());
  // The store counts foods from 1, so names[0] goes to FoodName[1], and TestDiet uses the same
  // numbers.
  for (size_t k = 0; k < names.size(); ++k) store.FoodName[k + 1] = names[k];
  return store;
}

TEST(SavedDietOf, TheDescriptionThenTheFoodsWithServingsInPantryOrder) {
  Store store = PantryOf({"Apple", "Bread", "Corn", "Dates"});
  store.TestDiet[1] = 2;
  store.TestDiet[3] = 0.5;
  store.TestDiet[5] = 7;  // beyond FoodCount: no food there
  // Bread, food 2, has no servings and gets no record, so the records' positions do not match the
  // food numbers.
  const std::vector<SavedDietRecord> expected = {
      {"Lunch", 0}, {"Apple", 2}, {"Corn", 0.5}};
  EXPECT_EQ(SavedDietOf(store, "Lunch"), expected);
}

TEST(SavedDietOf, AnEmptyTestDietIsTheDescriptionAlone) {
  Store store = PantryOf({"Apple", "Bread"});
  const std::vector<SavedDietRecord> onlyDescription = {{"Nothing yet", 0}};
  EXPECT_EQ(SavedDietOf(store, "Nothing yet"), onlyDescription);
  // FoodCount alone decides which foods exist: the name "Apple" and its 3 servings are still in
  // slot 1, yet neither is saved.
  store.FoodCount = 0;
  store.TestDiet[1] = 3;
  EXPECT_EQ(SavedDietOf(store, "Nothing yet"), onlyDescription);
}

TEST(LastFoodNamed, MatchesTheWholeNameExactlyAndPrefersTheLaterFood) {
  const Store store = PantryOf({"Apple", "apple", "Apple pie", "Bread", "Apple"});
  // Case and blanks count, so "Apple " with a trailing blank matches nothing. The answer 0 can
  // mean "not found" because food numbers start at 1.
  const std::pair<const char*, int> cases[] = {
      {"Apple", 5}, {"apple", 2},  {"Apple pie", 3}, {"Bread", 4},
      {"Appl", 0},  {"Apple ", 0}, {"BREAD", 0},     {"", 0},
  };
  for (const auto& [name, food] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LastFoodNamed(store, name), food);
  }
  EXPECT_EQ(LastFoodNamed(PantryOf({}), "Apple"), 0);
}

TEST(AddSavedServings, AddsToTheFoodOfThatNameOrReportsAMismatch) {
  // Two foods share a name on purpose: the 2 servings go to the later one, food 3, which rises
  // from 1 to 3, while food 1 stays at 1.
  Store store = PantryOf({"Apple", "Bread", "Apple"});
  store.TestDiet[1] = 1;
  store.TestDiet[3] = 1;
  EXPECT_TRUE(AddSavedServings(store, {"Apple", 2}));
  EXPECT_TRUE(AddSavedServings(store, {"Bread", 0.25}));
  EXPECT_FALSE(AddSavedServings(store, {"Caviar", 4}));
  // The result says whether the name was found, not whether anything changed: Bread keeps its 0.25
  // servings instead of falling to -2.75.
  EXPECT_TRUE(AddSavedServings(store, {"Bread", -3}));  // known food, nothing taken away
  EXPECT_EQ(store.TestDiet[1], 1);
  EXPECT_EQ(store.TestDiet[2], 0.25);
  EXPECT_EQ(store.TestDiet[3], 3);
  EXPECT_EQ(store.TestDiet[4], 0);
}

TEST(SavedDiet, AWholeFileRoundTripsWithItsDescriptionFirst) {
  const std::vector<SavedDietRecord> records{
      {"Lunch", 0}, {"Apple", 2}, {"Milk, 2%", 0.5}};
  const std::vector<uint8_t> bytes = EncodeSavedDiet(records);
  ASSERT_EQ(bytes.size(), 3u * kSavedDietRecordSize);
  const SavedDietContents back = DecodeSavedDiet(bytes);
  EXPECT_TRUE(back.Whole);
  EXPECT_EQ(back.Records, records);
}

// A length byte of 255 in the last record of a file reads the record's 25 characters,
// never the bytes beyond its end (the buffer ends with the record; a sanitizer build
// sees any read past it).
TEST(SavedDiet, ALengthAbove25InTheLastRecordReadsItsOwn25Characters) {
  std::vector<uint8_t> bytes =
      EncodeSavedDiet(std::vector<SavedDietRecord>{{"Lunch", 0}, {"Apple", 2}});
  const size_t last = kSavedDietRecordSize;
  for (int i = 1; i <= 25; ++i) bytes[last + i] = static_cast<uint8_t>('a' + i - 1);
  bytes[last] = 255;
  const SavedDietContents got = DecodeSavedDiet(bytes);
  ASSERT_TRUE(got.Whole);
  ASSERT_EQ(got.Records.size(), 2u);
  EXPECT_EQ(got.Records[1].Text, "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(got.Records[1].Servings, 2);
}

// A damaged diet keeps its whole records, the description first; without even a whole
// description nothing is taken.
TEST(SavedDiet, APartRecordAtTheEndKeepsTheWholeRecordsBeforeIt) {
  const std::vector<uint8_t> whole = EncodeSavedDiet(
      std::vector<SavedDietRecord>{{"Lunch", 0}, {"Apple", 2}, {"Bread", 1}});
  const struct {
    size_t size;
    size_t records;
    long partBytes;
  } cases[] = {{0, 0, 0}, {31, 0, 31}, {33, 1, 1}, {whole.size() - 1, 2, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const SavedDietContents got =
        DecodeSavedDiet(std::span<const uint8_t>(whole.data(), c.size));
    EXPECT_FALSE(got.Whole);
    EXPECT_EQ(got.PartBytes, c.partBytes);
    ASSERT_EQ(got.Records.size(), c.records);
    if (c.records > 0) EXPECT_EQ(got.Records[0].Text.str(), "Lunch");
  }
}

}  // namespace
