#include "tools/tables/chosen_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReadChosenNames, TakesNumberTabNameLinesAndSkipsComments) {
  TextError error;
  const auto names = ReadChosenNames(
      "# Poultry\n\n05062\tChicken, brst, raw\r\n05172\tTurkey, giblets, ckd", error);
  ASSERT_TRUE(names) << error.message;
  ASSERT_EQ(names->size(), 2u);
  EXPECT_EQ((*names)[0].line, 3);
  EXPECT_EQ((*names)[0].ndb, "05062");
  EXPECT_EQ((*names)[0].name, "Chicken, brst, raw");
  EXPECT_EQ((*names)[1].line, 4);
  EXPECT_EQ((*names)[1].name, "Turkey, giblets, ckd");
}

TEST(ReadChosenNames, RefusesALineThatCannotNameAFood) {
  struct Case {
    const char* text;
    const char* why;
  } const cases[] = {
      {"05062 Chicken, brst, raw", "a line without a tab"},
      {"5062\tChicken", "not five digits"},
      {"0506x\tChicken", "not five digits"},
      {"05062\t", "the name is empty"},
      {"05062\tChicken, breast, meat only, raw", "31 characters, more than 25"},
      {"05062\tChicken,brst", "a comma in the name has no blank after it"},
      {"05062\tChicken,", "a comma in the name has no blank after it"},
      {"05062\t Chicken", "begins or ends in a blank"},
      {"05062\tChicken\x01", "not a printable character"},
      {"05062\tCr\xe8me", "not a printable character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextError error;
    EXPECT_FALSE(ReadChosenNames(std::string("# first\n") + c.text + "\n", error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find(c.why), std::string::npos) << error.message;
  }
}

TEST(ChosenNamesFault, FindsTheNameAtFaultBesideTheTable) {
  const std::vector<UsdaDescription> table = {
      {"03000", "0300", "Babyfood, apples, strained", "", false},
      {"05062", "0500", "Chicken, broilers or fryers, breast, meat only, raw", "", false},
      {"11109", "1100", "Cabbage, raw", "", false},
      {"09316", "0900", "Strawberries, raw", "", false},
  };
  UsdaFood cabbage;
  cabbage.ndb = "11109";
  cabbage.name = "Cabbage, raw";
  struct Case {
    std::vector<ChosenName> chosen;
    size_t index;
    const char* why;  // "" for none
  } const cases[] = {
      {{{1, "05062", "Chicken, brst, raw"}, {2, "03000", "Baby, apples, str"}}, 0, ""},
      {{{1, "05062", "Chicken, brst, raw"}, {2, "99999", "Kohlrabi"}},
       1,
       "no food of the table is numbered 99999"},
      {{{1, "11109", "Cabbage"}}, 0, "11109 is a library food"},
      {{{1, "05062", "Chicken"}, {2, "05062", "Hen"}}, 1, "05062 is named twice"},
      // Told apart without regard to case, blanks and commas.
      {{{1, "05062", "cabbage raw"}}, 0, "is the name of the library food 11109"},
      {{{1, "05062", "Berries, raw"}, {2, "09316", "Berries raw"}},
       1,
       "is the name of food 05062"},
      {{{1, "09316", "Fruit, strawberries"}}, 0, "reads as strained"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.back().name);
    const auto fault = ChosenNamesFault(c.chosen, table, {cabbage});
    if (std::string(c.why).empty()) {
      EXPECT_FALSE(fault) << fault->message;
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->index, c.index);
    EXPECT_NE(fault->message.find(c.why), std::string::npos) << fault->message;
  }
}

}  // namespace
