#include "pantry/pantry_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/food_units.h"
#include "platform/fatal.h"
#include "platform/scripted_backend.h"
#include "records/food_table.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"

namespace {

FoodRecord Food(const std::string& name, double fat, double satFat) {
  FoodRecord f;
  f.Name = name;
  f.Serving = "1 cup=245 g.";
  // Each nutrient gets its own index as its value, so a value read into the wrong column shows up.
  // The two fats are set after the loop because it would overwrite them.
  for (int j = 1; j <= kNutrientCount; ++j) f.Nutrient[j] = j;
  f.Nutrient[kFat] = fat;
  f.Nutrient[kSaturatedFat] = satFat;  // as a file holds it: percent
  return f;
}

// A food file is just its records one after another, with no header and nothing between them, so
// an empty list gives an empty file.
std::string Bytes(const std::vector<FoodRecord>& foods) {
  std::string bytes;
  for (const FoodRecord& f : foods) {
    const auto b = EncodeFoodRecord(f);
    bytes.append(reinterpret_cast<const char*>(b->data()), b->size());
  }
  return bytes;
}

class PantryFilesTest : public ::testing::Test {
 protected:
  ScratchDirectory dir;
  ScriptedBackend backend;
  // The console is built on the backend, so it has to be declared after it.
  Console con{backend};
  Store store;
};

TEST_F(PantryFilesTest, LoadsTheNamedFileWithSaturatedFatInGrams) {
  dir.WriteFile("MARY.FLB", Bytes({Food("Apple", 10, 40), Food("Bread", 0, 55)}));
  // The case differs from the file's MARY.FLB on purpose: the name must be found regardless of
  // case.
  store.InputLine = "Mary.flb";
  store.RdaTable(1) = 2000;
  store.TestDiet[1] = 1.5;
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 2);
  EXPECT_EQ(store.FoodName[1].str(), "Apple");
  EXPECT_EQ(store.ServingText[2].str(), "1 cup=245 g.");
  // 40 percent of 10 g fat is 4 g.
  EXPECT_DOUBLE_EQ(store.NutrientMatrix[1][kSaturatedFat], 4.0);
  EXPECT_EQ(store.NutrientMatrix[2][kSaturatedFat],
            0.0);  // fat 0: 0 g whatever the file says
  EXPECT_EQ(store.NutrientMatrix[2][kCalories], 1.0);
  // The goals and the diet amounts are not part of a pantry file, so loading has to leave them
  // alone.
  EXPECT_EQ(store.RdaTable(1), 2000);
  EXPECT_EQ(store.TestDiet[1], 1.5);
  // A delay would mean that the notice about the sample pantry had come up.
  EXPECT_TRUE(backend.Delays().empty());
}

TEST_F(PantryFilesTest, MissingPantryShowsTheNoticeAndLoadsTheSample) {
  ScratchDirectory::WriteFile(dir.DataPath() + "/sample.flb",
                              Bytes({Food("Corn", 1, 10)}));
  std::vector<ScreenMemory> shown;
  backend.onShow = [&](const ScreenMemory& s) { shown.push_back(s); };
  store.InputLine = "Nobody.flb";
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(backend.ElapsedMs(), 10000);  // no key: the whole ten seconds
  ASSERT_EQ(shown.size(), 1u);
  const ScreenMemory& s = shown[0];
  EXPECT_EQ(TextAt(s, 10, 10, 47), "I don't have a customized personal food library");
  EXPECT_EQ(TextAt(s, 11, 10, 44), "(\"pantry\") for you, so I am loading a sample");
  EXPECT_EQ(TextAt(s, 15, 10, 19), "to customize your f");
  EXPECT_EQ(s.At(9, 8).ch, 0xC9);  // framed in blinking reverse
  EXPECT_EQ(AttrAt(s, 9, 8), 0xF0);
  EXPECT_FALSE(ScratchDirectory::ReadFile("Nobody.flb").has_value());  // nothing written
}

// A key ends the notice at once, and neither it nor the keys typed before it act in the
// menu that follows.
TEST_F(PantryFilesTest, AKeyEndsTheSampleNoticeAndNoTypeAheadIsLeft) {
  ScratchDirectory::WriteFile(dir.DataPath() + "/sample.flb",
                              Bytes({Food("Corn", 1, 10)}));
  store.InputLine = "Nobody.flb";
  backend.Type(" \r");
  backend.Extended(kScanPgDn);
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(backend.ElapsedMs(), 0);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_FALSE(con.KeyPressed());
}

TEST_F(PantryFilesTest, AnUnreadablePantryIsSaidBeforeTheSampleIsLoadedAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read anything";
  ScratchDirectory::WriteFile(dir.DataPath() + "/sample.flb",
                              Bytes({Food("Corn", 1, 10)}));
  dir.WriteFile("JOE.flb", Bytes({Food("Apple", 1, 1)}));
  std::filesystem::permissions("JOE.flb", std::filesystem::perms::none);
  std::vector<std::string> said;
  backend.onKeyWait = [&](const ScreenMemory& s) { said.push_back(RowText(s, 10)); };
  backend.Type("  ");
  store.InputLine = "JOE.flb";
  LoadPantry(store, con);
  std::filesystem::permissions("JOE.flb", std::filesystem::perms::owner_all);
  EXPECT_EQ(store.FoodName[1].str(), "Corn");
  ASSERT_GE(said.size(), 1u);
  EXPECT_NE(said[0].find("JOE.FLB cannot be read: no permission to read it."),
            std::string::npos);
}

// Without the sample pantry as well the run goes on with an empty pantry, and the
// person is told why and where foods are added.
TEST_F(PantryFilesTest, NoSamplePantryEitherGivesAnEmptyPantryAndSaysSo) {
  std::string said;
  backend.onKeyWait = [&](const ScreenMemory& s) {
    if (RowText(s, 10).find("The sample pantry") == std::string::npos) return;
    said = RowText(s, 10) + "|" + RowText(s, 11) + "|" + RowText(s, 12);
    backend.Type(" ");
  };
  backend.Type(" ");  // the sample-pantry notice, which takes every key waiting
  store.FoodCount = 5;
  store.InputLine = "Nobody.flb";
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 0);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_NE(said.find("The sample pantry sample.flb is in neither this folder nor"),
            std::string::npos);
  EXPECT_NE(said.find("the data folder."), std::string::npos);
  EXPECT_NE(said.find("Your pantry is empty: add foods with 'Edit food library'"),
            std::string::npos);
}

TEST_F(PantryFilesTest, EmptyFileGivesAnEmptyPantry) {
  dir.WriteFile("e.flb", "");
  // The old count has to be replaced by 0. An empty file is a valid pantry of no foods, not a
  // missing one.
  store.FoodCount = 5;
  store.InputLine = "e.flb";
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 0);
}

// A pantry or library whose last bytes are not a whole food: the whole foods are taken,
// the notice names the file and says what was kept, and the file is not touched.
struct DamagedCase {
  const char* name;
  int foods;
  int cut;  // bytes cut from the end
  const char* row10;
  const char* row11;
};
const DamagedCase kDamaged[] = {
    {"last84", 3, 100, "JOE.FLB is damaged: its last 84 bytes are not a whole food.",
     "2 foods were read.  The file was left as it is."},
    {"oneByteOver", 1, -1, "JOE.FLB is damaged: its last 1 byte is not a whole food.",
     "1 food was read.  The file was left as it is."},
    {"noWholeFood", 1, 84, "JOE.FLB is damaged: its 100 bytes are not a whole food.",
     "no food was read.  The file was left as it is."},
};
// So that a test's name shows the case, not its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public PantryFilesTest,
                        public ::testing::WithParamInterface<DamagedCase> {
 protected:
  // The file's bytes: the foods, cut (or one byte added).
  std::string Damaged() const {
    std::vector<FoodRecord> foods;
    for (int i = 1; i <= GetParam().foods; ++i)
      foods.push_back(Food("Food " + std::to_string(i), 1, 1));
    const std::string whole = Bytes(foods);
    if (GetParam().cut < 0) return whole + "x";
    return whole.substr(0, whole.size() - GetParam().cut);
  }
  int Kept() const { return static_cast<int>(Damaged().size() / kFoodRecordSize); }
  void ExpectNotice() const {
    const auto at = [&](int row, const std::string& text) {
      EXPECT_EQ(TextAt(notice, row, 10, static_cast<int>(text.size())), text);
      EXPECT_EQ(notice.At(row, 10 + static_cast<int>(text.size())).ch, ' ');
    };
    at(10, GetParam().row10);
    at(11, GetParam().row11);
    at(13, "Press any key to continue.");
    EXPECT_EQ(notice.At(9, 8).ch, 0xC9);  // framed
  }
  ScreenMemory notice{};
};

TEST_P(DamagedFileTest, APantryLoadsItsWholeFoodsAndSaysSo) {
  const std::string bytes = Damaged();
  dir.WriteFile("JOE.flb", bytes);
  store.InputLine = "Joe.flb";
  store.FoodCount = 7;
  store.RdaTable(1) = 2000;
  store.TestDiet[1] = 2;
  backend.onKeyWait = [&](const ScreenMemory& s) { notice = s; };
  backend.Type(" ");
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, Kept());
  if (Kept() > 0) {
    EXPECT_EQ(store.FoodName[Kept()].str(), "Food " + std::to_string(Kept()));
  }
  EXPECT_EQ(store.RdaTable(1), 2000);
  EXPECT_EQ(store.TestDiet[1], 2);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ExpectNotice();
  EXPECT_EQ(ScratchDirectory::ReadFile("JOE.flb"), bytes);
}

TEST_P(DamagedFileTest, ALibraryReadsItsWholeFoodsAndSaysSo) {
  const std::string bytes = Damaged();
  dir.WriteFile("joe.flb", bytes);  // a library file of another extension reads alike
  auto in = InFile::Open("JOE.FLB");
  ASSERT_TRUE(in);
  LibraryList list;
  list.LibraryCount = 9;
  backend.onKeyWait = [&](const ScreenMemory& s) { notice = s; };
  backend.Type(" ");
  ReadLibrary(con, *in, list);
  EXPECT_EQ(list.LibraryCount, Kept());
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ExpectNotice();
  EXPECT_EQ(RowText(con.Screen(), 10), "");  // the list is drawn on a clear screen
  EXPECT_EQ(ScratchDirectory::ReadFile("joe.flb"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cut, DamagedFileTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PantryFilesTest, MoreThan150FoodsLoadsTheFirst150AndSaysSo) {
  std::vector<FoodRecord> foods;
  for (int i = 0; i < 152; ++i) foods.push_back(Food("Food " + std::to_string(i), 1, 1));
  dir.WriteFile("big.flb", Bytes(foods));
  store.InputLine = "big.flb";
  std::string notice;
  backend.onKeyWait = [&](const ScreenMemory& s) { notice = RowText(s, 11); };
  // The notice waits for a key, and onKeyWait reads it at that moment.
  backend.Type(" ");
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 150);
  // Names count from 0 and slots from 1, so slot 150 holds "Food 149", and 150 and 151 are the two
  // left out.
  EXPECT_EQ(store.FoodName[150].str(), "Food 149");
  EXPECT_NE(notice.find("first 150"), std::string::npos);
  EXPECT_NE(notice.find("other 2"), std::string::npos);
}

// PgDn at the notice is taken whole: its scan code 0x51 is not left to be read as "Q".
TEST_F(PantryFilesTest, AnExtendedKeyAtTheTooManyFoodsNoticeLeavesNothing) {
  std::vector<FoodRecord> foods;
  for (int i = 0; i < 151; ++i) foods.push_back(Food("Food " + std::to_string(i), 1, 1));
  dir.WriteFile("big.flb", Bytes(foods));
  store.InputLine = "big.flb";
  backend.Extended(kScanPgDn);
  backend.Type("x");
  LoadPantry(store, con);
  EXPECT_EQ(store.FoodCount, 150);
  EXPECT_EQ(con.ReadKeyCode(), CharKey('x'));
}

TEST_F(PantryFilesTest, SavingGivesBackTheFileByteForByte) {
  const std::string bytes = Bytes({Food("Apple", 3, 37.5), Food("Bread", 0, 12)});
  dir.WriteFile("a.flb", bytes);
  store.InputLine = "a.flb";
  LoadPantry(store, con);
  auto out = OutFile::Create("b.flb");
  ASSERT_TRUE(out);
  WritePantryFile(store, *out, "b.flb");
  // Fat 0 writes the in-memory 0 g, not the file's 12.
  std::string expected = Bytes({Food("Apple", 3, 37.5), Food("Bread", 0, 0)});
  EXPECT_EQ(ScratchDirectory::ReadFile("b.flb"), expected);
}

TEST_F(PantryFilesTest, LibrariesKeepTheFileFormAndAtMost50) {
  std::vector<FoodRecord> foods;
  for (int i = 0; i < 51; ++i) foods.push_back(Food("Lib " + std::to_string(i), 2, 50));
  dir.WriteFile("fruit.lib", Bytes(foods));
  auto in = InFile::Open("fruit.lib");
  ASSERT_TRUE(in);
  LibraryList list;
  // The 51st food brings up a notice, and this key answers it.
  backend.Type(" ");
  ReadLibrary(con, *in, list);
  EXPECT_EQ(list.LibraryCount, 50);
  EXPECT_EQ(list.Entries[1].Nutrient[kSaturatedFat], 50);
  // Taking a food out turns the percentage into grams: 50 percent of 2 g is 1 g.
  EXPECT_EQ(TakeLibraryFood(list, 1).Nutrient[kSaturatedFat], 1.0);
  // LibraryCount alone decides how many entries are written; the others are still in the list but
  // stay out of the file.
  list.LibraryCount = 2;
  WriteLibraryFile("small.lib", list);
  EXPECT_EQ(ScratchDirectory::ReadFile("small.lib"), Bytes({foods[0], foods[1]}));
}

}  // namespace

namespace {

// A pantry saved for a person on today's intakes: its food file holds the 1989 figures
// byte for byte, the file beside it today's, and both load again; the food file alone
// loads too, its figures then estimates.
TEST_F(PantryFilesTest, TodaysFiguresGoBesideThePantryAndComeBack) {
  FoodRecord spinach = Food("Spinach", 0.1, 20);
  spinach.Nutrient[kVitaminA] = 281.25;
  spinach.Nutrient[kFolacin] = 58;
  const std::string bytes = Bytes({spinach});
  dir.WriteFile("a.flb", bytes);
  store.Standard = IntakeStandard::kDri;
  store.InputLine = "a.flb";
  LoadPantry(store, con);
  // No file beside it: estimated from the 1989 figures.
  EXPECT_EQ(store.NutrientMatrix[1][kVitaminA], 281.25);
  EXPECT_TRUE(ShownAsEstimate(store, store.FoodFigures[1].Today, kVitaminA));

  store.FoodFigures[1].Today = {true, {140.625, 174, 0.5, 0, 100}, 0};
  ApplyIntakeStandard(store);
  EXPECT_EQ(store.NutrientMatrix[1][kVitaminA], 140.625);
  auto out = OutFile::Create("b.flb");
  ASSERT_TRUE(out);
  WritePantryFile(store, *out, "b.flb");
  EXPECT_EQ(ScratchDirectory::ReadFile("b.flb"), bytes);  // the 1989 figures
  EXPECT_TRUE(ScratchDirectory::ReadFile("b.flx"));

  Store again;
  again.Standard = IntakeStandard::kDri;
  again.InputLine = "b.flb";
  LoadPantry(again, con);
  EXPECT_EQ(again.NutrientMatrix[1][kVitaminA], 140.625);
  EXPECT_EQ(again.NutrientMatrix[1][kFolacin], 174);
  EXPECT_FALSE(ShownAsEstimate(again, again.FoodFigures[1].Today, kVitaminA));
  // A person on the 1989 allowances sees the file's own figures.
  Store old;
  old.InputLine = "b.flb";
  LoadPantry(old, con);
  EXPECT_EQ(old.NutrientMatrix[1][kVitaminA], 281.25);
  EXPECT_EQ(old.NutrientMatrix[1][kFolacin], 58);
}

}  // namespace

namespace {

// A pantry made before today's figures were kept has no file beside it: a food whose
// record is a food of the food table, byte for byte, takes the table's figures; another
// food, even one of the same name, is estimated.
TEST_F(PantryFilesTest, AnOldPantrysTableFoodsTakeTheTablesFigures) {
  const std::string table = *ScratchDirectory::ReadFile(
      std::string(MENUTROVE_BINARY_DIR) + "/data/usdasr26.tbl");
  ScratchDirectory::WriteFile(dir.DataPath() + "/usdasr26.tbl", table);
  const FoodTableRead read = DecodeFoodTable(
      std::span(reinterpret_cast<const uint8_t*>(table.data()), table.size()));
  const auto kohlrabi = std::find_if(read.Foods.begin(), read.Foods.end(),
                                     [](const TableFood& f) { return f.Ndb == 11241; });
  ASSERT_NE(kohlrabi, read.Foods.end());
  FoodRecord changed = kohlrabi->Record;
  changed.Nutrient[kCalories] += 1;
  dir.WriteFile("old.flb", Bytes({kohlrabi->Record, changed}));
  store.Standard = IntakeStandard::kDri;
  store.InputLine = "old.flb";
  LoadPantry(store, con);
  ASSERT_EQ(store.FoodCount, 2);
  EXPECT_EQ(store.FoodFigures[1].Today, kohlrabi->Record.Today);
  EXPECT_EQ(store.NutrientMatrix[1][kVitaminA],
            kohlrabi->Record.Today.Amount[kTodayVitaminA]);
  EXPECT_TRUE(ShownAsEstimate(store, store.FoodFigures[2].Today, kVitaminA));
  EXPECT_EQ(store.NutrientMatrix[2][kVitaminA], changed.Nutrient[kVitaminA]);
}

}  // namespace
