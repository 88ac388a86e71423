#include "records/sort_key.h"

#include <gtest/gtest.h>

namespace {

TEST(SortKey, UpperCasesOnlyAFirstLowerCaseLetter) {
  struct Case {
    const char* name;
    const char* key;
  } const cases[] = {
      {"apple", "Apple"},       {"Apple", "Apple"},         {"", ""}, {"bEEF", "BEEF"},
      {"1 apple", "1 apple"},   {"\x82t\x82", "\x82t\x82"},  // only a..z change
      {"zucchini", "Zucchini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SortKey(c.name).str(), c.key);
  }
  EXPECT_EQ(SortKey(std::string(30, 'a')).size(), 25);
}

TEST(SortKey, OrdersByUnsignedBytesShorterPrefixFirst) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // sign of the comparison of a with b
  } const cases[] = {
      {"apple", "Apple", 0},
      {"Apple pie", "Apples", -1},  // a blank is below any letter
      {"BEEF", "Beef", -1},         // past the first letter capitals come first
      {"beef", "BEEF", 1},
      {"Pea", "Peas", -1},
      {"", "A", -1},
      {"", "", 0},
      {"Zucchini",
       "\x82"
       "clair",
       -1},  // code page 437 letters above 127 sort last
      {"carrot", "Beet", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    const int order = CompareSortKeys(SortKey(c.a), SortKey(c.b));
    EXPECT_EQ((order > 0) - (order < 0), c.order);
    EXPECT_EQ(SortsBefore(c.a, c.b), c.order < 0);
    EXPECT_EQ(SortsBefore(c.b, c.a), c.order > 0);
  }
}

}  // namespace
