// The food tool run as a user runs it: files in a scratch directory, the exit code, what
// it prints and what it leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/real48.h"
#include "records/food_record.h"
#include "records/food_table.h"
#include "tests/support/table_file.h"
#include "tests/tools/tables/abbrev_rows.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"

namespace {

namespace fs = std::filesystem;

// What one run gave. The tests expect code 0 for work done, 1 for input or files the tool refuses,
// and 2 for a command line it cannot use.
struct Outcome {
  int code;
  std::string out, err;
};

class FoodsTool : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("menutrove-foods-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier process with the same id may have ended before its TearDown, and its files would
    // spoil the checks for absent files.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // The table's folder "usda" of the two foods of kAbbrev.
  void PutUsdaFolder() const;
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }

  // Runs the tool in the scratch directory with the words given, after what before
  // holds: shell commands (limits) or environment settings ("NAME=value ...").
  Outcome Tool(const std::string& words, const std::string& before = "") const {
    // The parentheses start a subshell, so a limit set in before ends with the tool and does not
    // reach the echo that saves the exit code. The words are not quoted here: a test writes its
    // own shell quotes when an argument holds spaces.
    const std::string command = "cd '" + dir_.string() + "' && (" + before +
                                " '" MENUTROVE_BINARY_DIR "/menutrove-foods' " + words +
                                " >out.txt 2>err.txt); echo $? >rc.txt";
    // The status is that of the final echo, so this checks that the shell ran; the tool's own code
    // comes from rc.txt.
    EXPECT_EQ(std::system(command.c_str()), 0);
    Outcome result{std::stoi(Get("rc.txt")), Get("out.txt"), Get("err.txt")};
    // The capture files are removed so that a listing of the directory shows just what the test
    // and the tool put there.
    fs::remove(dir_ / "out.txt");
    fs::remove(dir_ / "err.txt");
    fs::remove(dir_ / "rc.txt");
    return result;
  }

  fs::path dir_;
};

// Fills nutrient j with j / 4, which binary holds exactly and which differs for each j, so a
// swapped column shows up: protein, number 2, is 0.5 and the last, number 22, is 5.5. The
// saturated fat is given as a percentage of the fat, not in grams.
FoodRecord Food(const std::string& name, double calories, double fat, double satPercent) {
  FoodRecord food;
  food.Name.Assign(name);
  food.Serving.Assign("1 cup=245 g.");
  for (int j = 1; j <= kNutrientCount; ++j) food.Nutrient[j] = j / 4.0;
  food.Nutrient[kCalories] = calories;
  food.Nutrient[kFat] = fat;
  food.Nutrient[kSaturatedFat] = satPercent;
  return food;
}

// A food file is its records end to end with no header. Each encoding is dereferenced unchecked,
// so the foods passed in must be ones that EncodeFoodRecord accepts.
std::string Bytes(const std::vector<FoodRecord>& foods) {
  std::string bytes;
  for (const auto& food : foods) {
    const auto record = EncodeFoodRecord(food);
    bytes.append(record->begin(), record->end());
  }
  return bytes;
}

// Two text columns and then the 22 nutrients in the order of their numbers, 24 columns in all; the
// column counts in the error messages below are measured against this.
const char kCsvHeader[] =
    "Name,Serving,Calories,Protein,Carbohydrates,Fat,Saturated fat,Cholesterol,"
    "Dietary fiber,Vitamin A,Vitamin C,Thiamin,Riboflavin,Niacin,Vitamin B6,Vitamin B12,"
    "Folacin,Sodium,Calcium,Iron,Potassium,Zinc,Magnesium,Vitamin E\n";

// The milk has a comma in its name, so the CSV must quote it. The cola has no fat, so its
// percentage must come out as 0 grams and return as 0 without a division by zero.
TEST_F(FoodsTool, FoodFileToCsvAndBack) {
  const std::string flb =
      Bytes({Food("Milk, 2%", 122, 4, 62.5), Food("Cola", 152, 0, 0)});
  Put("PANTRY.FLB", flb);
  const std::string csv =
      std::string(kCsvHeader) +
      "\"Milk, 2%\",1 cup=245 g.,122,0.5,0.75,4,2.5,1.5,1.75,2,2.25,2.5,2.75,3,3.25,3.5,"
      "3.75,4,4.25,4.5,4.75,5,5.25,5.5\n"
      "Cola,1 cup=245 "
      "g.,152,0.5,0.75,0,0,1.5,1.75,2,2.25,2.5,2.75,3,3.25,3.5,3.75,4,4.25,"
      "4.5,4.75,5,5.25,5.5\n";

  Outcome run = Tool("to-csv PANTRY.FLB");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, csv);  // saturated fat in grams: 62.5 % of 4 g

  run = Tool("to-csv PANTRY.FLB pantry.csv");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Get("pantry.csv"), csv);

  // The way back must turn 2.5 g of 4 g into 62.5 % again for the bytes to agree. The target is a
  // .lib this time, which holds the same records as a .flb.
  run = Tool("from-csv pantry.csv again.lib");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Get("again.lib"), flb);
}

TEST_F(FoodsTool, BadCsvIsReportedWithItsLineAndWritesNothing) {
  const std::string good =
      "Apple,1 medium=182 "
      "g.,94.6,0.47,25.1,0.31,0.05,0,4.4,9.9,8.4,0.03,0.05,0.17,0.07,0,"
      "5.5,1.8,10.9,0.22,195,0.07,9.1,0.33\n";
  auto bad = [&](const std::string& from, const std::string& to) {
    std::string row = good;
    row.replace(row.find(from), from.size(), to);
    return std::string(kCsvHeader) + good + good + row;
  };
  // Dropping the last value leaves 23 of the 24 columns, and a decimal comma splits one value into
  // two and gives 25. The long apple name fails in two ways: unquoted, its commas make extra
  // columns; quoted, it is one column but is refused as a name.
  struct Case {
    std::string csv;
    const char* message;
  } const cases[] = {
      {bad(",0.33\n", "\n"), "bad.csv:4: 23 columns"},
      {bad("0.47", "0,47"), "bad.csv:4: 25 columns"},
      {bad("25.1", "25.1g"), "bad.csv:4: Carbohydrates: \"25.1g\" is not a number"},
      {bad("Apple", "Apple, raw, with skin, large"), "bad.csv:4:"},
      {bad("Apple", "\"Apple, raw, with skin, large\""), "bad.csv:4: the name"},
      {bad("195", "1e39"), "bad.csv:4: Potassium: 1e39 is beyond the Real48 range"},
  };
  Put("keep.flb", "old");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Put("bad.csv", c.csv);
    // A refused input must neither create a new target nor touch one that exists, so each case is
    // run against both.
    for (const char* target : {"new.flb", "keep.flb"}) {
      const Outcome run = Tool(std::string("from-csv bad.csv ") + target);
      EXPECT_EQ(run.code, 1);
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(Exists("new.flb"));
    EXPECT_EQ(Get("keep.flb"), "old");
  }
}

// A food file holds what the program loads: 150 foods in a pantry, 50 in a library, and
// not one more.
TEST_F(FoodsTool, FoodFilesHoldWhatTheProgramCanLoad) {
  // Builds a valid CSV with the given number of foods, each with a different name and all
  // nutrients 0, so that the number of foods is the one thing that can be refused.
  auto csvOf = [](int foods) {
    std::string csv = kCsvHeader;
    for (int i = 0; i < foods; ++i) {
      csv += "Food " + std::to_string(1000 + i) + ",1 cup";
      for (int j = 1; j <= kNutrientCount; ++j) csv += ",0";
      csv += "\n";
    }
    return csv;
  };
  // Each kind of file is tried exactly at its limit and one above it. The extension decides the
  // limit in upper or lower case; the message repeats the target as typed but names the extension
  // in lower case.
  struct Case {
    const char* target;
    int foods;
    const char* refusal;  // null: written
  } const cases[] = {
      {"full.lib", 50, nullptr},
      {"over.lib", 51, "over.lib: 51 foods; a .lib file holds at most 50"},
      {"full.flb", 150, nullptr},
      {"over.flb", 151, "over.flb: 151 foods; a .flb file holds at most 150"},
      {"FULL.LIB", 50, nullptr},
      {"OVER.FLB", 151, "OVER.FLB: 151 foods; a .flb file holds at most 150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Put("foods.csv", csvOf(c.foods));
    const Outcome run = Tool(std::string("from-csv foods.csv ") + c.target);
    if (c.refusal == nullptr) {
      EXPECT_EQ(run.code, 0) << run.err;
      // The exact size shows that every food was written and that nothing else is in the file.
      EXPECT_EQ(Get(c.target).size(), static_cast<size_t>(c.foods) * kFoodRecordSize);
    } else {
      EXPECT_EQ(run.code, 1);
      EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
      EXPECT_FALSE(Exists(c.target));
    }
  }
}

TEST_F(FoodsTool, ReadsOnlyWholeFoodFiles) {
  // 185 bytes do not divide into whole records, and the message must give the size found.
  Put("odd.flb", std::string(185, '\0'));
  Outcome run = Tool("to-csv odd.flb");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("185 bytes"), std::string::npos) << run.err;

  run = Tool("to-csv missing.flb");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("missing.flb"), std::string::npos) << run.err;
}

// Builds one 32-byte diet record: a length byte, the text from byte 1, zeros up to byte 25 and the
// servings as a six-byte Real48 from byte 26. "Milk, 2%" gives a length of 8, text in bytes 1 to 8
// and zeros in 9 to 25. The text can have at most 25 characters, or the servings would overwrite
// its end.
std::string DietRecord(const std::string& text, double servings) {
  std::string record(32, '\0');
  record[0] = static_cast<char>(text.size());
  record.replace(1, text.size(), text);
  const auto real = EncodeReal48(servings);
  record.replace(26, 6, std::string(real->begin(), real->end()));
  return record;
}

TEST_F(FoodsTool, ListsASavedTestDiet) {
  // The first record carries the description of the diet, not a food, and its servings are not
  // listed.
  Put("LUNCH.STD", DietRecord("Lunch at work", 0) + DietRecord("Apple, raw", 2) +
                       DietRecord("Milk, 2%", 0.5) +
                       DietRecord("Bread, whole-wheat", 1.0 / 3));
  // Servings are right-aligned in eight places, but a longer number is printed whole and pushes
  // the name to the right. A third ends in 5 because it was rounded to a Real48 when it was
  // stored.
  const Outcome run = Tool("list-diet LUNCH.STD");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Description: Lunch at work\n"
            "Servings  Food\n"
            "       2  Apple, raw\n"
            "     0.5  Milk, 2%\n"
            "0.3333333333335  Bread, whole-wheat\n");

  // Five bytes after a whole record make the file unreadable as records, and an empty file lacks
  // even the description.
  Put("BAD.STD", DietRecord("Lunch", 0) + "short");
  EXPECT_EQ(Tool("list-diet BAD.STD").code, 1);
  Put("EMPTY.STD", "");
  EXPECT_EQ(Tool("list-diet EMPTY.STD").code, 1);
}

TEST_F(FoodsTool, ListsAGoalsFile) {
  std::string goals;
  for (int j = 1; j <= kNutrientCount; ++j) {
    const auto real = EncodeReal48(j == 1 ? 2900 : j == 16 ? 3000 : j * 1.5);
    goals.append(real->begin(), real->end());
  }
  Put("JohnSmit", goals + "extra bytes are ignored");
  Outcome run = Tool("list-goals JohnSmit");
  EXPECT_EQ(run.code, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 22u);
  EXPECT_EQ(got[0], " 1  Calories             2900 Kcal");
  EXPECT_EQ(got[13], "14  Vitamin B12            21 \xC2\xB5g");
  EXPECT_EQ(got[15], "16  Sodium               3000 mg");
  EXPECT_EQ(got[21], "22  Vitamin E              33 \xCE\xB1TE");

  // A person on today's intakes (the choice beside the goals file): today's units.
  Put("JohnSmit.ref",
      "Menutrove intake choice 1\r\nstandard DRI\r\nage 40\r\nsex M\r\npregnant N\r\n"
      "nursing N\r\nsmoker N\r\n");
  run = Tool("list-goals JohnSmit");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(" 8  Vitamin A              12 \xC2\xB5g RAE\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("15  Folacin              22.5 \xC2\xB5g DFE\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("22  Vitamin E              33 mg \xCE\xB1-toc\n"),
            std::string::npos);

  Put("Short", goals.substr(0, 131));
  run = Tool("list-goals Short");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("131 bytes"), std::string::npos) << run.err;
}

// The arguments run from 10.5 to 220.5. Halves are exact in binary, so the values read from the
// command line must encode to the same bytes as those computed here.
TEST_F(FoodsTool, MakesAGoalsFileOfTheProgramsBytes) {
  std::string args, expected;
  for (int j = 1; j <= kNutrientCount; ++j) {
    args += " " + std::to_string(j * 10) + ".5";
    const auto real = EncodeReal48(j * 10 + 0.5);
    expected.append(real->begin(), real->end());
  }
  Outcome run = Tool("make-goals Jo" + args);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Get("Jo"), expected);
  // Too few values, or one that is not a number: a message, and nothing written.
  EXPECT_EQ(Tool("make-goals Few 1 2 3").code, 2);
  EXPECT_FALSE(Exists("Few"));
  // Cuts the last argument, 220.5, and puts x in its place. The count is still right, so this is a
  // bad value with code 1 and not a usage error with code 2; the message counts the values from 1.
  run = Tool("make-goals Bad" + args.substr(0, args.rfind(' ')) + " x");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("value 22"), std::string::npos) << run.err;
  EXPECT_FALSE(Exists("Bad"));
}

// Two foods of the table, as it is distributed.
const std::string kAbbrev =
    std::string(
        "~01001~^~BUTTER,WITH "
        "SALT~^15.87^717^0.85^81.11^2.11^0.06^0.0^0.06^24^0.02^2^24^24^643^"
        "0.09^0.000^0.000^1.0^0.0^0.005^0.034^0.042^0.110^0.003^3^0^3^3^18.8^0.17^2499^"
        "684^"
        "671^"
        "0^158^0^0^0^2.32^1.5^60^7.0^51.368^21.021^3.043^215^5.0^~1 pat~^14.2^~1 "
        "tbsp~^0\r\n") +
    kCarrotsRow;

TEST_F(FoodsTool, MakesFoodFilesFromTheUsdaTable) {
  Put("ABBREV.txt", kAbbrev);
  Put("picks.csv",
      "NDB_No,Name,Serving,Grams\n"
      "11124,\"Carrots, raw\",1 medium=61 g.,61\n"
      "01001,\"Butter, salted\",1 tbsp=14.2 g.,14.2\n");
  Outcome run = Tool("make ABBREV.txt picks.csv made.flb");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string made = Get("made.flb");
  ASSERT_EQ(made.size(), 2u * kFoodRecordSize);
  // In name order, whatever the order of the picks.
  const FoodRecord butter =
      DecodeFoodRecord(reinterpret_cast<const uint8_t*>(made.data()));
  const FoodRecord carrots =
      DecodeFoodRecord(reinterpret_cast<const uint8_t*>(made.data() + kFoodRecordSize));
  EXPECT_EQ(butter.Name.str(), "Butter, salted");
  EXPECT_EQ(carrots.Name.str(), "Carrots, raw");
  EXPECT_EQ(carrots.Serving.str(), "1 medium=61 g.");
  EXPECT_EQ(carrots.Nutrient[kCalories], RoundToReal48(41 * 61 / 100.0));
  EXPECT_EQ(butter.Nutrient[kFat], RoundToReal48(81.11 * 14.2 / 100));
  // Saturated fat as percent of the fat, as every food file holds it.
  EXPECT_NEAR(butter.Nutrient[kSaturatedFat], 100 * 51.368 / 81.11, 1e-9);
  // Vitamin A in RE: carrots from carotenoids, butter with its retinol.
  EXPECT_NEAR(carrots.Nutrient[8], (8285 / 6.0 + 3477 / 12.0) * 0.61, 1e-9);
  EXPECT_NEAR(butter.Nutrient[8], (671 + 158 / 6.0) * 0.142, 1e-9);

  // The same foods through a source CSV of the table's figures.
  run = Tool("extract ABBREV.txt picks.csv source.csv");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(
      Get("source.csv")
          .find(
              "11124,\"Carrots, raw\",1 medium=61 g.,61,plant,41,0.93,9.58,0.24,0.037,0,"
              "2.8,0,8285,3477,0,16706,5.9,0.066,0.058,0.983,0.138,0.00,19,69,33,0.30,"
              "320,"
              "0.24,12,0.66,835,19,0,\"CARROTS,RAW\"\n"),
      std::string::npos)
      << Get("source.csv");
  run = Tool("build source.csv built.flb");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Get("built.flb"), made);
}

TEST_F(FoodsTool, BadPicksAndSourcesAreReportedWithTheirLine) {
  Put("ABBREV.txt", kAbbrev);
  Put("picks.csv",
      "NDB_No,Name,Serving,Grams\n"
      "11124,\"Carrots, raw\",1 medium=61 g.,61\n"
      "99999,Unknown,1 cup=100 g.,100\n");
  Outcome run = Tool("make ABBREV.txt picks.csv made.flb");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("picks.csv:3: no food numbered 99999"), std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists("made.flb"));

  // The two carrot picks differ in serving and weight but share a name, and the name is what must
  // be unique. The message gives the line of the second use and points back to the first.
  Put("twice.csv",
      "NDB_No,Name,Serving,Grams\n"
      "11124,Carrots,1 medium=61 g.,61\n"
      "01001,Butter,1 tbsp=14.2 g.,14.2\n"
      "11124,Carrots,1 cup=128 g.,128\n");
  run = Tool("make ABBREV.txt twice.csv made.flb");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("twice.csv:4: the name \"Carrots\" is already used on line 2"),
            std::string::npos)
      << run.err;

  // Only the picked rows are read: a broken row of another food is passed over, a
  // broken picked row is reported with its line.
  Put("bad-table.txt",
      std::string(kAbbrev) + "~09999~^~SHORT~^1\r\n" + "~99999~^~SHORT~^1\r\n");
  run = Tool("extract bad-table.txt picks.csv out.csv");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("bad-table.txt:4: a food of the table has 53 fields"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists("out.csv"));
  run = Tool("extract missing.txt picks.csv out.csv");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot read missing.txt: No such file"), std::string::npos)
      << run.err;
  // A directory is there to be found but has no bytes to read, so this takes another path than the
  // missing file above.
  fs::create_directory(dir_ / "table-dir");
  run = Tool("extract table-dir picks.csv out.csv");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot read table-dir"), std::string::npos) << run.err;
}

// The food table of a two-food USDA table: butter named and served by the rules,
// carrots as the library has them.
// The other three files of the table's folder for the two foods of kAbbrev.
const std::string kFoodDes =
    "~01001~^~0100~^~Butter, salted~^~BUTTER,WITH "
    "SALT~^~~^~~^~Y~^~~^0^~~^6.38^4.27^8.79^"
    "3.87\r\n"
    "~11124~^~1100~^~Carrots, raw~^~CARROTS,RAW~^~~^~~^~Y~^~~^11^~Daucus "
    "carota~^6.25^2.78^"
    "8.37^3.84\r\n";
const std::string kWeight =
    "~01001~^2^1^~tbsp~^14.2^^\r\n"
    "~01001~^1^1^~pat (1\" sq, 1/3\" high)~^5.0^^\r\n";
const std::string kFdGroup =
    "~0100~^~Dairy and Egg Products~\r\n~1100~^~Vegetables and Vegetable "
    "Products~\r\n";

void FoodsTool::PutUsdaFolder() const {
  fs::create_directories(dir_ / "usda");
  Put("usda/ABBREV.txt", kAbbrev);
  Put("usda/FOOD_DES.txt", kFoodDes);
  Put("usda/WEIGHT.txt", kWeight);
  Put("usda/FD_GROUP.txt", kFdGroup);
}

TEST_F(FoodsTool, MakesTheFoodTableWithTheLibrariesRecords) {
  PutUsdaFolder();
  PutUsdaFolder();
  Put("picks.csv", "NDB_No,Name,Serving,Grams\n11124,Carrot,1 medium=61 g.,61\n");
  ASSERT_EQ(Tool("extract usda/ABBREV.txt picks.csv veg-library.csv").code, 0);
  ASSERT_EQ(Tool("build veg-library.csv veg.lib").code, 0);

  Outcome run = Tool("table usda usdasr26.tbl veg-library.csv");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string bytes = Get("usdasr26.tbl");
  const FoodTableRead table = DecodeFoodTable(std::span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_EQ(table.Fault, FoodTableFault::kNone);
  ASSERT_EQ(table.Foods.size(), 2u);
  const TableFood& butter = table.Foods[0];
  EXPECT_EQ(butter.Ndb, 1001u);
  EXPECT_EQ(butter.Description, "Butter, salted");
  EXPECT_EQ(butter.Group, "Dairy and Egg Products");
  EXPECT_EQ(butter.Record.Name.str(), "Butter, salted");
  EXPECT_EQ(butter.Record.Serving.str(), "1 pat=5 g.");  // the first measure (Seq 1)
  EXPECT_EQ(butter.Record.Nutrient[kCalories], RoundToReal48(717 * 5 / 100.0));
  const TableFood& carrots = table.Foods[1];
  EXPECT_EQ(carrots.Ndb, 11124u);
  EXPECT_EQ(carrots.Group, "Vegetables and Vegetable Products");
  const std::string lib = Get("veg.lib");
  ASSERT_EQ(lib.size(), static_cast<size_t>(kFoodRecordSize));
  // The library's very record, with its figures in today's units.
  const auto record = EncodeFoodRecord(carrots.Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(std::string(record->begin(), record->end()), lib);
  EXPECT_TRUE(carrots.Record.Today.Known);

  // Without a library, carrots have no household measure: 100 g.
  run = Tool("table usda plain.tbl");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(Get("plain.tbl").find("100 g=100 g."), std::string::npos);

  // What cannot be made is said, and nothing is written.
  std::string stray = Get("veg-library.csv");
  stray.replace(stray.find("11124"), 5, "99999");
  Put("stray-library.csv", stray);
  run = Tool("table usda bad.tbl stray-library.csv");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("(99999) is not in the table"), std::string::npos) << run.err;
  run = Tool("table nowhere bad.tbl");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot read nowhere/FOOD_DES.txt"), std::string::npos)
      << run.err;
  Put("usda/WEIGHT.txt", "~01001~^1^1^~pat~\r\n");
  run = Tool("table usda bad.tbl");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("usda/WEIGHT.txt:1:"), std::string::npos) << run.err;
  EXPECT_FALSE(Exists("bad.tbl"));
}

// Names chosen by hand replace the rules' names, and list-table shows the table's foods;
// a chosen name at fault is refused with its file and line.
TEST_F(FoodsTool, TakesChosenNamesAndListsTheTable) {
  PutUsdaFolder();
  Put("picks.csv", "NDB_No,Name,Serving,Grams\n11124,Carrot,1 medium=61 g.,61\n");
  ASSERT_EQ(Tool("extract usda/ABBREV.txt picks.csv veg-library.csv").code, 0);
  Put("dairy.txt", "# Dairy\n\n01001\tButter, w/ salt\r\n");
  Outcome run = Tool("table usda usdasr26.tbl veg-library.csv dairy.txt");
  ASSERT_EQ(run.code, 0) << run.err;
  run = Tool("list-table usdasr26.tbl");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "01001\tButter, w/ salt\t1 pat=5 g.\tButter, salted\n"
            "11124\tCarrot\t1 medium=61 g.\tCarrots, raw\n");

  Put("dairy.txt", "01001\tButter, w/ salt\n11124\tCarrots\n");
  run = Tool("table usda bad.tbl veg-library.csv dairy.txt");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("dairy.txt:2: 11124 is a library food"), std::string::npos)
      << run.err;
  Put("dairy.txt", "01001\tButter,salted\n");
  run = Tool("table usda bad.tbl dairy.txt");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("dairy.txt:1: a comma in the name has no blank after it"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists("bad.tbl"));
  Put("bad.tbl", "not a table");
  EXPECT_EQ(Tool("list-table bad.tbl").code, 1);
}

// Sources cut short, empty, or that disagree would make a table of fewer foods or of
// 100 g servings: each is refused with its file and line, and nothing is written.
TEST_F(FoodsTool, TheTableRefusesSourcesCutShortEmptyOrDisagreeing) {
  const std::string butterRow = kAbbrev.substr(0, kAbbrev.find('\n') + 1);
  const std::string butterDes = kFoodDes.substr(0, kFoodDes.find('\n') + 1);
  struct Case {
    const char* file;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"FOOD_DES.txt", kFoodDes.substr(0, kFoodDes.size() - 9),
       "usda/FOOD_DES.txt:2: the last line has no line end: the file is cut short"},
      {"FOOD_DES.txt", butterDes,
       "usda/ABBREV.txt:2: the food 11124 has no description in FOOD_DES.txt"},
      {"FOOD_DES.txt", "", "usda/FOOD_DES.txt:1: the file holds no line"},
      {"FOOD_DES.txt", "\r\n\r\n", "usda/FOOD_DES.txt:1: the file holds no line"},
      {"FOOD_DES.txt", kFoodDes + butterDes,
       "usda/FOOD_DES.txt:3: the food 01001 is described twice"},
      {"FOOD_DES.txt",
       std::string(kFoodDes).replace(kFoodDes.find("~1100~"), 6, "~1200~"),
       "usda/FOOD_DES.txt:2: the food 11124 is of the food group 1200, which "
       "FD_GROUP.txt does not give"},
      {"FD_GROUP.txt", "~0100~^~Dairy and Egg Products~^~x~\r\n" + kFdGroup,
       "usda/FD_GROUP.txt:1: a food group is FdGrp_Cd^FdGrp_Desc"},
      {"FD_GROUP.txt", "", "usda/FD_GROUP.txt:1: the file holds no line"},
      {"WEIGHT.txt", "", "usda/WEIGHT.txt:1: the file holds no line"},
      {"WEIGHT.txt", kWeight + "~99999~^1^1^~cup~^100^^\r\n",
       "usda/WEIGHT.txt:3: a measure of the food 99999, which FOOD_DES.txt does not "
       "describe"},
      {"WEIGHT.txt", kWeight + "~01001~^2^1^~cup~^227^^\r\n",
       "usda/WEIGHT.txt:3: the food 01001 has a second measure of Seq 2"},
      {"WEIGHT.txt", "~01002~^99999999999^1^~cup~^227^^\r\n",
       "usda/WEIGHT.txt:1: Seq 99999999999 is beyond the largest Seq, 2147483647"},
      {"ABBREV.txt", butterRow,
       "usda/FOOD_DES.txt:2: the food 11124 has no row in ABBREV.txt"},
      {"ABBREV.txt", butterRow + kAbbrev,
       "usda/ABBREV.txt:2: the food 01001 has a second row"},
      {"ABBREV.txt", butterRow + kAbbrev.substr(kAbbrev.find('\n') + 2),
       "usda/ABBREV.txt:2: a row begins with its NDB number between tildes: ~01001~"},
      {"ABBREV.txt", kAbbrev.substr(0, kAbbrev.size() - 2),
       "usda/ABBREV.txt:2: the last line has no line end: the file is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    PutUsdaFolder();
    Put(std::string("usda/") + c.file, c.text);
    const Outcome run = Tool("table usda out.tbl");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, std::string("menutrove-foods: ") + c.message + "\n");
    EXPECT_FALSE(Exists("out.tbl"));
  }
}

// A negative figure is no figure of the table: each command that reads one refuses it
// with its file and line, and writes nothing.
TEST_F(FoodsTool, ANegativeFigureIsRefusedByEveryUsdaCommand) {
  // Carrots' protein, 0.93 g per 100 g, made negative.
  auto negative = [](std::string text, char separator) {
    // Searching with the separators on both sides keeps 0.93 from matching inside a longer number.
    // The minus goes in one place after the match, so "^0.93^" becomes "^-0.93^".
    const std::string figure = separator + std::string("0.93") + separator;
    return text.replace(text.find(figure) + 1, 0, "-");
  };
  Put("ABBREV.txt", kAbbrev);
  Put("picks.csv",
      "NDB_No,Name,Serving,Grams\n"
      "11124,\"Carrots, raw\",1 medium=61 g.,61\n");
  // The source CSV comes from the table while its figures are still good; the minus is added to a
  // copy afterwards, so that build meets it in the CSV alone.
  ASSERT_EQ(Tool("extract ABBREV.txt picks.csv source.csv").code, 0);
  Put("negative.txt", negative(kAbbrev, '^'));
  Put("negative.csv", negative(Get("source.csv"), ','));
  Put("kept.flb", "old");
  struct Case {
    std::string words;
    const char* message;
  } const cases[] = {
      {"extract negative.txt picks.csv", "negative.txt:2: Protein: -0.93"},
      {"make negative.txt picks.csv", "negative.txt:2: Protein: -0.93"},
      {"build negative.csv", "negative.csv:2: Protein: -0.93"},
  };
  for (const Case& c : cases) {
    for (const char* target : {"new.out", "kept.flb"}) {
      SCOPED_TRACE(c.words + " " + target);
      const Outcome run = Tool(c.words + " " + target);
      EXPECT_EQ(run.code, 1);
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
    EXPECT_FALSE(Exists("new.out"));
    EXPECT_EQ(Get("kept.flb"), "old");
  }
}

// A limit on the size of files is a full disk to the tool: a message, the old file as it
// was and no temporary file left, instead of the end of the process. The file it writes
// keeps its permissions, and a file named like a temporary one is not touched.
TEST_F(FoodsTool, AFileSizeLimitIsAFullDisk) {
  // Forty foods make a food file larger than the limit set below, while the short messages of the
  // tool, written under the same limit, still fit.
  std::string csv = kCsvHeader;
  for (int i = 0; i < 40; ++i) {
    csv += "Food " + std::to_string(100 + i) + ",1 cup";
    for (int j = 1; j <= kNutrientCount; ++j) csv += ",1";
    csv += "\n";
  }
  Put("foods.csv", csv);
  Put("kept.flb", "old");
  Put("kept.flb.tmp", "someone else's");
  // An unusual mode that a newly created file would hardly get by default, so finding it again
  // after the rewrite shows that it was carried over.
  fs::permissions(Path("kept.flb"), fs::perms(0604));
  Outcome run = Tool("from-csv foods.csv kept.flb", "ulimit -f 4;");
  EXPECT_EQ(run.code, 1) << "a status above 128 is the end by a signal";
  EXPECT_NE(run.err.find("cannot write kept.flb: File too large"), std::string::npos)
      << run.err;
  EXPECT_EQ(Get("kept.flb"), "old");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"foods.csv", "kept.flb", "kept.flb.tmp"}));

  // The limit ended with the subshell of the run before, so the same command now succeeds and
  // replaces the old bytes.
  run = Tool("from-csv foods.csv kept.flb");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Get("kept.flb").size(), 40u * kFoodRecordSize);
  EXPECT_EQ(fs::status(Path("kept.flb")).permissions(), fs::perms(0604));
  EXPECT_EQ(Get("kept.flb.tmp"), "someone else's");
}

// Covers no command at all, an unknown one, too few operands and too many. Each shows the usage on
// the error stream with code 2.
TEST_F(FoodsTool, WrongWordsShowTheUsage) {
  for (const char* words :
       {"", "frobnicate x", "to-csv", "from-csv only-one", "build a b c", "table usda"}) {
    SCOPED_TRACE(words);
    const Outcome run = Tool(words);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("usage: menutrove-foods"), std::string::npos);
  }
  // Help that was asked for is a success: the usage goes to standard output from its first
  // character, and the error stream stays empty.
  for (const char* words : {"--help", "-h", "help"}) {
    SCOPED_TRACE(words);
    const Outcome run = Tool(words);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out.find("usage: menutrove-foods"), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(FoodsTool, VersionAndUnknownOptions) {
  Outcome run = Tool("--version");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "menutrove-foods " MENUTROVE_VERSION "\n");
  // A leading dash is refused as an option even when a valid command follows it, and "-" and "--"
  // are treated alike. The answer is a single line, without the usage text.
  for (const char* words : {"-x", "--verbose to-csv a.flb", "-", "--"}) {
    SCOPED_TRACE(words);
    run = Tool(words);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("menutrove-foods: unknown option "), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

TEST_F(FoodsTool, FindListsTheTablesMatchesBestFirst) {
  FoodRecord raw = Food("Kohlrabi, raw", 36.5, 0.25, 10);
  raw.Serving.Assign("1 cup=135 g.");
  FoodRecord cooked = Food("Kohlrabi, ckd", 48, 0.5, 10);
  cooked.Serving.Assign("100 g=100 g.");
  const std::vector<TableFood> foods = {
      TableFoodOf(11242, "Kohlrabi, cooked, boiled, drained, without salt",
                  "Vegetables and Vegetable Products", cooked),
      TableFoodOf(11241, "Kohlrabi, raw", "Vegetables and Vegetable Products", raw),
      TableFoodOf(9040, "Bananas, raw", "Fruits and Fruit Juices",
                  Food("Banana, raw", 105, 0.375, 32)),
  };
  Put("usdasr26.tbl", TableFileBytes(foods));
  const std::string rawLine =
      "11241  Kohlrabi, raw              1 cup=135 g.                 36.5 kcal\n";
  Outcome run = Tool("find kohlrabi");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, rawLine +
                         "11242  Kohlrabi, ckd              100 g=100 g.                 "
                         "48.0 kcal\n");
  EXPECT_EQ(run.err, "");
  for (const char* words : {"KOHL raw", "'kohl raw'", "raw veg kohl"}) {
    SCOPED_TRACE(words);
    run = Tool(std::string("find ") + words);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, rawLine);
  }
  run = Tool("find banana");
  EXPECT_EQ(run.out.substr(0, 7), "09040  ");  // as pick lists write the number
  run = Tool("find kohlrabbi raw");            // a slip forgiven, said on standard error
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, rawLine);
  EXPECT_EQ(run.err,
            "menutrove-foods: searched \"kohlrabi raw\" for \"kohlrabbi raw\"\n");
}

TEST_F(FoodsTool, FindSaysWhenNothingMatchesOrThereIsNoTable) {
  fs::create_directories(dir_ / "nodata");
  // Goes in front of the command as an environment setting, quoted for the shell. It names an
  // empty directory, and the scratch directory has no table either, so both places fail at first.
  const std::string noData = "MENUTROVE_DATA='" + Path("nodata") + "'";
  Outcome run = Tool("find kohlrabi", noData);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "menutrove-foods: usdasr26.tbl, the food table, was not found. "
            "(looked in the current directory and in " +
                Path("nodata") + ")\n");
  Put("nodata/usdasr26.tbl",
      TableFileBytes({TableFoodOf(9040, "Bananas, raw", "Fruits and Fruit Juices",
                                  Food("Banana, raw", 105, 0.375, 32))}));
  // The table is now found in the data directory, so the message changes from a missing table to a
  // search without matches; both give code 1.
  run = Tool("find kohlrabi", noData);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "menutrove-foods: no food of the table matches \"kohlrabi\"\n");
  EXPECT_EQ(Tool("find bananas", noData).code, 0);
  // Without a word to look for, the command line itself is wrong, hence 2 and not 1.
  EXPECT_EQ(Tool("find", noData).code, 2);
}

}  // namespace
