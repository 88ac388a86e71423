#include "pantry/usda_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/primitives.h"
#include "pantry/editor_screen.h"
#include "search/food_table_load.h"
#include "tests/pantry/editor_fixture.h"
#include "tests/support/table_file.h"

namespace {

using namespace editor_test;

constexpr char kVegetables[] = "Vegetables and Vegetable Products";
constexpr char kNote[] = "    S searches all 3 foods of the USDA table";  // Kohlrabis()

class UsdaSearchTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SetPantry({"Apple"});
  }

  static std::vector<TableFood> Kohlrabis() {
    return {
        TableFoodOf(11241, "Kohlrabi, raw", kVegetables,
                    Food("Kohlrabi, raw", 36.5, 0.25, 10, "1 cup=135 g.")),
        TableFoodOf(11242, "Kohlrabi, cooked, boiled, drained, without salt", kVegetables,
                    Food("Kohlrabi, ckd", 48, 0.5, 10, "1 cup=165 g.")),
        TableFoodOf(9040, "Bananas, raw", "Fruits and Fruit Juices",
                    Food("Banana, raw", 105, 0.375, 32, "1 medium=118 g.")),
    };
  }
  void WriteTable(const std::vector<TableFood>& foods) {
    ScratchDirectory::WriteFile(dir.DataPath() + "/" + kFoodTableFileName,
                                TableFileBytes(foods));
  }
  const ScreenMemory& LastListScreen() const {
    const ScreenMemory* s = ScreenWith("Highlighted foods are in your database");
    EXPECT_NE(s, nullptr);
    return s ? *s : shown.back();
  }
};

// The note counts the foods the table file holds, read from its header before any
// search; without a table it makes no promise of a count.
TEST_F(UsdaSearchTest, TheNoteOnRow25CountsTheTablesFoods) {
  EXPECT_EQ(UsdaSearchNote(), "S searches the USDA table");
  WriteTable(Kohlrabis());
  EXPECT_EQ(UsdaSearchNote(), "S searches all 3 foods of the USDA table");
  WriteTable({});
  EXPECT_EQ(UsdaSearchNote(), "S searches the USDA table");
  ScratchDirectory::WriteFile(dir.DataPath() + "/" + kFoodTableFileName, "MTFT");
  EXPECT_EQ(UsdaSearchNote(), "S searches the USDA table");
  const std::string three = TableFileBytes(Kohlrabis());
  ScratchDirectory::WriteFile(dir.DataPath() + "/" + kFoodTableFileName,
                              // a food cut off, and the block of today's figures after
                              // the foods
                              three.substr(0, three.size() - 200 - (8 + 3 * 31)));
  EXPECT_EQ(UsdaSearchNote(), "S searches the USDA table");
}

TEST_F(UsdaSearchTest, TheMatchesAreALibraryToAddFromAndExamine) {
  WriteTable(Kohlrabis());
  // Submenu 1, S, the words; add entry 1, examine entry 2 (analysis, graph), quit the
  // bar menu and the picker, leave without saving.
  Keys("1Skohlrabi\rA1\rE2\r  QQ4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw(kNote, 25));
  EXPECT_TRUE(Saw("    Search the USDA table for: kohlrabi", 25));
  ASSERT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Kohlrabi, raw"}));
  EXPECT_EQ(store.ServingText[2].str(), "1 cup=135 g.");
  EXPECT_EQ(store.NutrientMatrix[2][kCalories], 36.5);
  EXPECT_DOUBLE_EQ(store.NutrientMatrix[2][kSaturatedFat], 0.025);  // 10% of 0.25 g
  EXPECT_TRUE(Saw("which has 1 of 150 permissible entries", 23));
  EXPECT_TRUE(Saw("which has 2 of 150 permissible entries", 23));
  EXPECT_TRUE(Saw("Analysis of Kohlrabi, ckd"));
  // The list in rank order on the search's screen, the food now in the pantry
  // highlighted; no banana.
  const ScreenMemory& s = LastListScreen();
  EXPECT_EQ(RowText(s, 1), "2 foods of the USDA table match: kohlrabi");
  EXPECT_EQ(RowText(s, 2), "");
  // The serving ends at column 73, the calories at 79.
  EXPECT_EQ(RowText(s, 4),
            " 1 Kohlrabi, raw" + std::string(45, ' ') + "1 cup=135 g.    37");
  EXPECT_EQ(RowText(s, 5).substr(0, 50),
            " 2 Kohlrabi, cooked, boiled, drained, without salt");
  EXPECT_EQ(AttrAt(s, 4, 4), 0x70);
  EXPECT_EQ(AttrAt(s, 4, 1), 0x07);
  EXPECT_EQ(AttrAt(s, 5, 4), 0x07);
  EXPECT_FALSE(Saw("Banana"));
}

// A damaged library picked after an unsaved USDA food was added: its whole foods are
// listed after a notice, and the test diet and the pantry in memory are as they were.
TEST_F(UsdaSearchTest, ADamagedLibraryAfterAnUnsavedFoodLosesNothing) {
  WriteTable(Kohlrabis());
  store.TestDiet[1] = 2;
  const std::string bread = FileBytes({Food("Bagel"), Food("Rye bread"), Food("Toast")});
  WriteLibrary("breads.lib", {});
  ScratchDirectory::WriteFile("breads.lib", bread.substr(0, bread.size() - 100));
  // Search and add entry 1; the picker's first library; the notice; quit the bar menu
  // and the picker, leave without saving.
  Keys("1Skohlrabi\rA1\rQ\r QQ4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("BREADS.LIB is damaged: its last 84 bytes are not a whole food.", 10));
  EXPECT_TRUE(Saw("2 foods were read.  The file was left as it is.", 11));
  const ScreenMemory& s = LastListScreen();
  EXPECT_EQ(TextAt(s, 1, 4, 8), " 1 Bagel");
  EXPECT_EQ(TextAt(s, 1, 44, 12), " 2 Rye bread");
  EXPECT_FALSE(Saw("Toast"));
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Kohlrabi, raw"}));
  EXPECT_EQ(store.TestDiet[1], 2);
  EXPECT_EQ(ScratchDirectory::ReadFile("breads.lib"),
            bread.substr(0, bread.size() - 100));
}

TEST_F(UsdaSearchTest, TheTableIsReadAtTheFirstSearchAndKeptWhileTheEditorRuns) {
  WriteTable(Kohlrabis());
  // The first search reads the table; the file then goes (while its list is shown), and
  // the second search of the same editor still answers from what was read.
  const std::string table = dir.DataPath() + "/" + kFoodTableFileName;
  backend.onKeyWait = [&](const ScreenMemory& screen) {
    if (RowText(screen, 4).find("Kohlrabi, raw") != std::string::npos)
      std::filesystem::remove(table);
  };
  Keys("1Skohlrabi\rQSbanana\rQQ4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("Bananas, raw"));
  EXPECT_FALSE(Saw("The USDA table cannot be searched:"));
  // A new editor reads it again, and finds it gone.
  Keys("1Skohlrabi\r Q4");
  FoodEditMenu(store, con, files);
  EXPECT_TRUE(Saw("usdasr26.tbl, the food table, was not found.", 11));
}

// Exactly 50 matches are all listed, without a word of more; from 51 on the first 50
// are, and the title says so; entry 50 stands on the third page, and can be added.
TEST_F(UsdaSearchTest, MoreThan50AreCountedAndTheFirst50Listed) {
  for (const uint32_t count : {50u, 51u, 60u}) {
    SCOPED_TRACE(count);
    std::vector<TableFood> beans;
    for (uint32_t n = 1; n <= count; ++n) {
      const std::string name = "Bean " + std::to_string(100 + n);
      beans.push_back(TableFoodOf(16000 + n,
                                  "Beans, variety " + std::to_string(n) + ", raw",
                                  "Legumes and Legume Products", Food(name)));
    }
    beans.push_back(Kohlrabis()[0]);
    WriteTable(beans);
    SetPantry({"Apple"});
    shown.clear();
    Keys("1Sbean\rA50\rQQ4n");
    FoodEditMenu(store, con, files);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_TRUE(Saw(std::to_string(count) + " foods of the USDA table match: bean", 1));
    EXPECT_EQ(Saw("The first 50 are listed; more words narrow the search.", 2),
              count > 50);
    EXPECT_FALSE(Saw("more", 2) && count == 50);
    EXPECT_FALSE(Saw("Bean 151"));
    EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Bean 150"}));
  }
}

TEST_F(UsdaSearchTest, NoMatchEscAndAnEmptyLineBringThePickerBack) {
  WriteTable(Kohlrabis());
  WriteLibrary("a.lib", {Food("Corn")});
  WriteLibrary("b.lib", {Food("Peas")});
  // No match (a key after the message), Esc, an empty line, a line of no word; then
  // Enter still takes the library highlighted before the first S.
  Keys("1Sxyz\r S\x1bS\rS , \r\rQQ4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("No food of the USDA table matches: xyz", 10));
  EXPECT_TRUE(Saw("Corn"));
  EXPECT_FALSE(Saw("Peas"));
  EXPECT_FALSE(Saw("Kohlrabi"));
}

TEST_F(UsdaSearchTest, ATableThatCannotBeReadIsSaidAndThePickerComesBack) {
  const std::string whole = TableFileBytes(Kohlrabis());
  struct Case {
    const char* what;
    bool write;
    std::string bytes;
    std::string problem;
  };
  const Case cases[] = {
      {"missing", false, "", "usdasr26.tbl, the food table, was not found."},
      {"damaged", true, whole.substr(0, whole.size() - 3),
       "usdasr26.tbl is damaged: it ends inside a food."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.write) ScratchDirectory::WriteFile(dir.DataPath() + "/usdasr26.tbl", c.bytes);
    shown.clear();
    Keys("1Skohlrabi\r Q4");
    FoodEditMenu(store, con, files);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_TRUE(Saw("The USDA table cannot be searched:", 10));
    EXPECT_TRUE(Saw(c.problem, 11));
    EXPECT_FALSE(Saw("Highlighted foods"));
  }
}

TEST_F(UsdaSearchTest, IngredientsComeFromASearchButARecipeIsNotStoredInOne) {
  WriteTable(Kohlrabis());
  WriteLibrary("veg.lib", {Food("Corn")});
  // Make new foods: S, the words, ingredient 1 twice over, Q, Quit the picker; name and
  // serving; not into the pantry; store it: the picker offers no search there (S beeps),
  // so Quit.
  Keys("2Skohlrabi\r1\r2\r QQKohlrabi mix\r1 bowl\rnySQ4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(Saw("How much Kohlrabi, raw at 1 cup=135 g. each?"));
  EXPECT_TRUE(Saw("2.00 X 1 cup=135 g. of Kohlrabi, raw"));
  EXPECT_EQ(backend.Bells(), 1);
  const ScreenMemory* storePick = ScreenWith("Edit Library List");
  ASSERT_NE(storePick, nullptr);
  EXPECT_EQ(RowText(*storePick, 25), "");
  EXPECT_EQ(ReadFoodFile("veg.lib").size(), 1u);
}

TEST_F(UsdaSearchTest, TwoFoodsOfASearchAreCompared) {
  WriteTable(Kohlrabis());
  Keys("3Skohlrabi\r1\r2\r 4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenMemory* s = ScreenWith("COMPARISON");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(RowText(*s, 1).substr(0, 26), "1 cup=135 g.-Kohlrabi, raw");
  EXPECT_NE(RowText(*s, 1).find("1 cup=165 g.-Kohlrabi, ckd"), std::string::npos);
}

}  // namespace
