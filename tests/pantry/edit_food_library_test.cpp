#include "pantry/edit_food_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "pantry/editor_screen.h"
#include "pantry/pantry_foods.h"
#include "tests/pantry/editor_fixture.h"
#include "tests/support/full_disk.h"

namespace {

using namespace editor_test;

TEST(LibraryCells, EveryEntryOfEveryLibrarySizeHasItsOwnPlaceAboveRow23) {
  for (int count = 1; count <= LibraryCapacity; ++count) {
    SCOPED_TRACE(testing::Message() << count << " entries");
    // An entry is its number column and name: 28 cells, 26 in the three-column form.
    const int width = count > kTwoColumnEntries ? 3 + kThreeColumnNameWidth : 28;
    // Each character cell may be claimed once: insert reports false for a cell already taken,
    // which is how an overlap between two entries shows up.
    std::set<std::pair<int, int>> used;  // (row, column) cells
    for (int k = 1; k <= count; ++k) {
      const LibraryCell cell = LibraryCellOf(count, k);
      ASSERT_GE(cell.row, 1) << k;
      ASSERT_LE(cell.row, 22) << k;
      ASSERT_GE(cell.column, 1) << k;
      // The three-column form just fits: its last column starts at 55 and is 26 wide, so it ends
      // at 55 + 26 - 1 = 80.
      ASSERT_LE(cell.column + width - 1, 80) << k;
      for (int c = cell.column; c < cell.column + width; ++c)
        ASSERT_TRUE(used.insert({cell.row, c}).second) << "entry " << k << " overlaps";
    }
  }
}

TEST(LibraryCells, TwoColumnsUpTo44ThreeFrom45) {
  struct Case {
    int count, entry;
    LibraryCell cell;
  };
  // Two columns put count / 2 entries, rounded down, on the left: 5 entries split 2 and 3, and a
  // single entry lands on the right at column 44. Three columns round the rows up instead: 50
  // entries need 17 rows and split 17, 17 and 16.
  const Case cases[] = {
      {5, 1, {1, 4}},    {5, 2, {2, 4}},     {5, 3, {1, 44}},    {5, 5, {3, 44}},
      {44, 22, {22, 4}}, {44, 23, {1, 44}},  {44, 44, {22, 44}}, {1, 1, {1, 44}},
      {45, 15, {15, 1}}, {45, 16, {1, 28}},  {45, 45, {15, 55}}, {50, 17, {17, 1}},
      {50, 18, {1, 28}}, {50, 34, {17, 28}}, {50, 35, {1, 55}},  {50, 50, {16, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " entries, entry " << c.entry);
    EXPECT_EQ(LibraryCellOf(c.count, c.entry), c.cell);
  }
}

TEST(EntryNumbers, RoundedHalvesAwayFromZeroAndNothingForValuesBeyondAnInteger) {
  // Entry 0 is in no list, so it serves as the answer for unusable values. The range is judged
  // after rounding: 2147483647.6 would round to 2147483648, one more than an int holds, and gives
  // 0.
  const std::pair<double, int> cases[] = {
      {2, 2},
      {2.5, 3},
      {2.49, 2},
      {-2.5, -3},
      {0.4, 0},
      {NAN, 0},
      {INFINITY, 0},
      {1e10, 0},
      {-1e10, 0},
      {2147483647.0, 2147483647},
      {2147483647.6, 0},
  };
  for (const auto& [value, entry] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(EntryNumber(value), entry);
  }
}

TEST(PantryNames, ADotAndAtMost12Characters) {
  // The 12 characters include the dot and extension, so abcdefgh.flb just fits and abcdefghi.flb
  // has 13. The extension itself is not looked at, as "." alone passes.
  const std::pair<const char*, bool> cases[] = {
      {"pat.flb", true},      {"PAT.FLB", true},        {"mydiet", false},
      {"abcdefgh.flb", true}, {"abcdefghi.flb", false}, {".", true},
      {"a b.flb", true},  // accepted here; the file cannot be created, so it is asked
                          // again
  };
  for (const auto& [name, ok] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AcceptablePantryName(name), ok);
  }
}

class PantryEditorTest : public EditorTest {};

TEST_F(PantryEditorTest, InsertionGoesToTheSortKeyPlaceAndServingsFollowTheirFoods) {
  struct Case {
    std::vector<std::string> before;
    std::string added;
    int place;
    std::vector<double> servings;  // TestDiet 1..n afterwards
  };
  const Case cases[] = {
      {{"Apple", "beans", "Corn"}, "Beef stew", 3, {1, 2, 0, 3}},
      {{"Apple", "beans", "Corn"}, "apple", 1, {0, 1, 2, 3}},  // equal key: before it
      {{"Apple", "beans", "Corn"}, "Zucchini", 4, {1, 2, 3, 0}},
      {{"Apple", "beans"}, "BEEF", 2, {1, 0, 2}},  // capitals sort before "Beans"
      {{}, "Milk", 1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    SetPantry(c.before);
    store.ProgramDiet[1] = 7;
    const FoodRecord food = Food(c.added, 55, 10, 4);
    EXPECT_EQ(InsertIntoPantry(store, food), c.place);
    std::vector<std::string> expected = c.before;
    expected.insert(expected.begin() + (c.place - 1), c.added);
    EXPECT_EQ(PantryNames(), expected);
    for (int i = 1; i <= store.FoodCount; ++i)
      EXPECT_EQ(store.TestDiet[i], c.servings[i - 1]) << i;
    EXPECT_EQ(store.NutrientMatrix[c.place][kCalories], 55);
    EXPECT_EQ(store.NutrientMatrix[c.place][kSaturatedFat], 4);
    EXPECT_EQ(store.ServingText[c.place].str(), "1 cup");
    EXPECT_EQ(store.ProgramDiet[1], 7);  // the program diet does not move
    if (c.place < store.FoodCount) {
      EXPECT_EQ(store.NutrientMatrix[c.place + 1][kCalories], c.place);  // moved one on
    }
  }
}

TEST_F(PantryEditorTest, DeletionMovesLaterFoodsAndServingsUp) {
  SetPantry({"Apple", "Beans", "Corn", "Dates"});
  // Unlike insertion, deletion needs no change of FoodCount by the caller; the shorter name list
  // comes from this call alone.
  DeleteFromPantry(store, 1);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Beans", "Corn", "Dates"}));
  EXPECT_EQ(store.TestDiet[1], 2);
  EXPECT_EQ(store.TestDiet[3], 4);
  EXPECT_EQ(store.TestDiet[4], 0);  // the freed slot hands no servings on
  EXPECT_EQ(store.NutrientMatrix[1][kCalories], 2);
  // Deleting the last food leaves nothing to move up, yet its slot must still lose its servings,
  // or a food added there later could inherit them.
  DeleteFromPantry(store, 3);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Beans", "Corn"}));
  EXPECT_EQ(store.TestDiet[3], 0);
}

TEST_F(PantryEditorTest, TheListInItsThreeModes) {
  SetPantry({"Apple", "Corn"});
  EditorState editor;
  editor.Library.LibraryCount = 3;
  editor.Library.Entries[1] = Food("Apple");
  editor.Library.Entries[2] = Food("Beef stew");
  editor.Library.Entries[3] = Food("Corn");
  const ScreenMemory& s = con.Screen();
  con.GotoXY(1, 24);
  con.Write("old prompt");
  ShowLibraryList(store, con, editor, LibraryListMode::kWhole);
  EXPECT_EQ(RowText(s, 1), "    1 Apple" + std::string(32, ' ') + " 2 Beef stew");
  EXPECT_EQ(RowText(s, 2), std::string(43, ' ') + " 3 Corn");
  EXPECT_EQ(AttrAt(s, 1, 7), 0x70);   // in the pantry: reverse
  EXPECT_EQ(AttrAt(s, 1, 47), 0x07);  // not in it
  EXPECT_EQ(AttrAt(s, 2, 47), 0x70);
  EXPECT_EQ(RowText(s, 24), "");

  // Add: the numbers of pantry foods blanked
  ShowLibraryList(store, con, editor, LibraryListMode::kAddable);
  EXPECT_EQ(TextAt(s, 1, 4, 8), "   Apple");
  EXPECT_EQ(TextAt(s, 1, 44, 12), " 2 Beef stew");
  EXPECT_EQ(TextAt(s, 2, 44, 7), "   Corn");

  // Delete: only pantry foods keep their numbers
  ShowLibraryList(store, con, editor, LibraryListMode::kDeletable);
  EXPECT_EQ(TextAt(s, 1, 4, 8), " 1 Apple");
  EXPECT_EQ(TextAt(s, 1, 44, 12), "   Beef stew");
  EXPECT_EQ(TextAt(s, 2, 44, 7), " 3 Corn");
}

TEST_F(PantryEditorTest, AFiftyEntryLibraryLeavesRows23To25ToTheEditor) {
  EditorState editor;
  editor.Library.LibraryCount = 50;
  for (int k = 1; k <= 50; ++k)
    editor.Library.Entries[k] =
        Food("Library food number " + std::to_string(100 + k) + " kg");
  SetPantry({"Library food number 150 kg"});
  ShowLibraryList(store, con, editor, LibraryListMode::kWhole);
  const ScreenMemory& s = con.Screen();
  // Names are cut to 23 characters, so that three columns fit.
  EXPECT_EQ(TextAt(s, 1, 1, 27), " 1 Library food number 101 ");
  EXPECT_EQ(TextAt(s, 17, 28, 27), "34 Library food number 134 ");
  EXPECT_EQ(TextAt(s, 16, 55, 26), "50 Library food number 150");
  EXPECT_EQ(AttrAt(s, 16, 58), 0x70);
  EXPECT_EQ(AttrAt(s, 15, 58), 0x07);
  for (int row = 18; row <= 25; ++row) EXPECT_EQ(RowText(s, row), "") << row;
}

TEST_F(PantryEditorTest, AddsALibraryFoodAtItsPlaceWithSaturatedFatInGrams) {
  WriteLibrary("meats.lib",
               {Food("Apple"), Food("Beef stew", 300, 12, 50), Food("Corn")});
  SetPantry({"Apple", "beans", "Corn"});
  // Submenu 1, the first library, Add entry 2, Quit the bar menu and the picker, leave,
  // and do not save.
  Keys("1\rA2\rQ\r4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(PantryNames(),
            (std::vector<std::string>{"Apple", "beans", "Beef stew", "Corn"}));
  EXPECT_EQ(store.NutrientMatrix[3][kCalories], 300);
  EXPECT_EQ(store.NutrientMatrix[3][kSaturatedFat], 6);  // 50% of 12 g
  EXPECT_EQ(store.TestDiet[3], 0);
  // Corn moves from place 3 to 4 and takes its 3 servings along, while the new food starts with
  // none.
  EXPECT_EQ(store.TestDiet[4], 3);
  EXPECT_TRUE(Saw(
      "Highlighted foods are in your database, which has 3 of 150 permissible entries",
      23));
  EXPECT_TRUE(Saw("which has 4 of 150 permissible entries", 23));
  EXPECT_TRUE(Saw("ADD which entry above? ", 24));
  EXPECT_TRUE(Saw("Save edited file? (y/n)", 10));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_FALSE(ScratchDirectory::ReadFile("Pat.flb"));
}

TEST_F(PantryEditorTest, TheSubmenuAndItsKeys) {
  // The x is no choice and is passed over; 4 then leaves. As nothing was changed, no question
  // about saving appears.
  Keys("x4");
  FoodEditMenu(store, con, files);
  const ScreenMemory* s = ScreenWith("Foodedit Submenu");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(TextAt(*s, 9, 20, 16), "Foodedit Submenu");
  EXPECT_EQ(TextAt(*s, 11, 15, 35), "1 Add/delete/examine existing foods");
  EXPECT_EQ(TextAt(*s, 14, 15, 6), "4 Quit");
  EXPECT_EQ(TextAt(*s, 16, 17, 12), "Enter choice");
  EXPECT_EQ(TextAt(*s, 8, 13, 1), "\xC9");  // the frame
  EXPECT_EQ(store.LastKey, '4');
  EXPECT_FALSE(Saw("Save edited file?"));
}

TEST_F(PantryEditorTest, RefusalsShowTheirMessageWithBellAndPause) {
  WriteLibrary("meats.lib", {Food("Apple"), Food("Beef stew")});
  struct Case {
    const char* name;
    bool full;
    std::string keys;  // after choosing the library
    std::string message;
    int row;
  };
  const Case cases[] = {
      {"already in", false, "A1\r", "Apple already in database.", 25},
      {"not in", false, "D2\r", "Beef stew not in the database.", 24},
      {"full pantry", true, "A", "Food count at maximum--Delete some foods first.", 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.full) {
      FullPantry();
    } else {
      SetPantry({"Apple", "Corn"});
    }
    const std::vector<std::string> before = PantryNames();
    // A fresh backend starts bells and delays from zero for each case. The assignment also drops
    // the onShow hook, so it is set again, or Saw would have no new screens to search.
    backend = ScriptedBackend();
    backend.onShow = [this](const ScreenMemory& s) { shown.push_back(s); };
    shown.clear();
    Keys("1\r" + c.keys + "Q\r4");
    FoodEditMenu(store, con, files);
    EXPECT_TRUE(Saw(c.message, c.row));
    EXPECT_EQ(backend.Bells(), 1);
    EXPECT_EQ(backend.Delays(), std::vector<int>{2000});
    EXPECT_EQ(PantryNames(), before);
    // A refused command does not count as an edit, so leaving asks nothing.
    EXPECT_FALSE(Saw("Save edited file?"));
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

TEST_F(PantryEditorTest, TheAlreadyInMessageIsReversed) {
  WriteLibrary("meats.lib", {Food("Apple")});
  SetPantry({"Apple"});
  Keys("1\rA1\rQ\r4");
  FoodEditMenu(store, con, files);
  const ScreenMemory* s = ScreenWith("already in database.");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(AttrAt(*s, 25, 1), 0x70);
  // The reverse attribute must be put back after the message, or later text would be written in it
  // too.
  EXPECT_EQ(con.Attribute(), 0x07);
}

TEST_F(PantryEditorTest, EntryNumbersOutsideTheListDoNothingSilently) {
  WriteLibrary("meats.lib", {Food("Apple"), Food("Beef stew")});
  // Both foods are in the pantry so that a misread number shows: an add would ring the bell as
  // already in, and a delete would remove a food.
  SetPantry({"Apple", "Beef stew"});
  // In turn: zero, one past the end, text, a number beyond an integer, a negative one and an empty
  // entry.
  Keys("1\rA0\rA3\rAabc\rD1e20\rD-1\rA\rQ\r4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Beef stew"}));
  EXPECT_EQ(backend.Bells(), 0);
  EXPECT_TRUE(backend.Delays().empty());
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(PantryEditorTest, DeletesThePantryFoodOfALibraryFoodsName) {
  WriteLibrary("meats.lib", {Food("Apple"), Food("Corn")});
  SetPantry({"Apple", "Beans", "Corn"});
  Keys("1\rD1\rQ\r4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Beans", "Corn"}));
  EXPECT_EQ(store.TestDiet[1], 2);
  EXPECT_EQ(store.TestDiet[2], 3);
  EXPECT_TRUE(Saw("DELETE which entry above? ", 24));
  EXPECT_TRUE(Saw("Save edited file?"));
}

TEST_F(PantryEditorTest, AfterALibraryThePickerHighlightsTheNextOne) {
  WriteLibrary("a.lib", {Food("Apple")});
  WriteLibrary("b.lib", {Food("Beans")});
  // The empty pantry makes the second add telling: had the picker stayed on a.lib, A1 would offer
  // Apple again and Beans would never arrive.
  SetPantry({});
  // Library a, add its food, quit; the picker then starts on b: Enter takes it.
  Keys("1\rA1\rQ\rA1\rQ\r4n");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(PantryNames(), (std::vector<std::string>{"Apple", "Beans"}));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// The line that row 23 shows once a save has failed. Tests use it to find the screen on which Esc
// has become a way out.
constexpr const char* kWayOut =
    "Type a name again, or press Esc to leave unsaved: nothing in memory is lost.";

class SaveDialogTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SetPantry({"Apple"});
    store.NutrientMatrix[1][kFat] = 8;
    store.NutrientMatrix[1][kSaturatedFat] = 2;  // grams: 25% of the fat
  }
};

TEST_F(SaveDialogTest, EnterSavesUnderTheDefaultNameWithSaturatedFatInPercent) {
  Keys("y\r");
  SavePantryDialog(store, con);
  const std::vector<FoodRecord> saved = ReadFoodFile("Pat.flb");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Name.str(), "Apple");
  // 2 g of 8 g is 25 percent. The file holds the percentage, and the conversion must work on a
  // copy, since the store still has grams after the save.
  EXPECT_EQ(saved[0].Nutrient[kSaturatedFat], 25);
  EXPECT_EQ(store.NutrientMatrix[1][kSaturatedFat], 2);  // memory keeps grams
  const ScreenMemory* s = ScreenWith("Enter file name.");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(TextAt(*s, 10, 10, 47), "Enter file name.  Default is chosen by <ENTER>.");
  EXPECT_EQ(TextAt(*s, 11, 10, 32), "Default will be Pat.flb, which w");
  EXPECT_EQ(TextAt(*s, 14, 10, 20), "Extension must be .f");
  // The field runs from column 10 to 21, the 12 cells that the longest acceptable name needs.
  EXPECT_EQ(AttrAt(*s, 17, 10), 0x70);  // the input field
  EXPECT_EQ(AttrAt(*s, 17, 21), 0x70);
  EXPECT_EQ(AttrAt(*s, 17, 22), 0x07);
  EXPECT_EQ(RowText(con.Screen(), 18), "Saving  file Pat.flb");  // over "Opening "
}

TEST_F(SaveDialogTest, NamesAreAskedAgainUntilAFileCanBeCreated) {
  // No dot, 13 characters, not an 8.3 name, a directory's name; then a good one.
  std::filesystem::create_directory("dir.flb");
  Keys(
      "y"
      "mydiet\r"
      "abcdefghi.flb\r"
      "a b.flb\r"
      "dir.flb\r"
      "pat2.flb\r");
  SavePantryDialog(store, con);
  EXPECT_EQ(ReadFoodFile("pat2.flb").size(), 1u);
  EXPECT_FALSE(ScratchDirectory::ReadFile("a b.flb"));
  EXPECT_FALSE(ScratchDirectory::ReadFile("Pat.flb"));
  EXPECT_EQ(RowText(con.Screen(), 18), "Saving  file pat2.flb");
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The names that no file can have say why when the screen comes back.
  EXPECT_TRUE(Saw("Cannot create a b.flb: it is not a valid DOS file name.", 22));
  EXPECT_TRUE(Saw("Cannot create dir.flb: a folder of that name is in the way.", 22));
  EXPECT_TRUE(Saw(kWayOut, 23));
  EXPECT_FALSE(Saw("Cannot create mydiet"));  // asked again by the screen's own rule
  EXPECT_EQ(RowText(con.Screen(), 22), "");
}

TEST_F(SaveDialogTest, BeforeATryFailedEscIsNotTaken) {
  Keys("y\x1b\r");
  SavePantryDialog(store, con);
  EXPECT_EQ(ReadFoodFile("Pat.flb").size(), 1u);
  // The early Esc only rings the bell; the Enter after it takes the default name as usual.
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_FALSE(Saw("Esc"));
}

TEST_F(SaveDialogTest, AFileThatCannotBeCreatedLetsTheUserLeaveWithEsc) {
  std::filesystem::create_directory("Pat.flb");
  Keys("y\r\x1b");
  SavePantryDialog(store, con);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenMemory* again = ScreenWith(kWayOut);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TextAt(*again, 10, 10, 16), "Enter file name.");
  EXPECT_EQ(RowText(*again, 22),
            "Cannot create Pat.flb: a folder of that name is in the way.");
  EXPECT_EQ(again->cursorRow, 17);
  EXPECT_EQ(again->cursorCol, 10);
  EXPECT_EQ(again->cursorShape, CursorShape::kBlock);
  EXPECT_TRUE(std::filesystem::is_directory("Pat.flb"));
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
}

TEST_F(SaveDialogTest, ADiskThatStaysFullLetsTheUserLeaveWithEsc) {
  // Written before the disk fills up. The old content must outlive both failed saves, so a failure
  // may not truncate or replace an existing file.
  ScratchDirectory::WriteFile("Pat.flb", "old");
  FullDisk full;
  // Each failed save shows a message that takes one key, here x, before the name screen returns
  // for the next Enter or Esc.
  Keys(
      "y\r"
      "x"
      "\r"
      "x"
      "\x1b");  // fails twice, then Esc
  SavePantryDialog(store, con);
  full.Clear();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(ScratchDirectory::ReadFile("Pat.flb"), "old");
  EXPECT_TRUE(
      Saw("Could not write Pat.flb (the disk may be full): nothing was saved.", 22));
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(store.FoodName[1].str(), "Apple");
}

TEST_F(SaveDialogTest, NoMeansNothingIsWritten) {
  Keys("n");
  SavePantryDialog(store, con);
  EXPECT_FALSE(ScratchDirectory::ReadFile("Pat.flb"));
  EXPECT_EQ(RowText(con.Screen(), 10), "");
}

TEST_F(SaveDialogTest, AFullDiskBringsTheNameScreenBackAndLosesNothing) {
  FullDisk full;
  // The first save fails; after the message the name screen comes back.
  Keys(
      "y\r"
      "x");
  // Frees the disk only once the failure message is on the screen, so the first save surely fails
  // and the second succeeds. The Enter typed here comes after the queued x, which dismisses the
  // message, and picks the default name again. The flag keeps a later wait on the same screen from
  // typing a second Enter.
  backend.onKeyWait = [&, first = true](const ScreenMemory& s) mutable {
    if (first && RowText(s, 10).find("could not be written") != std::string::npos) {
      full.Clear();
      first = false;
      backend.Type("\r");
    }
  };
  SavePantryDialog(store, con);
  EXPECT_EQ(ReadFoodFile("Pat.flb").size(), 1u);
  EXPECT_EQ(store.FoodCount, 1);
}

}  // namespace
