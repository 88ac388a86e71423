#include "diet/abbreviations.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandAbbreviations, WritesOutTheFirstOccurrenceOfEachPair) {
  struct Case {
    const char* name;
    const char* expanded;
  };
  const Case cases[] = {
      {"Chicken brst, rstd", "Chicken brst, roasted"},
      {"Peas, frz, ckd", "Peas, frozen, cooked"},
      {"Beans, frz, frz", "Beans, frozen, frz"},  // only the first of each
      {"Tuna, cnd", "Tuna, canned"},
      {"Potato, bkd", "Potato, baked"},
      {"Orange jce", "Orange juice"},
      {"Steak, brld", "Steak, broiled"},
      {"Carrots, str", "Carrots, strained"},
      {"Sour crm", "Sour cream"},
      {"French dr's'g", "French dressing"},
      {"Applejce, cnd", "Applejuice, canned"},  // also inside a longer word
      {"FRZ peas", "FRZ peas"},                 // case counts
      {"Milk", "Milk"},
      {"", ""},
      // Pairs apply in order, so a later pair sees what an earlier one wrote.
      {"Corn, str, crm", "Corn, strained, cream"},
      {"Peas frz ckd cnd rstd bkd", "Peas frozen cooked canned roasted baked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpandAbbreviations(c.name), c.expanded);
  }
}

TEST(ExpandAbbreviations, CutTo255) {
  const std::string longText = "frz" + std::string(260, 'x');
  const std::string expanded = ExpandAbbreviations(longText);
  EXPECT_EQ(expanded.size(), 255u);
  EXPECT_EQ(expanded.substr(0, 7), "frozenx");
}

}  // namespace
