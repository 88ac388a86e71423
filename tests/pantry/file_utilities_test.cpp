#include "pantry/file_utilities.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "console/primitives.h"
#include "platform/fatal.h"
#include "platform/scripted_backend.h"
#include "records/food_record.h"
#include "records/saved_diet.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  // The loop variable is unsigned because a negative char would be sign-extended and print more
  // than two digits. The buffer holds two digits, a blank and the terminator, so the result ends
  // in a blank, as the expected strings do.
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  return out;
}

// A pantry or library file of foods with these names.
std::string FoodFile(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    FoodRecord food;
    food.Name = name;
    food.Serving = "1 each";
    food.Nutrient[kCalories] = 50;
    const FoodRecordBytes b = *EncodeFoodRecord(food);
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  return bytes;
}

// The file is the records back to back, 32 bytes each, with no header or count. The caller must
// put the description record first, since retrieving reads it as the file comment.
std::string DietFile(const std::vector<SavedDietRecord>& records) {
  std::string bytes;
  for (const SavedDietRecord& r : records) {
    const SavedDietBytes b = EncodeSavedDietRecord(r);
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  return bytes;
}

bool Shows(const ScreenMemory& s, const std::string& text) {
  for (int r = 1; r <= ScreenMemory::kRows; ++r)
    if (RowText(s, r).find(text) != std::string::npos) return true;
  return false;
}

class FileUtilitiesTest : public ::testing::Test {
 protected:
  // The hook runs before the backend looks for a key, so a wait that finds the script empty is
  // recorded too. That is why waits.back() is the screen on which a dialogue ran out of keys.
  FileUtilitiesTest() {
    backend.onKeyWait = [this](const ScreenMemory& s) { waits.push_back(s); };
  }

  // Foods are numbered from 1, so names[0] goes to slot 1. TestDiet is left alone: a test that
  // calls this again in a loop must clear or overwrite the servings itself.
  void SetPantry(const std::vector<std::string>& names) {
    store.FoodCount = static_cast<int>(names.size());
    for (size_t k = 0; k < names.size(); ++k) store.FoodName[k + 1] = names[k];
  }
  std::vector<double> Diet(int count) const {
    return std::vector<double>(store.TestDiet.begin() + 1,
                               store.TestDiet.begin() + 1 + count);
  }
  // Runs a dialogue until it returns or waits for a key the script does not have.
  template <typename Dialogue>
  bool RunsOutOfKeys(Dialogue dialogue) {
    // Only the exhausted script is caught; a FatalError still reaches the test. The dialogue is
    // abandoned in the middle, so the screen and the store stay as they were at that wait.
    try {
      dialogue();
    } catch (const KeysExhausted&) {
      return true;
    }
    return false;
  }
  // Names of the files in the current directory.
  static std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
      names.insert(e.path().filename().string());
    return names;
  }
  int WaitsShowing(const std::string& text) const {
    int n = 0;
    // Each screen adds at most 1, so the result counts key waits with the text in view, not how
    // often the text occurs.
    for (const ScreenMemory& s : waits) n += Shows(s, text);
    return n;
  }

  // The order of these members matters: the scratch directory must exist before anything uses
  // files, and the console keeps using the backend it is given, so the backend is built first and
  // destroyed last of the two.
  ScratchDirectory dir;
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  FileList files;
  std::vector<ScreenMemory> waits;  // the screen each time a key was awaited
};

TEST_F(FileUtilitiesTest, TheMenuIsFramedAndTakesOnlyItsChoiceKeys) {
  backend.Type("x4\r");
  backend.Extended(kScanDown);
  ASSERT_TRUE(RunsOutOfKeys([&] { FileUtilities(store, con, files); }));
  ASSERT_EQ(waits.size(), 5u);  // x, 4, Enter, the arrow, then none left
  const ScreenMemory& s = waits.back();
  EXPECT_EQ(TextAt(s, 10, 10, 14), "FILE UTILITIES");
  EXPECT_EQ(RowText(s, 11), "       \xBA                              \xBA");
  EXPECT_EQ(TextAt(s, 12, 11, 22), "1. Change food library");
  EXPECT_EQ(TextAt(s, 13, 11, 17), "2. Save test diet");
  EXPECT_EQ(TextAt(s, 14, 11, 27), "3. Retrieve prior test diet");
  // The frame: rows 9 and 15, one blank column either side of columns 10..37.
  EXPECT_EQ(s.At(9, 8).ch, 0xC9);
  EXPECT_EQ(s.At(9, 39).ch, 0xBB);
  EXPECT_EQ(s.At(15, 8).ch, 0xC8);
  EXPECT_EQ(s.At(15, 39).ch, 0xBC);
  EXPECT_EQ(RowText(s, 16), std::string(16, ' ') + "Enter choice");
  EXPECT_EQ(s.cursorRow, 16);
  EXPECT_EQ(s.cursorCol, 30);
  EXPECT_EQ(s.cursorShape, CursorShape::kBlock);
  EXPECT_EQ(RowText(s, 25), "Esc returns to the utility menu.");
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(FileUtilitiesTest, EscLeavesWithoutAnAction) {
  store.TestDiet[1] = 2;
  backend.Key(kCharEsc);
  FileUtilities(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(store.TestDiet[1], 2);
  for (const ScreenMemory& s : waits) EXPECT_TRUE(Shows(s, "FILE UTILITIES"));
}

TEST_F(FileUtilitiesTest, EachChoiceKeyOpensItsAction) {
  const std::pair<char, const char*> cases[] = {
      {'1', "Change Library List"},
      {'c', "Change Library List"},
      {'C', "Change Library List"},
      {'2', "Enter name of file to save diet to:"},
      {'s', "Enter name of file to save diet to:"},
      {'S', "Enter name of file to save diet to:"},
      {'3', "Retrieve Test Diet List"},
      {'r', "Retrieve Test Diet List"},
      {'R', "Retrieve Test Diet List"},
  };
  for (const auto& [key, screen] : cases) {
    SCOPED_TRACE(key);
    // Without this, waits.back() could still be a screen of the previous key, and a choice that
    // opened nothing would go unnoticed.
    waits.clear();
    backend.Key(static_cast<uint8_t>(key));
    ASSERT_TRUE(RunsOutOfKeys([&] { FileUtilities(store, con, files); }));
    EXPECT_TRUE(Shows(waits.back(), screen));
    EXPECT_EQ(store.LastKey, key);
  }
}

TEST_F(FileUtilitiesTest, ChangePantryLoadsThePickedFileAndLeavesTheTestDiet) {
  dir.WriteFile("Alpha.flb", FoodFile({"Apple"}));
  dir.WriteFile("OTHER.FLB", FoodFile({"Bread", "Corn"}));
  SetPantry({"Dates", "Eggs", "Figs"});
  store.TestDiet[1] = 5;
  store.TestDiet[3] = 1;
  backend.Extended(kScanDown);
  backend.Enter();
  ChangePantry(store, con, files);
  EXPECT_TRUE(Shows(waits.front(), "Change Library List"));
  // The picker gives the name with a lower-case extension although the file on disk ends in .FLB,
  // and the file is found all the same.
  EXPECT_EQ(store.InputLine.str(), "OTHER.flb");
  EXPECT_EQ(store.FoodCount, 2);
  EXPECT_EQ(store.FoodName[1].str(), "Bread");
  EXPECT_EQ(store.FoodName[2].str(), "Corn");
  // Servings belong to slots, not names: the 5 given to Dates now counts for Bread, and slot 3
  // keeps its 1 although the new pantry has only two foods.
  EXPECT_EQ(Diet(3), (std::vector<double>{5, 0, 1}));  // servings stay with positions
  EXPECT_TRUE(backend.Delays().empty());               // no sample-pantry notice
}

TEST_F(FileUtilitiesTest, ChangePantryQuitChangesNothing) {
  dir.WriteFile("Alpha.flb", FoodFile({"Apple"}));
  SetPantry({"Dates"});
  store.InputLine = "before";
  backend.Type("q");
  ChangePantry(store, con, files);
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(store.FoodName[1].str(), "Dates");
  EXPECT_EQ(store.InputLine.str(), "before");
}

// A pantry file that is gone (or cannot be read) when it is opened is said so, and the
// pantry in memory stays: no sample pantry stands in for the one the person chose.
TEST_F(FileUtilitiesTest, ChangePantryToAFileThatCannotBeOpenedKeepsThePantry) {
  dir.WriteFile("OTHER.FLB", FoodFile({"Bread", "Corn"}));
  SetPantry({"Dates", "Eggs"});
  store.TestDiet[2] = 3;
  backend.onKeyWait = [this](const ScreenMemory& s) {
    waits.push_back(s);
    std::filesystem::remove("OTHER.FLB");
  };
  backend.Type("\r ");
  ChangePantry(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(WaitsShowing("OTHER.FLB cannot be read: it is gone."), 1);
  EXPECT_EQ(WaitsShowing("I don't have a customized"), 0);
  EXPECT_EQ(store.FoodCount, 2);
  EXPECT_EQ(store.FoodName[1].str(), "Dates");
  EXPECT_EQ(Diet(2), (std::vector<double>{0, 3}));
}

// A damaged pantry chosen: its whole foods replace the pantry after the notice.
TEST_F(FileUtilitiesTest, ChangePantryToADamagedFileTakesItsWholeFoods) {
  const std::string bytes = FoodFile({"Bread", "Corn"});
  dir.WriteFile("OTHER.FLB", bytes.substr(0, bytes.size() - 10));
  SetPantry({"Dates", "Eggs", "Figs"});
  backend.Type("\r ");
  ChangePantry(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(
      WaitsShowing("OTHER.FLB is damaged: its last 174 bytes are not a whole food."), 1);
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(store.FoodName[1].str(), "Bread");
}

// Two servings of the first food and a half of the third: three records.
constexpr const char* kLunchHex =
    "0D 4C 75 6E 63 68 20 61 74 20 77 6F 72 6B 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 "
    "05 41 70 70 6C 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "82 00 00 00 00 00 "
    "04 43 6F 72 6E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "80 00 00 00 00 00 ";

TEST_F(FileUtilitiesTest, SavingWritesTheDescriptionAndEachFoodWithServings) {
  SetPantry({"Apple", "Bread", "Corn"});
  store.TestDiet[1] = 2;
  store.TestDiet[3] = 0.5;
  store.TestDiet[4] = 9;                             // beyond the pantry
  dir.WriteFile("DIET.std", std::string(100, 'x'));  // replaced, not appended to
  // The cursor is hidden first so that the last check can tell restoring it from merely leaving it
  // on after the typing.
  CursorOff(con);
  backend.Type("DIET\rLunch at work\r");
  SaveTestDiet(store, con);
  // Three records of 32 bytes are expected. Bread has no servings and is left out, and the 9 in
  // slot 4 lies beyond FoodCount, so it is not written either.
  EXPECT_EQ(Hex(ScratchDirectory::ReadFile("DIET.std").value()), kLunchHex);
  EXPECT_EQ(store.InputLine.str(), "Lunch at work");
  EXPECT_EQ(Files(), (std::set<std::string>{"DIET.std"}));
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);  // as the caller had it
}

TEST_F(FileUtilitiesTest, TheSaveScreens) {
  SetPantry({"Apple"});
  CursorOff(con);
  backend.Type("DIET\r");
  ASSERT_TRUE(RunsOutOfKeys([&] { SaveTestDiet(store, con); }));
  const ScreenMemory& name = waits.front();
  EXPECT_EQ(RowText(name, 10), "         Enter name of file to save diet to:");
  // The prompt ends at column 44, so typing starts at 46 after one blank.
  EXPECT_EQ(name.cursorCol, 46);
  EXPECT_EQ(name.cursorShape, CursorShape::kBlock);
  const ScreenMemory& description = waits.back();
  EXPECT_EQ(RowText(description, 10),
            "         Enter name of file to save diet to: DIET");
  EXPECT_EQ(RowText(description, 11), "");
  EXPECT_EQ(RowText(description, 12), "          Enter description of file.");
  EXPECT_EQ(RowText(description, 13), "");
  // The description field is 25 columns in reverse video, the longest text a diet record holds;
  // column 26 is normal again.
  for (int c = 1; c <= 25; ++c) EXPECT_EQ(AttrAt(description, 14, c), 0x70) << c;
  EXPECT_EQ(AttrAt(description, 14, 26), 0x07);
  EXPECT_EQ(description.cursorRow, 14);
  EXPECT_EQ(description.cursorCol, 1);
}

TEST_F(FileUtilitiesTest, ANameThatMakesNoValid83NameIsAskedAgain) {
  // The extension is added before the name is judged, so "" becomes ".std" and "DIET.STD" gets a
  // second dot. "NINECHARS" has one letter more than the eight allowed.
  const char* const rejected[] = {
      "",    "bad name", "NINECHARS",
      "a/b", "..\\x",    "DIET.STD",
      "x:y", "ab*",      "ABCDEFGHIJKLMNOPQRSTUVWXY",
  };
  for (const char* name : rejected) {
    SCOPED_TRACE(name);
    waits.clear();
    backend.Type(std::string(name) + "\rOK\rdesc\r");
    SaveTestDiet(store, con);
    EXPECT_EQ(Files(), (std::set<std::string>{"OK.std"}));
    // The question came back on a cleared screen, saying why.
    int asked = 0;
    // The comparison is with the whole row, so a wait counts only while nothing has been typed:
    // once for the first question and once when it returns.
    for (const ScreenMemory& s : waits)
      asked += RowText(s, 10) == "         Enter name of file to save diet to:";
    EXPECT_EQ(asked, 2);
    // The message shows at most 25 characters of the file name, so for the 25-letter name the
    // added extension is cut off entirely.
    const std::string file = CutTo(std::string(name) + ".std", 25);
    EXPECT_EQ(
        WaitsShowing("Cannot create " + file + ": it is not a valid DOS file name."),
        3);  // "O", "K" and the Enter of the name typed again
    EXPECT_EQ(RowText(waits.back(), 12), "          Enter description of file.");
    EXPECT_EQ(RowText(waits.back(), 22), "");  // gone once a file was created
    EXPECT_EQ(RowText(waits.back(), 23), "");
    std::filesystem::remove("OK.std");
  }
}

TEST_F(FileUtilitiesTest, ValidNamesGetTheExtensionAdded) {
  const std::pair<const char*, const char*> cases[] = {
      {"DIET", "DIET.std"},
      {"lunch", "lunch.std"},
      {"12345678", "12345678.std"},
      {"A-B_C", "A-B_C.std"},
  };
  for (const auto& [typed, file] : cases) {
    SCOPED_TRACE(typed);
    backend.Type(std::string(typed) + "\rdesc\r");
    SaveTestDiet(store, con);
    EXPECT_EQ(Files(), (std::set<std::string>{file}));
    std::filesystem::remove(file);
  }
}

TEST_F(FileUtilitiesTest, AnEmptyTestDietSavesTheDescriptionAlone) {
  SetPantry({"Apple", "Bread"});
  backend.Type("EMPTY\rNothing yet\r");
  SaveTestDiet(store, con);
  EXPECT_EQ(
      Hex(ScratchDirectory::ReadFile("EMPTY.std").value()),
      "0B 4E 6F 74 68 69 6E 67 20 79 65 74 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 ");
}

// One saved file retrieved into one pantry. The servings in before and after stand for slots 1, 2
// and so on; mismatches is the number of food records whose name the pantry lacks. The name also
// becomes part of the test's name, so it may hold no blanks.
struct RetrieveCase {
  const char* name;
  std::vector<std::string> pantry;
  std::vector<double> before;
  const char* answer;  // keys for the add-or-replace question ("" when it is not asked)
  std::vector<SavedDietRecord> file;
  std::vector<double> after;
  int mismatches;
};

// GoogleTest finds this by argument type and uses it to print a failing case; without it the
// struct would appear as raw bytes.
void PrintTo(const RetrieveCase& c, std::ostream* os) { *os << c.name; }

// Every diet file starts with such a record: the text is the file comment and the servings are 0.
// It must stay above kRetrieveCases, which copies it, because objects in one file are initialized
// in order.
const SavedDietRecord kDescription{"Lunch at work", 0};

// The question is asked only when the diet already has servings; x and Enter do not answer it. Add
// gives 1+2 = 3 for Apple, while Replace clears Bread's 4 before reading. Names must match in
// case, so "corn" is a mismatch beside "Corn". With Apple in slots 1 and 3, both records go to
// slot 3: 2+1 = 3.
const RetrieveCase kRetrieveCases[] = {
    {"IntoAnEmptyDiet",
     {"Apple", "Bread", "Corn"},
     {0, 0, 0},
     "",
     {kDescription, {"Apple", 2}, {"Corn", 0.5}},
     {2, 0, 0.5},
     0},
    {"Add",
     {"Apple", "Bread", "Corn"},
     {1, 0, 0},
     "xa",
     {kDescription, {"Apple", 2}, {"Corn", 0.5}},
     {3, 0, 0.5},
     0},
    {"Replace",
     {"Apple", "Bread", "Corn"},
     {1, 4, 0},
     "\rR",
     {kDescription, {"Apple", 2}, {"Corn", 0.5}},
     {2, 0, 0.5},
     0},
    {"Mismatch",
     {"Apple", "Corn"},
     {0, 0},
     "",
     {kDescription, {"Apple", 2}, {"Caviar", 1}, {"corn", 1}, {"Corn", 0.5}},
     {2, 0.5},
     2},
    {"EmptyPantry", {}, {}, "", {kDescription, {"Apple", 2}, {"Corn", 0.5}}, {}, 2},
    {"DuplicateNamesServeTheLaterFood",
     {"Apple", "Bread", "Apple"},
     {0, 0, 0},
     "",
     {kDescription, {"Apple", 2}, {"Apple", 1}},
     {0, 0, 3},
     0},
    {"OnlyTheDescription",
     {"Apple", "Bread"},
     {0, 1.5},
     "a",
     {kDescription},
     {0, 1.5},
     0},
};

class RetrieveTest : public FileUtilitiesTest,
                     public ::testing::WithParamInterface<RetrieveCase> {};

TEST_P(RetrieveTest, AddsServingsByNameAndReportsEachMismatch) {
  const RetrieveCase& c = GetParam();
  SetPantry(c.pantry);
  for (size_t i = 0; i < c.before.size(); ++i) store.TestDiet[i + 1] = c.before[i];
  dir.WriteFile("LUNCH.STD", DietFile(c.file));
  backend.Enter();  // the picker's first file
  backend.Type(c.answer);
  backend.Extended(kScanF1);  // any key, an extended one too
  RetrieveTestDiet(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);  // the extended key's scan code was taken with it
  EXPECT_EQ(Diet(static_cast<int>(c.after.size())), c.after);
  EXPECT_EQ(backend.Bells(), c.mismatches);
  EXPECT_EQ(store.InputLine.str(), "Lunch at work");

  const ScreenMemory& s = waits.back();
  const bool asked = *c.answer != '\0';
  EXPECT_EQ(Shows(s, "ADD to or REPLACE test diet in memory? [A/R]"), asked);
  // The question takes row 2, so the report starts on row 3 after it and on row 1 otherwise. Two
  // mismatches without a question fill rows 1 and 2, which puts the success line on row 3, the
  // file comment on row 5 and the key prompt on row 6.
  const int first = asked ? 3 : 1;
  for (int k = 0; k < c.mismatches; ++k)
    EXPECT_EQ(RowText(s, first + k),
              "   ERROR--Mismatch between test diet and food pantry!");
  const int done = first + c.mismatches;
  EXPECT_EQ(RowText(s, done), "Test diet retrieved successfully.");
  EXPECT_EQ(RowText(s, done + 1), "");
  EXPECT_EQ(RowText(s, done + 2), "File comment-- Lunch at work");
  EXPECT_EQ(RowText(s, done + 3), "Press any key to continue");
}

INSTANTIATE_TEST_SUITE_P(SavedDiets, RetrieveTest, ::testing::ValuesIn(kRetrieveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilitiesTest, TheAddOrReplaceQuestionStandsOnRowTwo) {
  SetPantry({"Apple"});
  store.TestDiet[1] = 1;
  dir.WriteFile("LUNCH.std", DietFile({kDescription, {"Apple", 2}}));
  backend.Enter();
  ASSERT_TRUE(RunsOutOfKeys([&] { RetrieveTestDiet(store, con, files); }));
  const ScreenMemory& s = waits.back();
  EXPECT_EQ(RowText(s, 1), "");
  EXPECT_EQ(RowText(s, 2), "ADD to or REPLACE test diet in memory? [A/R]");
  EXPECT_EQ(s.cursorRow, 3);
  EXPECT_EQ(store.TestDiet[1], 1);  // nothing read before the answer
}

TEST_F(FileUtilitiesTest, ServingsFollowTheirNamesIntoAnotherPantry) {
  SetPantry({"Apple", "Bread", "Corn"});
  store.TestDiet[1] = 2;
  store.TestDiet[3] = 0.25;
  backend.Type("LUNCH\rLunch at work\r");
  SaveTestDiet(store, con);

  // A fresh store makes sure the servings can come only from the file. It also leaves the diet
  // empty, so no add-or-replace question takes the space that follows Enter.
  store = Store{};
  SetPantry({"Corn", "Dates", "Apple"});
  backend.Type("\r ");
  RetrieveTestDiet(store, con, files);
  // Exact comparison works because 0.25 and 2 are exact in binary and lose nothing in the file.
  EXPECT_EQ(Diet(3), (std::vector<double>{0.25, 0, 2}));
  EXPECT_EQ(backend.Bells(), 0);
}

TEST_F(FileUtilitiesTest, QuitRetrievesNothing) {
  SetPantry({"Apple"});
  store.InputLine = "before";
  dir.WriteFile("LUNCH.std", DietFile({kDescription, {"Apple", 2}}));
  backend.Type("Q");
  RetrieveTestDiet(store, con, files);
  EXPECT_EQ(store.TestDiet[1], 0);
  EXPECT_EQ(store.InputLine.str(), "before");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// A saved diet whose last bytes are not a whole record: the notice names the file and
// says what was kept, before the test diet is asked about or changed; the whole records
// are retrieved. Without even a whole description nothing changes, "R" not asked.
TEST_F(FileUtilitiesTest, ADamagedDietRetrievesItsWholeRecordsAndSaysSo) {
  const std::string whole = DietFile({kDescription, {"Apple", 2}, {"Bread", 1}});
  const struct {
    size_t size;
    const char* row10;
    const char* row11;
    std::vector<double> diet;
  } cases[] = {
      {0,
       "LUNCH.STD is empty: it holds no test diet.",
       "Nothing was read from it.",
       {1, 0}},
      {20,
       "LUNCH.STD is damaged: its 20 bytes are not a whole description.",
       "Nothing was read from it.  The file was left as it is.",
       {1, 0}},
      {52,
       "LUNCH.STD is damaged: its last 20 bytes are not a whole food.",
       "Only its description was read.  The file was left as it is.",
       {0, 0}},
      {95,
       "LUNCH.STD is damaged: its last 31 bytes are not a whole food.",
       "Its description and 1 food were read.  The file was left as it is.",
       {2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    waits.clear();
    SetPantry({"Apple", "Bread"});
    store.TestDiet = {};
    store.TestDiet[1] = 1;
    dir.WriteFile("LUNCH.std", whole.substr(0, c.size));
    // The file, the notice, then (for a diet with its description) Replace and the
    // closing key.
    backend.Type(c.size >= 52 ? "\r R " : "\r ");
    RetrieveTestDiet(store, con, files);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(Diet(2), c.diet);
    ASSERT_GE(waits.size(), 2u);
    const ScreenMemory& notice = waits[1];
    EXPECT_EQ(TextAt(notice, 10, 10, static_cast<int>(strlen(c.row10))), c.row10);
    EXPECT_EQ(TextAt(notice, 11, 10, static_cast<int>(strlen(c.row11))), c.row11);
    EXPECT_EQ(WaitsShowing("ADD to or REPLACE") > 0, c.size >= 52);
    EXPECT_EQ(ScratchDirectory::ReadFile("LUNCH.std"), whole.substr(0, c.size));
  }
}

TEST_F(FileUtilitiesTest, AFileGoneBeforeItIsOpenedIsSaidAndNothingChanges) {
  SetPantry({"Apple"});
  store.TestDiet[1] = 2;
  dir.WriteFile("LUNCH.std", DietFile({kDescription}));
  backend.onKeyWait = [this](const ScreenMemory& s) {
    waits.push_back(s);
    std::filesystem::remove("LUNCH.std");
  };
  backend.Type("\r ");
  RetrieveTestDiet(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(WaitsShowing("LUNCH.STD cannot be read: it is gone."), 1);
  EXPECT_EQ(store.TestDiet[1], 2);
}

// This line appears on row 23 only after a failed try, and Esc works only from then on. The
// full-disk test also uses it as the signal that the failure has been reported.
constexpr const char* kWayOut =
    "Type a name again, or press Esc to leave unsaved: nothing in memory is lost.";

TEST_F(FileUtilitiesTest, BeforeATryFailedEscIsNotTaken) {
  SetPantry({"Apple"});
  store.TestDiet[1] = 2;
  backend.Type(
      "\x1b"
      "DIET\rLunch\r");
  SaveTestDiet(store, con);
  EXPECT_EQ(Files(), (std::set<std::string>{"DIET.std"}));
  EXPECT_EQ(backend.Bells(), 1);
  EXPECT_EQ(WaitsShowing("Esc"), 0);
}

// A name that cannot be created says why; the question comes back, and Esc leaves with
// nothing written and the test diet as it was.
TEST_F(FileUtilitiesTest, AFileThatCannotBeCreatedSaysWhyAndEscLeaves) {
  const struct {
    const char* typed;
    const char* why;
  } cases[] = {
      {"bad name", "Cannot create bad name.std: it is not a valid DOS file name."},
      {"", "Cannot create .std: it is not a valid DOS file name."},
      {"FOLDER", "Cannot create FOLDER.std: a folder of that name is in the way."},
  };
  std::filesystem::create_directory("FOLDER.std");
  SetPantry({"Apple", "Bread"});
  store.TestDiet[2] = 1.5;
  CursorOff(con);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    waits.clear();
    backend.Type(std::string(c.typed) +
                 "\r"
                 "\x1b");
    SaveTestDiet(store, con);
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(Files(), (std::set<std::string>{"FOLDER.std"}));
    EXPECT_EQ(Diet(2), (std::vector<double>{0, 1.5}));
    EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
    const ScreenMemory& again = waits.back();  // the question waiting for the Esc
    EXPECT_EQ(RowText(again, 10), "         Enter name of file to save diet to:");
    EXPECT_EQ(RowText(again, 22), c.why);
    EXPECT_EQ(RowText(again, 23), kWayOut);
    EXPECT_EQ(AttrAt(again, 23, 1), 0x70);
    EXPECT_EQ(again.cursorRow, 10);
    EXPECT_EQ(again.cursorCol, 46);
  }
}

TEST_F(FileUtilitiesTest, InAReadOnlyDirectoryTheSaveSaysWhyAndEscLeavesAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  SetPantry({"Apple"});
  store.TestDiet[1] = 1;
  std::filesystem::permissions(".", std::filesystem::perms(0500));
  backend.Type(
      "DIET\r"
      "\x1b");
  SaveTestDiet(store, con);
  std::filesystem::permissions(".", std::filesystem::perms(0700));
  EXPECT_EQ(
      WaitsShowing("Cannot create DIET.std: no permission to write in this folder."), 1);
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// A disk that stays full: after the message the name is asked again, saying why, and
// Esc leaves; the file on the disk is the old one. With room again, the same name saves.
TEST_F(FileUtilitiesTest, AFullDiskAsksTheNameAgainAndEscLeaves) {
  for (const bool roomAgain : {false, true}) {
    SCOPED_TRACE(roomAgain ? "room again" : "still full");
    waits.clear();
    dir.WriteFile("DIET.std", "old");
    SetPantry({"Apple", "Bread"});
    store.TestDiet[1] = 2;
    FullDisk full(40);  // the description and one food, 64 bytes, do not fit
    // The x answers the message that the file could not be written; only after it is the name
    // asked again.
    backend.Type(
        "DIET\rLunch\r"
        "x");
    if (roomAgain) {
      // Space returns only once the second question is on screen, so the first try is sure to fail
      // and the retry is sure to have room.
      backend.onKeyWait = [&](const ScreenMemory& s) {
        waits.push_back(s);
        if (RowText(s, 23) == kWayOut) full.Clear();
      };
      backend.Type("DIET\rLunch\r");
    } else {
      backend.Type("\x1b");
    }
    SaveTestDiet(store, con);
    full.Clear();
    // The hook set above refers to full, which ends with this pass of the loop, so it must be
    // replaced before then.
    backend.onKeyWait = [this](const ScreenMemory& s) { waits.push_back(s); };
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(WaitsShowing("could not be written"), 1);
    EXPECT_GE(WaitsShowing(
                  "Could not write DIET.std (the disk may be full): nothing was saved."),
              1);
    EXPECT_EQ(Files(), (std::set<std::string>{"DIET.std"}));  // no temporary file left
    // After a failed save the old 3-byte file is still there, which means it is not overwritten
    // until the new contents are complete. The retry leaves two records of 32 bytes, the
    // description and Apple.
    EXPECT_EQ(ScratchDirectory::ReadFile("DIET.std")->size(), roomAgain ? 64u : 3u);
    EXPECT_EQ(Diet(2), (std::vector<double>{2, 0}));
  }
}

}  // namespace
