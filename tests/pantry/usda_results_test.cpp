#include "pantry/usda_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pantry/usda_search.h"
#include "tests/pantry/editor_fixture.h"
#include "tests/support/table_file.h"

namespace {

using namespace editor_test;

UsdaResults Found(int matches, int listed, std::string typed, std::string searched = "") {
  UsdaResults results;
  results.Typed = std::move(typed);
  results.Searched = std::move(searched);
  results.Matches = matches;
  for (int k = 0; k < listed; ++k) results.Listed.push_back(k);
  return results;
}

TEST(ResultsText, TheTitleNamesTheWordsSearchedAndCountsTheMatches) {
  struct Case {
    UsdaResults results;
    std::string title, note;
  };
  const std::string more = "The first 50 are listed; more words narrow the search.";
  const Case cases[] = {
      {Found(1, 1, "kohlrabi, raw"), "1 food of the USDA table matches: kohlrabi, raw",
       ""},
      {Found(2, 2, "kohlrabi"), "2 foods of the USDA table match: kohlrabi", ""},
      // All 50 are listed: nothing more to say.
      {Found(50, 50, "bean"), "50 foods of the USDA table match: bean", ""},
      {Found(51, 50, "bean"), "51 foods of the USDA table match: bean", more},
      // Counts below a thousand have no comma; from a thousand on they have.
      {Found(339, 50, "milk"), "339 foods of the USDA table match: milk", more},
      {Found(999, 50, "a"), "999 foods of the USDA table match: a", more},
      {Found(1000, 50, "b"), "1,000 foods of the USDA table match: b", more},
      {Found(8463, 50, "c"), "8,463 foods of the USDA table match: c", more},
      // A slip forgiven: the words searched, and what was typed instead.
      {Found(3, 3, "brocoli", "broccoli"), "3 foods of the USDA table match: broccoli",
       "Searched instead of brocoli."},
      {Found(120, 50, "chese", "cheese"), "120 foods of the USDA table match: cheese",
       "Searched instead of chese. The first 50 are listed."},
      {Found(120, 50, "chese chedar swiss americn cot",
             "cheese cheddar swiss american cot"),
       "120 foods of the USDA table match: cheese cheddar swiss american cot",
       "Searched instead of chese chedar swiss americn cot. The first 50 are listed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ResultsTitle(c.results), c.title);
    EXPECT_EQ(ResultsNote(c.results), c.note);
    EXPECT_LE(ResultsNote(c.results).size(), 79u);
  }
}

TEST(ResultsText, TheHeadingSaysThePageAndTheKeysThatTurnIt) {
  struct Case {
    int listed, page;
    const char* pageText;  // from column 30, or nothing
  };
  const Case cases[] = {
      {19, 1, ""},
      {20, 1, "page 1 of 2, PgDn"},
      {50, 2, "page 2 of 3, PgDn, PgUp"},
      {50, 3, "page 3 of 3, PgUp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageText);
    UsdaResults results = Found(c.listed, c.listed, "x");
    results.Page = c.page;
    const std::string heading = ResultsHeading(results);
    ASSERT_EQ(heading.size(), 79u);
    EXPECT_EQ(heading.substr(0, 20), "No. USDA description");
    EXPECT_EQ(heading.substr(29, 30).find_last_not_of(' ') + 1,
              std::string(c.pageText).size());
    EXPECT_EQ(heading.substr(29, std::string(c.pageText).size()), c.pageText);
    EXPECT_EQ(heading.substr(66, 7), "Serving");  // ends at column 73
    EXPECT_EQ(heading.substr(75), "kcal");        // ends at column 79
  }
}

TEST(ResultsText, PagesAndRowsOfTheEntries) {
  EXPECT_EQ(ResultsPageCount(Found(0, 0, "x")), 1);
  EXPECT_EQ(ResultsPageCount(Found(19, 19, "x")), 1);
  EXPECT_EQ(ResultsPageCount(Found(20, 20, "x")), 2);
  EXPECT_EQ(ResultsPageCount(Found(60, 50, "x")), 3);
  const std::pair<int, int> pageAndRow[] = {{1, 4}, {1, 22}, {2, 4}, {3, 15}};
  const int entries[] = {1, 19, 20, 50};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(ResultsPageOf(entries[k]), pageAndRow[k].first) << entries[k];
    EXPECT_EQ(ResultsRowOf(entries[k]), pageAndRow[k].second) << entries[k];
  }
}

// The description takes what the serving leaves, up to a blank before the serving, which
// ends at column 73: whole when it fits, else said shorter, then without the parts that
// say little ("broilers or fryers", "cooked" before "roasted"), then without the earliest
// of the others (those that say how the food is, and its second part, last), then by
// whole words.
TEST(ResultsText, TheDescriptionTakesWhatTheServingLeaves) {
  const std::string milk =
      "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D";
  const std::string roasted =
      "Chicken, broilers or fryers, breast, meat only, cooked, roasted";
  const struct {
    std::string description, serving, shown;
  } cases[] = {
      {"Kohlrabi, raw", std::string(25, 's'), "Kohlrabi, raw"},
      {roasted, "3 oz=85 g.", "Chicken ... breast, meat only, cooked, roasted"},
      {roasted, "", roasted},
      {roasted, std::string(25, 's'), "Chicken ... breast, meat only ... roasted"},
      {milk, "1 cup=244 g.", "Milk ... fluid, 2% milkfat, with added vitamins A and D"},
      {"Milk, nonfat, fluid, with added vitamin A and vitamin D (fat free or skim)",
       "1 cup=245 g.", "Milk, nonfat, fluid, with added vitamins A and D"},
      {"Beverages, " + std::string(70, 'x'), "1 cup=244 g.", "Beverages ..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(ShownDescription(c.description, c.serving), c.shown);
  }
  for (size_t serving = 0; serving <= 25; ++serving)
    for (const std::string& description : {milk, roasted})
      EXPECT_LE(3 + ShownDescription(description, std::string(serving, 's')).size() + 1,
                73 - serving);
}

// Among the foods listed, the parts they share go first, so that two chicken breasts
// roasted, one with its skin and one without, read apart.
TEST(ResultsText, ThePartsTheListedFoodsShareGoFirst) {
  const std::vector<std::string> listed = {
      "Chicken, broilers or fryers, breast, meat only, cooked, roasted",
      "Chicken, broilers or fryers, breast, meat and skin, cooked, roasted",
      "Chicken, broilers or fryers, breast, meat and skin, cooked, stewed",
      "Chicken, broilers or fryers, breast, meat only, raw",
  };
  const SharedParts shared =
      CountSharedParts(std::vector<std::string_view>(listed.begin(), listed.end()));
  EXPECT_EQ(shared.Foods.at("breast"), 4);
  EXPECT_EQ(shared.Listed, 4);
  EXPECT_EQ(shared.Foods.at("roasted"), 2);
  std::vector<std::string> shown;
  for (const std::string& d : listed)
    shown.push_back(ShownDescription(d, std::string(25, 's'), shared));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Chicken ... meat only, cooked, roasted",
                       "Chicken ... meat and skin, cooked, roasted",
                       "Chicken ... meat and skin, cooked, stewed",
                       "Chicken ... breast, meat only, raw",
                   }));
}

// A search of 45 beans: three pages, turned by PgDn and PgUp wherever the list waits
// for a key, and every entry chosen by its number from any page.
class ResultsScreenTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SetPantry({"Apple", "Bean 103"});
    std::vector<TableFood> beans;
    for (uint32_t n = 1; n <= 45; ++n) {
      beans.push_back(TableFoodOf(
          16000 + n, "Beans, variety " + std::to_string(n) + ", mature seeds, raw",
          "Legumes and Legume Products",
          Food("Bean " + std::to_string(100 + n), 10.0 * n, 1, 10, "1 cup=100 g.")));
    }
    ScratchDirectory::WriteFile(dir.DataPath() + "/" + kFoodTableFileName,
                                TableFileBytes(beans));
  }
  void PgDn() { backend.Extended(kScanPgDn); }
  void PgUp() { backend.Extended(kScanPgUp); }
  // The screens shown with entry k's line on its row.
  int ScreensWithEntry(int k) const {
    int count = 0;
    const std::string line = FormatEntry(k);
    for (const ScreenMemory& s : shown)
      if (RowText(s, ResultsRowOf(k)).starts_with(line)) ++count;
    return count;
  }
  static std::string FormatEntry(int k) {
    return (k < 10 ? " " : "") + std::to_string(k) + " Beans, variety " +
           std::to_string(k) + ",";
  }
};

TEST_F(ResultsScreenTest, PgDnAndPgUpTurnThePagesAndANumberFromAnyPageIsTaken) {
  // At the bar menu: PgDn twice (to the last page), once more (it stays), PgUp; then
  // Add: on page 2, entry 27; Add again, PgDn to page 3, entry 5 of page 1.
  Keys("1S");
  Keys("bean\r");
  PgDn();
  PgDn();
  PgDn();
  PgUp();
  Keys("A");
  Keys("27\r");
  Keys("A");
  PgDn();
  Keys("5\rQQ4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(PantryNames(),
            (std::vector<std::string>{"Apple", "Bean 103", "Bean 105", "Bean 127"}));
  EXPECT_GE(ScreensWithEntry(1), 1);
  EXPECT_GE(ScreensWithEntry(20), 1);
  EXPECT_GE(ScreensWithEntry(39), 1);
  EXPECT_GE(ScreensWithEntry(45), 1);
  const ScreenMemory* last = ScreenWith("page 3 of 3, PgUp");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(RowText(*last, 1), "45 foods of the USDA table match: bean");
  EXPECT_TRUE(RowText(*last, ResultsRowOf(45)).starts_with(FormatEntry(45)));
  EXPECT_EQ(RowText(*last, ResultsRowOf(45) + 1), "");
  EXPECT_EQ(AttrAt(*last, 3, 1), 0x70);  // the heading in reverse video
  // The prompt and the count line stay while the pages turn.
  EXPECT_TRUE(Saw("ADD which entry above? ", 24));
  const ScreenMemory* added = ScreenWith("ADD which entry above? 5");
  ASSERT_NE(added, nullptr);
  EXPECT_NE(RowText(*added, 3).find("page 3 of 3"), std::string::npos);
  EXPECT_NE(RowText(*added, 23).find("which has 3 of 150"), std::string::npos);
}

// Add blanks the numbers of the pantry's foods, Delete those of the others; the
// pantry's foods are in reverse video whatever the mode.
TEST_F(ResultsScreenTest, AddAndDeleteNumberOnlyTheFoodsTheyCanTake) {
  Keys("1Sbean\rA\rD3\rQQ4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple"}));
  const ScreenMemory* add = ScreenWith("ADD which entry above?");
  const ScreenMemory* del = ScreenWith("DELETE which entry above?");
  ASSERT_NE(add, nullptr);
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(TextAt(*add, 6, 1, 3), "   ");
  EXPECT_EQ(TextAt(*add, 5, 1, 3), " 2 ");
  EXPECT_EQ(TextAt(*del, 6, 1, 3), " 3 ");
  EXPECT_EQ(TextAt(*del, 5, 1, 3), "   ");
  for (const ScreenMemory* s : {add, del}) {
    EXPECT_EQ(AttrAt(*s, 6, 4), 0x70);
    EXPECT_EQ(AttrAt(*s, 5, 4), 0x07);
  }
}

// The ingredient and comparison prompts turn the pages too.
TEST_F(ResultsScreenTest, IngredientsAndComparisonsAreChosenFromAnyPage) {
  Keys("2Sbean\r");
  PgDn();
  Keys("40\r1\r QQ");
  Keys("Bean mix\r1 bowl\rnn");
  Keys("3Sbean\r");
  PgDn();
  PgDn();
  Keys("44\r45\r 4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("How much Bean 140 at 1 cup=100 g. each?"));
  EXPECT_TRUE(Saw("Select ingredient or press 'Q' to exit", 23));
  const ScreenMemory* comparison = ScreenWith("COMPARISON");
  ASSERT_NE(comparison, nullptr);
  EXPECT_TRUE(RowText(*comparison, 1).starts_with("1 cup=100 g.-Bean 144"));
  EXPECT_NE(RowText(*comparison, 1).find("1 cup=100 g.-Bean 145"), std::string::npos);
}

}  // namespace
