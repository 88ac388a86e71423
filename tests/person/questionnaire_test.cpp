#include "person/questionnaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "person/compute_goals.h"
#include "person/sign_in.h"
#include "records/intake_choice_file.h"
#include "tests/person/person_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// ---- The rules ----

TEST(Questionnaire, AgeBands) {
  // A band includes its upper limit: 5 is still 'a' and 5.5 is 'b', 49 is still 'f' and 49.05 is
  // 'g'. Ages can be fractions, so the cases sit close to both sides of a limit.
  const std::pair<double, char> cases[] = {
      {3, 'a'},  {5, 'a'},  {5.5, 'b'},  {9, 'b'},  {9.01, 'c'},  {13, 'c'},
      {17, 'd'}, {21, 'e'}, {21.5, 'f'}, {49, 'f'}, {49.05, 'g'}, {99.9995, 'g'},
  };
  for (const auto& [age, band] : cases) {
    SCOPED_TRACE(age);
    EXPECT_EQ(AgeBand(age), band);
  }
}

TEST(Questionnaire, AgesTakenAndTheirNotices) {
  constexpr std::string_view kInfants =
      "This program is not designed for infants.  You must be at least 3.";
  constexpr std::string_view kOld =
      "You don't need my advice.  Keep eating whatever you're eating now.";
  struct Case {
    double age;
    bool accepted;
    std::optional<std::string_view> notice;
  };
  // Acceptance and notice are separate decisions with slightly different limits. 2.9995 is
  // accepted yet still draws the infants notice, while 2.999 is refused; at the other end 99.9995
  // is accepted with a notice and 100 is refused. Deriving one result from the other would break
  // these two cases.
  const Case cases[] = {
      {0, false, kInfants},         {2.5, false, kInfants},  {2.999, false, kInfants},
      {2.9995, true, kInfants},     {3, true, std::nullopt}, {50, true, std::nullopt},
      {99.999, true, std::nullopt}, {99.9995, true, kOld},   {100, false, kOld},
      {-4, false, kInfants},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(IsAcceptedAge(c.age), c.accepted);
    EXPECT_EQ(AgeNotice(c.age), c.notice);
  }
}

TEST(Questionnaire, WhichQuestionsAnAgeAsks) {
  // The upper limit lies a little past 49, so a woman of 49.05 is already in band 'g' and is still
  // asked. That is why band 'g' has tables with and without the two extra letters.
  EXPECT_TRUE(AsksPregnancy('F', 13.5));
  EXPECT_TRUE(AsksPregnancy('F', 49.05));
  EXPECT_FALSE(AsksPregnancy('F', 13));
  EXPECT_FALSE(AsksPregnancy('F', 49.1));
  EXPECT_FALSE(AsksPregnancy('M', 30));
  // These limits are exclusive: 17, 13 and 10 themselves skip the question, and a hundredth more
  // asks it.
  EXPECT_FALSE(AsksWeight(17));
  EXPECT_TRUE(AsksWeight(17.01));
  EXPECT_FALSE(AsksActivity(13));
  EXPECT_TRUE(AsksActivity(13.01));
  EXPECT_FALSE(AsksSmoking(10));
  EXPECT_TRUE(AsksSmoking(10.01));
}

TEST(Questionnaire, WeightsAndTheirFactor) {
  // Zero has to stay outside the accepted range, since the dialogue takes it as the request for
  // the height and weight chart.
  EXPECT_FALSE(IsAcceptedWeight(85));
  EXPECT_TRUE(IsAcceptedWeight(86));
  EXPECT_TRUE(IsAcceptedWeight(240.5));
  EXPECT_FALSE(IsAcceptedWeight(241));
  EXPECT_FALSE(IsAcceptedWeight(0));
  // The factor is the weight divided by 120 for a woman and 154 for a man, so 180 / 120 and 231 /
  // 154 both give 1.5.
  EXPECT_DOUBLE_EQ(WeightFactor('F', 120), 1);
  EXPECT_DOUBLE_EQ(WeightFactor('M', 154), 1);
  EXPECT_DOUBLE_EQ(WeightFactor('F', 180), 1.5);
  EXPECT_DOUBLE_EQ(WeightFactor('M', 231), 1.5);
}

TEST(Questionnaire, TheActivityRatingIsTheLinesFirstWordAsAPlainNumber) {
  // FirstWord only splits: it skips leading blanks and stops at the next one, without judging the
  // word, so "4x 5" yields "4x". A line of blanks yields nothing rather than an empty word.
  const std::pair<const char*, std::optional<std::string_view>> words[] = {
      {"", std::nullopt},     {"    ", std::nullopt}, {"3", "3"},
      {"  4  and more", "4"}, {"2.5", "2.5"},         {"4x 5", "4x"},
  };
  for (const auto& [line, word] : words) {
    SCOPED_TRACE(line);
    EXPECT_EQ(FirstWord(line), word);
  }
  // The whole word must be a number: "4x" is not read as 4, and a fraction such as "1/2" is
  // refused here although the age question takes one.
  const std::pair<const char*, std::optional<double>> numbers[] = {
      {"3", 3},
      {"2.5", 2.5},
      {"4x", std::nullopt},
      {"abc", std::nullopt},
      {"1/2", std::nullopt},
      {"1e0", 1},
  };
  for (const auto& [word, number] : numbers) {
    SCOPED_TRACE(word);
    EXPECT_EQ(PlainNumber(word), number);
  }
}

TEST(Questionnaire, RatingsAndTheirFactor) {
  // The top limit is slightly above 5, so 5.005 passes and 5.01 does not; the bottom limit has no
  // such slack at 0.99.
  EXPECT_FALSE(IsAcceptedRating(0.99));
  EXPECT_TRUE(IsAcceptedRating(1));
  EXPECT_TRUE(IsAcceptedRating(5.005));
  EXPECT_FALSE(IsAcceptedRating(5.01));
  // The factors lie on a line, 0.7 plus a tenth of the rating: 2.5 gives 0.7 + 0.25 = 0.95.
  // Ratings between whole numbers are therefore not rounded first.
  const std::pair<double, double> factors[] = {{1, 0.8}, {3, 1}, {5, 1.2}, {2.5, 0.95}};
  for (const auto& [rating, factor] : factors) {
    SCOPED_TRACE(rating);
    EXPECT_DOUBLE_EQ(ActivityFactor(rating), factor);
  }
}

TEST(Questionnaire, BaseTableNames) {
  // The name is the sex, the band and the two y/n answers. A blank marks a question that was not
  // asked and is left out of the name, so "Fg" and "FgNN" are different tables.
  const std::pair<GoalAnswers, const char*> cases[] = {
      {{'M', 'd', ' ', ' '}, "Md.rda"},
      {{'F', 'f', 'Y', 'N'}, "FfYN.rda"},
      {{'F', 'g', ' ', ' '}, "Fg.rda"},
      {{'F', 'g', 'N', 'N'}, "FgNN.rda"},
  };
  for (const auto& [answers, name] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(BaseTableName(answers), name);
  }
}

TEST(Questionnaire, BaseTableLines) {
  // A line that is not wholly a number counts as 0, so "1,5" gives 0 and not 1. In the last case
  // the 1 and its 24 zeros fill the 25 characters, which drops the 99 and leaves 1e24.
  const std::pair<std::string, double> cases[] = {
      {"3000", 3000},
      {".5", 0.5},
      {" 12 ", 12},
      {"abc", 0},
      {"", 0},
      {"1.5e2", 150},
      {"-.5", -0.5},
      {"1,5", 0},
      {".", 0},
      {"1" + std::string(24, '0') + "99", 1e24},  // only 25 characters are read
  };
  for (const auto& [line, value] : cases) {
    SCOPED_TRACE(line);
    EXPECT_DOUBLE_EQ(BaseTableValue(line), value);
  }
}

TEST(Questionnaire, CarbohydratesAndFatFollowTheScaledCaloriesAndTheSmokerAddsAfter) {
  NutrientRow base{};
  // Giving each goal its own index as its value makes a goal that lands in the wrong place show
  // up.
  for (int j = 1; j <= kNutrientCount; ++j) base[j] = j;
  base[kCalories] = 2000;
  // Calories become 2000 * 1.5 * 1.2 = 3600, then carbohydrates are 3600 * 0.12 = 432 and fat is
  // 3600 * 0.0333 = 119.88.
  GoalAnswers answers{'M', 'f', ' ', ' ', 1.5, 1.2, false};
  NutrientRow plain = GoalsFromBase(base, answers);
  EXPECT_DOUBLE_EQ(plain[kCalories], 3600);
  EXPECT_DOUBLE_EQ(plain[kCarbohydrates], 432);
  EXPECT_DOUBLE_EQ(plain[kFat], 119.88);
  for (int j = 5; j <= kNutrientCount; ++j) EXPECT_EQ(plain[j], j) << j;

  answers.smoker = true;
  // The smoker's 100 calories come after the shares are taken. Added earlier, they would make
  // carbohydrates 3700 * 0.12 = 444 instead of 432.
  NutrientRow smoker = GoalsFromBase(base, answers);
  EXPECT_DOUBLE_EQ(smoker[kCalories], 3700);
  EXPECT_DOUBLE_EQ(smoker[kCarbohydrates], 432);
  EXPECT_DOUBLE_EQ(smoker[kFat], 119.88);
  EXPECT_DOUBLE_EQ(smoker[kVitaminC], 9 + 30);
  EXPECT_DOUBLE_EQ(smoker[kThiamin], 10.2);
  EXPECT_DOUBLE_EQ(smoker[kCalcium], 17 + 200);
  EXPECT_EQ(smoker[kSodium], 16);
}

// ---- The dialogue ----

// The base table every dialogue test uses: the carbohydrate and fat lines are replaced
// by the calorie shares, ".8" reads as 0.8, a line that is no number as 0, and the
// missing last line as 0.
const std::vector<std::string> kTableLines = {
    "2000", "50", "999", "999", "20",   "300", "30", "1000", "60", "1.5", "1.7",
    "19",   ".8", "n/a", "200", "2400", "800", "10", "3500", "15", "350"};

// Builds the goals a dialogue should save, given the two factors and the smoking answer. The loop
// ends at 21 because kTableLines has 21 entries, and goal 22 stands for the missing line. Goals
// 13, 14 and 22 are then set as literals, so the odd lines are checked without relying on
// BaseTableValue.
NutrientRow ExpectedGoals(double weightFactor, double activityFactor, bool smoker) {
  NutrientRow goals{};
  for (int j = 1; j <= 21; ++j) goals[j] = BaseTableValue(kTableLines[j - 1]);
  goals[13] = 0.8;
  goals[14] = 0;
  goals[22] = 0;
  goals[kCalories] = 2000 * weightFactor * activityFactor;
  goals[kCarbohydrates] = goals[kCalories] * 0.12;
  goals[kFat] = goals[kCalories] * 0.0333;
  // This must follow the carbohydrate and fat lines, which use the calories before the smoker's
  // addition.
  if (smoker) {
    goals[kCalories] += 100;
    goals[kVitaminC] += 30;
    goals[kThiamin] += 0.2;
    goals[kCalcium] += 200;
  }
  // Rounding comes last, on finished values. The store is compared exactly with numbers that went
  // through the six-byte file format, and a double such as 0.8 would not match its rounded form.
  for (int j = 1; j <= kNutrientCount; ++j) goals[j] = RoundToReal48(goals[j]);
  return goals;
}

// One scripted dialogue and what it must lead to. The first key dismisses the explanation; after
// that, one-letter answers need no Enter and typed lines end in "\r". Only the named table is
// written, so answers that choose another one fail with a missing file.
struct Interview {
  const char* name;
  std::vector<std::string> keys;  // typed one after another
  const char* table;
  double weightFactor;
  double activityFactor;
  bool smoker;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Interview& i, std::ostream* os) { *os << i.name; }

class QuestionnaireTest : public PersonTest {
 protected:
  // Signs in a new person, Pat, from the command line.
  void SignInPat(const std::vector<std::string>& keys) {
    // The strings run together in one key queue; splitting them only keeps each answer readable.
    for (const std::string& k : keys) backend.Type(k);
    store.Arguments = {"Pat"};
    SignIn(store, con, true);
  }
};

// WithParamInterface is added to the fixture because QuestionnaireTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class InterviewTest : public QuestionnaireTest,
                      public ::testing::WithParamInterface<Interview> {};

TEST_P(InterviewTest, WritesTheGoalsFileFromTheChosenTable) {
  const Interview& in = GetParam();
  WriteTable(in.table, kTableLines);
  WriteFile("htwt.txt", "HEIGHT AND WEIGHT TEST CHART\r\n");
  SignInPat(in.keys);

  NutrientRow expected = ExpectedGoals(in.weightFactor, in.activityFactor, in.smoker);
  EXPECT_EQ(ReadFile("Pat"), GoalsBytes(expected));
  // Changed only after the file comparison: the file keeps the table's sodium of 2400, while the
  // loaded row holds 3000.
  expected[kSodium] = 3000;
  EXPECT_EQ(store.NutrientMatrix[0], expected);
  // An empty queue shows that each scripted answer was read, so no expected question was skipped.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(store.InputLine.str(), "Pat");
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InterviewTest,
    ::testing::Values(
        // The chart, a weight out of range, blank lines before the rating and words
        // after it, a smoker.
        Interview{"ManOf30",
                  {"x", "2", "30\r", "m", "0\r", "q", "300\r", "185\r", "\r", "   \r",
                   "  5 junk\r", "y"},
                  "Mf.rda",
                  185.0 / 154,
                  1.2,
                  true},
        Interview{"WomanOf49_05IsAskedAboutPregnancy",
                  {"x", "2", "49.05\r", "f", "y", "n", "120\r", "3\r", "n"},
                  "FgYN.rda",
                  1,
                  1,
                  false},
        Interview{"WomanOf49_1IsNot",
                  {"x", "2", "49.1\r", "F", "150\r", "1\r", "N"},
                  "Fg.rda",
                  1.25,
                  0.8,
                  false},
        Interview{"WomanOf30NeitherPregnantNorNursing",
                  {"x", "2", "30\r", "f", "n", "n", "85\r", "86\r", "3\r", "n"},
                  "FfNN.rda",
                  86.0 / 120,
                  1,
                  false},
        Interview{"BoyOf17HasNoWeightQuestion",
                  {"x", "2", "17\r", "M", "4\r", "n"},
                  "Md.rda",
                  1,
                  1.1,
                  false},
        Interview{"ChildOf10IsAskedAgeAndSexOnly",
                  {"x", "2", "10\r", "m"},
                  "Mc.rda",
                  1,
                  1,
                  false},
        Interview{
            "GirlOf11WhoSmokes", {"x", "2", "11\r", "f", "y"}, "Fc.rda", 1, 1, true},
        Interview{
            "RatingNotANumberIsAskedAgain",
            {"x", "2", "25\r", "m", "154\r", "abc\r", "0.5\r", "5.5\r", "2.5\r", "n"},
            "Mf.rda",
            1,
            0.95,
            false},
        Interview{"AgesRetried",
                  {"x", "2", "\r", "abc\r", "2.5\r", "100\r", "3\r", "q", "f"},
                  "Fa.rda",
                  1,
                  1,
                  false},
        Interview{"FiveAndAHalfIsReadAs51Over2",
                  {"x", "2", "5 1/2\r", "m", "154\r", "3\r", "n"},
                  "Mf.rda",
                  1,
                  1,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionnaireTest, ExplainsFirstInABlinkingFrame) {
  WriteTable("Mc.rda", kTableLines);
  SignInPat({"x", "2", "10\r", "m"});
  ASSERT_FALSE(shown.empty());
  const ScreenMemory& s = shown.front();
  EXPECT_EQ(TextAt(s, 10, 10, 48), "I have no nutritional requirements file for you.");
  const std::pair<int, const char*> lines[] = {
      {11, "         I will calculate your requirements from your"},
      {12, "         answers to the questions that follow.  In the"},
      {13, "         future, when you sign on, your requirements"},
      {14, "         file will be loaded automatically.  You may"},
      {15, "         alter the file by going to the submenu 'Utilities'"},
      {16, "         and selecting 'Alter RDAs'.  If you ever want"},
      {17, "         to start over with a fresh requirements file,"},
      {18, "         delete Pat from the DOS prompt."},
      {19, ""},
      {20, "                Press any key to continue."},
  };
  for (const auto& [row, text] : lines) {
    SCOPED_TRACE(row);
    // Written from column 1; the frame stands in column 8 and the text ends by 59.
    std::string expected = std::string(text).substr(std::min<size_t>(8, strlen(text)));
    expected.resize(51, ' ');
    EXPECT_EQ(TextAt(s, row, 9, 51), expected);
  }
  // The frame keeps one blank column beside the widest line (ending in column 59).
  EXPECT_EQ(TextAt(s, 9, 8, 1), "\xC9");
  EXPECT_EQ(TextAt(s, 21, 61, 1), "\xBC");
  EXPECT_EQ(AttrAt(s, 9, 8), 0xF0);
  EXPECT_EQ(s.cursorShape, CursorShape::kHidden);
}

TEST_F(QuestionnaireTest, AsksEachQuestionWhereItBelongs) {
  WriteTable("FfYY.rda", kTableLines);
  WriteFile("htwt.txt", "HEIGHT AND WEIGHT TEST CHART\r\n");
  TypeWhenShown("Q to exit", "q130\r2\ry");
  SignInPat({"x", "2", "100\r", "30\r", "f", "y", "y", "0\r"});

  auto age = ScreenWith("You don't need my advice.");
  ASSERT_TRUE(age);
  EXPECT_EQ(TextAt(*age, 5, 10, 66),
            "You don't need my advice.  Keep eating whatever you're eating now.");
  EXPECT_EQ(TextAt(*age, 10, 10, 27), "What is your age in years? ");

  auto sex = ScreenWith("Are you nursing?");
  ASSERT_TRUE(sex);
  EXPECT_EQ(TextAt(*sex, 12, 10, 27), "What is your sex (m or f)? ");
  EXPECT_EQ(TextAt(*sex, 13, 10, 24), "Are you pregnant? (y/n) ");
  EXPECT_EQ(TextAt(*sex, 14, 10, 23), "Are you nursing? (y/n) ");
  EXPECT_EQ(RowText(*sex, 15), "");  // answers are not echoed
  EXPECT_EQ(sex->cursorShape, CursorShape::kBlock);

  auto weight = ScreenWith("Enter '0' for height");
  ASSERT_TRUE(weight);
  EXPECT_EQ(TextAt(*weight, 24, 10, 43), "Enter '0' for height and weight information");
  EXPECT_EQ(TextAt(*weight, 10, 5, 65),
            "Given your height and build, what do you think you should weigh? ");
  auto chart = ScreenWith("HEIGHT AND WEIGHT TEST CHART");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->cursorShape, CursorShape::kHidden);

  auto activity = ScreenWith("rate your level");
  ASSERT_TRUE(activity);
  EXPECT_EQ(TextAt(*activity, 10, 10, 50),
            "On a scale of 1 (sedentary) to 5 (very strenuous),");
  EXPECT_EQ(TextAt(*activity, 11, 10, 29), "rate your level of activity. ");

  auto smoke = ScreenWith("Do you smoke?");
  ASSERT_TRUE(smoke);
  EXPECT_EQ(TextAt(*smoke, 10, 10, 20), "Do you smoke? (y/n) ");

  EXPECT_EQ(store.NoticeLine.str(),
            "You don't need my advice.  Keep eating whatever you're eating now.");
  EXPECT_EQ(store.RdaTable(kCalories), RoundToReal48(2000 * (130.0 / 120) * 0.9 + 100));
}

TEST_F(QuestionnaireTest, AMissingChartSaysSoUntilAKeyAndTheWeightIsAskedAgain) {
  WriteTable("Me.rda", kTableLines);
  std::vector<std::string> rowOne;
  backend.onKeyWait = [&](const ScreenMemory& s) { rowOne.push_back(RowText(s, 1)); };
  SignInPat({"x", "2", "20\r", "m", "0\r", "q", "154\r", "3\r", "n"});
  EXPECT_EQ(store.RdaTable(kCalories), 2000);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(std::count(rowOne.begin(), rowOne.end(), "File not found."), 1);
}

TEST_F(QuestionnaireTest, WritesTheTablesCaloriesAndTheirCarbohydratesExactly) {
  std::vector<std::string> lines = kTableLines;
  lines[0] = "3000";
  WriteTable("Mc.rda", lines);
  SignInPat({"x", "2", "10\r", "m"});
  std::string bytes = ReadFile("Pat").value();
  ASSERT_EQ(bytes.size(), 132u);
  EXPECT_EQ(bytes.substr(0, 6), Record({0x8C, 0x00, 0x00, 0x00, 0x80, 0x3B}));
  EXPECT_EQ(bytes.substr(12, 6), Record({0x89, 0x00, 0x00, 0x00, 0x00, 0x34}));  // 360
}

// A table that is missing after the questions is said, and the answers are kept: once
// the table is there, a try gives the goals they ask for.
TEST_F(QuestionnaireTest, AMissingBaseTableIsSaidAndTriedAgainWithTheAnswers) {
  WriteTable("Mb.rda", kTableLines);  // the table of another band
  int shown = 0;
  backend.onKeyWait = [&](const ScreenMemory& s) {
    if (Shows(s, "The goal table Mc.rda is in neither this folder nor the data") &&
        shown++ == 0)
      WriteTable("Mc.rda", kTableLines);
  };
  SignInPat({"x", "2", "10\r", "m", "1"});
  EXPECT_EQ(shown, 1);
  auto notice = ScreenWith("The goal table Mc.rda");
  ASSERT_TRUE(notice);
  EXPECT_TRUE(Shows(*notice, "1. Try again with your answers (once the table is there)"));
  EXPECT_TRUE(Shows(*notice, "2. Type the goals in the goals editor"));
  EXPECT_FALSE(Shows(*notice, "1989 allowances instead"));
  EXPECT_EQ(store.RdaTable(kCalories), 2000);
  EXPECT_EQ(ReadFile("Pat").value().substr(0, 6), Record(2000));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(QuestionnaireTest, AMissingTodaysTableOffersThe1989AllowancesInstead) {
  WriteTable("Mc.rda", kTableLines);  // no M9.dri anywhere
  SignInPat({"x", "1", "10\r", "m", "2"});
  auto notice =
      ScreenWith("The goal table M9.dri is in neither this folder nor the data");
  ASSERT_TRUE(notice);
  EXPECT_TRUE(Shows(*notice, "2. Take the 1989 allowances instead"));
  EXPECT_TRUE(Shows(*notice, "3. Type the goals in the goals editor"));
  EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
  EXPECT_EQ(store.RdaTable(kCalories), 2000);
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice.standard, IntakeStandard::kRda1989);
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice.age, 10);
  EXPECT_TRUE(ReadFile("Pat"));
}

// With no table at all, the goals are typed; the choice and the answers are kept for
// the goals the editor saves.
TEST_F(QuestionnaireTest, WithoutTablesTheGoalsAreTypedInTheEditor) {
  backend.Type("x110\rm21800\r");
  backend.Extended(kScanPgDn);
  SignInPat({"y"});
  EXPECT_TRUE(ScreenWith("The goal table Mc.rda is in neither"));
  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_EQ(store.RdaTable(kCalories), 1800);
  EXPECT_EQ(ReadFile("Pat").value().substr(0, 6), Record(1800));
  const ChoiceFileReading choice = ReadIntakeChoiceFile("Pat");
  EXPECT_EQ(choice.choice.standard, IntakeStandard::kDri);
  EXPECT_EQ(choice.choice.age, 10);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(QuestionnaireTest, TheShippedTablesComeFromTheDataDirectory) {
  std::filesystem::path data = std::getenv("MENUTROVE_DATA");
  std::ofstream(data / "Mc.rda", std::ios::binary) << "1800\r\n";
  SignInPat({"x", "2", "10\r", "m"});
  EXPECT_EQ(store.RdaTable(kCalories), 1800);
  EXPECT_EQ(store.RdaTable(2), 0);
  EXPECT_TRUE(ReadFile("Pat"));
}

TEST_F(QuestionnaireTest, NothingInTheDataDirectoryStandsInForAGoalsFile) {
  std::filesystem::path data = std::getenv("MENUTROVE_DATA");
  std::ofstream(data / "Pat", std::ios::binary) << std::string(132, '\x81');
  std::filesystem::create_directory(data / "Pat2");
  WriteTable("Mc.rda", kTableLines);
  for (const char* name : {"Pat", "Pat2"}) {
    SCOPED_TRACE(name);
    backend.Type("x210\rm");
    store.Arguments = {name};
    SignIn(store, con, true);
    EXPECT_EQ(store.RdaTable(kCalories), 2000);  // from the questionnaire
    EXPECT_TRUE(ReadFile(name));
  }
}

TEST_F(QuestionnaireTest, ValuesBeyondTheFileRangeAreClampedNotGarbled) {
  std::vector<std::string> lines = kTableLines;
  lines[0] = "1.5e38";
  WriteTable("Mf.rda", lines);
  SignInPat({"x", "2", "30\r", "m", "240\r", "5\r", "n"});
  EXPECT_EQ(store.RdaTable(kCalories), kReal48Max);
  EXPECT_EQ(store.RdaTable(kCarbohydrates),
            RoundToReal48(1.5e38 * (240.0 / 154) * 1.2 * 0.12));
}

}  // namespace
