// The choice between today's Dietary Reference Intakes and the 1989 allowances: the
// goals of each life-stage group, the choice kept at sign-in, and the goals editor's
// heading and F2 that changes the choice.
#include "person/intake_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "core/real48.h"
#include "person/goals_editor.h"
#include "person/intake_goals.h"
#include "person/sign_in.h"
#include "platform/keys.h"
#include "records/goals_file.h"
#include "tests/person/person_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// Goal numbers the code does not name.
namespace row {
constexpr int kDietaryFiber = 7;
constexpr int kVitaminA = 8;
constexpr int kVitaminB6 = 13;
constexpr int kFolacin = 15;
constexpr int kIron = 18;
constexpr int kPotassium = 19;
constexpr int kZinc = 20;
constexpr int kMagnesium = 21;
constexpr int kVitaminE = 22;
}  // namespace row

TEST(DriTableNames, ByExactAgeSexPregnancyAndNursing) {
  struct Case {
    int age;
    bool female, pregnant, nursing;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {3, false, false, false, {"C1.dri"}},
      {4, true, false, false, {"C4.dri"}},
      {8, false, false, false, {"C4.dri"}},
      {9, true, false, false, {"F9.dri"}},
      {13, false, false, false, {"M9.dri"}},
      {14, false, false, false, {"M14.dri"}},
      {18, true, false, false, {"F14.dri"}},
      {19, true, false, false, {"F19.dri"}},
      {30, false, false, false, {"M19.dri"}},
      {31, true, false, false, {"F31.dri"}},
      {50, false, false, false, {"M31.dri"}},
      {51, true, false, false, {"F51.dri"}},
      {70, false, false, false, {"M51.dri"}},
      {71, false, false, false, {"M71.dri"}},
      {99, true, false, false, {"F71.dri"}},
      {13, true, true, false, {"P14.dri"}},
      {17, true, true, false, {"P14.dri"}},
      {19, true, false, true, {"N19.dri"}},
      {49, true, true, false, {"P31.dri"}},
      {25, true, true, true, {"P19.dri", "N19.dri"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "age " << c.age << (c.female ? " F" : " M")
                 << (c.pregnant ? " pregnant" : "") << (c.nursing ? " nursing" : ""));
    LifeStage stage;
    stage.Known = true;
    stage.AgeYears = c.age;
    stage.Female = c.female;
    stage.Pregnant = c.pregnant;
    stage.Nursing = c.nursing;
    EXPECT_EQ(DriTableNames(stage), c.names);
  }
}

TEST(LifeStageText, SaysWhoTheGoalsAreFor) {
  const std::pair<LifeStage, const char*> cases[] = {
      {{true, 6, false, false, false, false}, "a child of 6"},
      {{true, 11, true, false, false, true}, "a girl of 11, who smokes"},
      {{true, 40, true, false, false, false}, "a woman of 40"},
      {{true, 72, false, false, false, true}, "a man of 72, who smokes"},
      {{true, 17, true, true, false, false}, "a woman of 17, pregnant"},
      {{true, 30, true, true, true, true},
       "a woman of 30, pregnant and nursing, who smokes"},
  };
  for (const auto& [stage, text] : cases) EXPECT_EQ(LifeStageText(stage), text);
}

TEST(SignInGoals, SodiumIsRaisedTo3000OnlyForThe1989Allowances) {
  const NutrientRow file = Goals({{1, 2200}, {kSodium, 2300}});
  EXPECT_EQ(SignInGoals(file, IntakeStandard::kRda1989)[kSodium], 3000);
  EXPECT_EQ(SignInGoals(file, IntakeStandard::kDri), file);
}

TEST(GoalsFromTable, TodaysCaloriesSetFatAndSaturatedFatAndTheSmokerGetsVitaminC) {
  NutrientRow table{};
  for (int j = 1; j <= kNutrientCount; ++j) table[j] = j;
  const NutrientRow goals = GoalsFromTable(table, 1800, IntakeStandard::kDri, true);
  EXPECT_EQ(goals[kCalories], 1800);
  EXPECT_EQ(goals[kCarbohydrates], 3);  // an allowance of its own
  EXPECT_DOUBLE_EQ(goals[kFat], 1800 * 0.0333);
  EXPECT_DOUBLE_EQ(goals[kSaturatedFat], 20);
  EXPECT_EQ(goals[kVitaminC], 9 + 35);
  EXPECT_EQ(goals[kThiamin], 10);
  EXPECT_EQ(goals[kCalcium], 17);
}

// The shipped goal tables, in the data directory the tests read.
void CopyShippedTables() {
  const std::filesystem::path data = std::getenv("MENUTROVE_DATA");
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(MENUTROVE_SOURCE_DIR) + "/data")) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".rda" || ext == ".dri")
      std::filesystem::copy_file(entry.path(), data / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

// ---- A new person on today's intakes, one life-stage group after another ----

struct GoalCase {
  const char* name;
  std::vector<std::string> keys;  // after the explanation and the choice
  double calories;                // the 1989 energy, scaled, and the smoker's 100
  double caloriesFollowed;        // before the smoker's 100
  std::vector<std::pair<int, double>> goals;
  LifeStage stage;
};

void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class GoalCaseTest : public PersonTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalCaseTest, TheQuestionnaireSetsTheGroupsGoalsAndKeepsTheChoice) {
  const GoalCase& c = GetParam();
  CopyShippedTables();
  backend.Type("x1");
  for (const std::string& k : c.keys) backend.Type(k);
  store.Arguments = {"Pat"};
  SignIn(store, con, true);
  EXPECT_EQ(backend.KeysLeft(), 0u);

  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_EQ(store.Stage.AgeYears, c.stage.AgeYears);
  EXPECT_EQ(store.Stage.Female, c.stage.Female);
  EXPECT_EQ(store.Stage.Pregnant, c.stage.Pregnant);
  EXPECT_EQ(store.Stage.Nursing, c.stage.Nursing);
  EXPECT_EQ(store.Stage.Smoker, c.stage.Smoker);
  EXPECT_TRUE(store.Stage.Known);
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice.stage, store.Stage);

  EXPECT_EQ(store.RdaTable(kCalories), RoundToReal48(c.calories));
  EXPECT_EQ(store.RdaTable(kFat), RoundToReal48(c.caloriesFollowed * 0.0333));
  EXPECT_EQ(store.RdaTable(kSaturatedFat), RoundToReal48(c.caloriesFollowed * 0.1 / 9));
  EXPECT_EQ(store.RdaTable(kCholesterol), 300);
  for (auto [j, value] : c.goals) {
    SCOPED_TRACE(NutrientNames[j]);
    EXPECT_EQ(store.RdaTable(j), RoundToReal48(value));
  }
  // What sign-in loaded is the goals file, sodium included.
  EXPECT_EQ(ReadFile("Pat"), GoalsBytes(store.NutrientMatrix[0]));
}

LifeStage Stage(int age, bool female, bool pregnant, bool nursing, bool smoker) {
  return LifeStage{true, age, female, pregnant, nursing, smoker};
}

INSTANTIATE_TEST_SUITE_P(
    Groups, GoalCaseTest,
    ::testing::Values(
        // Energy from FfNN.rda (2200) at the reference weight and activity 3.
        GoalCase{"WomanOf40",
                 {"40\r", "f", "n", "n", "120\r", "3\r", "n"},
                 2200,
                 2200,
                 {{kProtein, 46},
                  {kCarbohydrates, 130},
                  {row::kDietaryFiber, 25},
                  {row::kVitaminA, 700},
                  {kVitaminC, 75},
                  {kThiamin, 1.1},
                  {row::kFolacin, 400},
                  {kSodium, 2300},
                  {kCalcium, 1000},
                  {row::kIron, 18},
                  {row::kPotassium, 2600},
                  {row::kMagnesium, 320},
                  {row::kVitaminE, 15}},
                 Stage(40, true, false, false, false)},
        // FdYN.rda (2500), no weight question at 17, activity 4.
        GoalCase{"PregnantWomanOf17",
                 {"17\r", "f", "y", "n", "4\r", "n"},
                 2750,
                 2750,
                 {{kProtein, 71},
                  {kCarbohydrates, 175},
                  {row::kVitaminA, 750},
                  {kVitaminC, 80},
                  {row::kFolacin, 600},
                  {kCalcium, 1300},
                  {row::kIron, 27},
                  {row::kZinc, 12},
                  {row::kMagnesium, 400},
                  {kSodium, 2300}},
                 Stage(17, true, true, false, false)},
        // Mg.rda (2300), 185 pounds, activity 2.
        GoalCase{"ManOf72",
                 {"72\r", "m", "185\r", "2\r", "n"},
                 2300 * (185.0 / 154) * 0.9,
                 2300 * (185.0 / 154) * 0.9,
                 {{kProtein, 56},
                  {row::kDietaryFiber, 30},
                  {row::kVitaminA, 900},
                  {kVitaminC, 90},
                  {row::kVitaminB6, 1.7},
                  {kCalcium, 1200},
                  {row::kIron, 8},
                  {row::kPotassium, 3400},
                  {row::kZinc, 11},
                  {row::kMagnesium, 420}},
                 Stage(72, false, false, false, false)},
        // Mb.rda (2000); a child of 6 is asked only age and sex.
        GoalCase{"ChildOf6",
                 {"6\r", "m"},
                 2000,
                 2000,
                 {{kProtein, 19},
                  {kCarbohydrates, 130},
                  {row::kVitaminA, 400},
                  {kVitaminC, 25},
                  {kSodium, 1500},
                  {kCalcium, 1000},
                  {row::kIron, 10},
                  {row::kZinc, 5},
                  {row::kMagnesium, 130},
                  {row::kVitaminE, 7}},
                 Stage(6, false, false, false, false)},
        // FfNY.rda (2700) at 132 pounds, activity 3, and the smoker's 100 kcal; the
        // smoker's 35 mg of vitamin C and nothing else.
        GoalCase{"NursingSmokerOf30",
                 {"30\r", "f", "n", "y", "132\r", "3\r", "y"},
                 2700 * 1.1 + 100,
                 2700 * 1.1,
                 {{kProtein, 71},
                  {kCarbohydrates, 210},
                  {row::kVitaminA, 1300},
                  {kVitaminC, 155},
                  {kThiamin, 1.4},
                  {kCalcium, 1000},
                  {row::kIron, 9},
                  {row::kZinc, 12},
                  {row::kVitaminE, 19}},
                 Stage(30, true, false, true, true)},
        // FfYY.rda (2700): each goal the larger of pregnancy's and nursing's.
        GoalCase{"PregnantAndNursingWomanOf25",
                 {"25\r", "f", "y", "y", "120\r", "3\r", "n"},
                 2700,
                 2700,
                 {{kCarbohydrates, 210},
                  {row::kVitaminA, 1300},
                  {kVitaminC, 120},
                  {row::kFolacin, 600},
                  {row::kIron, 27},
                  {row::kPotassium, 2900},
                  {row::kZinc, 12},
                  {row::kMagnesium, 350},
                  {row::kVitaminE, 19}},
                 Stage(25, true, true, true, false)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Sign-in: the kept choice ----

class ChoiceAtSignInTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    WriteFile("Pat", GoalsBytes(fileGoals));
  }
  void SignInPat() {
    store.Arguments = {"Pat"};
    SignIn(store, con, true);
  }
  NutrientRow fileGoals = Goals({{1, 2200}, {2, 46}, {kSodium, 2300}, {22, 15}});
};

TEST_F(ChoiceAtSignInTest, APersonMadeBeforeTheChoiceSignsInAsEver) {
  SignInPat();
  EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
  EXPECT_FALSE(store.Stage.Known);
  EXPECT_EQ(store.RdaTable(kSodium), 3000);
  EXPECT_FALSE(ReadFile("Pat.ref"));  // nothing is written for such a person
}

TEST_F(ChoiceAtSignInTest, AKeptChoiceSetsTheStandardTheStageAndSodium) {
  WriteIntakeChoiceFile(
      "Pat", MakeIntakeChoice(IntakeStandard::kRda1989, 40, true, false, false, true));
  SignInPat();
  EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
  EXPECT_EQ(store.Stage, (LifeStage{true, 40, true, false, false, true}));
  EXPECT_EQ(store.RdaTable(kSodium), 3000);

  WriteIntakeChoiceFile(
      "Pat", MakeIntakeChoice(IntakeStandard::kDri, 40, true, false, true, false));
  SignInPat();
  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_TRUE(store.Stage.Nursing);
  EXPECT_EQ(store.NutrientMatrix[0], fileGoals);  // sodium 2300, a limit
}

TEST_F(ChoiceAtSignInTest, ADamagedChoiceIsTheOldAllowancesAndSaysSo) {
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder" : "a damaged file");
    if (folder) {
      std::filesystem::remove("Pat.ref");
      std::filesystem::create_directory("Pat.ref");
    } else {
      WriteFile("Pat.ref", "Menutrove intake choice 1\r\nstandard DRI\r\nage 4");
    }
    store = Store{};
    shown.clear();
    backend.Type("x");
    SignInPat();
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
    EXPECT_FALSE(store.Stage.Known);
    EXPECT_EQ(store.RdaTable(kSodium), 3000);
    auto notice = ScreenWith("I cannot read your choice of goals in Pat.ref,");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(Shows(*notice, "so your goals are taken as the 1989 allowances."));
    EXPECT_EQ(ReadFile("Pat"), GoalsBytes(fileGoals));
  }
}

// ---- The goals editor: the heading and F2 ----

class SwitchTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    CopyShippedTables();
    store.PersonName = "Pat";
    for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = j;
    store.RdaTable(kCalories) = 1800;
  }
  void Keep(IntakeStandard standard, double age, bool female, bool smoker) {
    const IntakeChoice choice =
        MakeIntakeChoice(standard, age, female, false, false, smoker);
    WriteIntakeChoiceFile("Pat", choice);
    store.Standard = standard;
    store.Stage = choice.stage;
  }
  // F2, the answer, the given keys, then a key for the notice and PgDn to leave.
  void Switch(const std::string& answer, const std::string& keys = "") {
    backend.Extended(kScanF1 + 1);
    backend.Type(answer + keys + (answer == "y" ? "x" : ""));
    backend.Extended(kScanPgDn);
    EditGoals(store, con);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  std::optional<NutrientRow> FileGoals() {
    std::optional<std::string> bytes = ReadFile("Pat");
    if (!bytes) return std::nullopt;
    return DecodeGoals(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  }
};

TEST_F(SwitchTest, TheHeadingNamesTodaysIntakesAndSodiumIsALimit) {
  Keep(IntakeStandard::kDri, 40, true, false);
  store.RdaTable(kSodium) = 2300;
  backend.Extended(kScanPgDn);
  EditGoals(store, con);
  const ScreenMemory& s = shown.front();
  EXPECT_EQ(RowText(s, 1), "Goals for Pat: today's Dietary Reference Intakes");
  EXPECT_EQ(RowText(s, 18), "Sodium limit   2300.00 mg");
  EXPECT_EQ(TextAt(s, 25, 1, 53),
            "F2 changes to the 1989 Recommended Dietary Allowances");
  EXPECT_EQ(TextAt(s, 25, 70, 11), "PgDn leaves");
}

TEST_F(SwitchTest, From1989ToTodayWithTheKeptAnswers) {
  Keep(IntakeStandard::kRda1989, 40, true, false);
  Switch("y");
  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice,
            MakeIntakeChoice(IntakeStandard::kDri, 40, true, false, false, false));
  EXPECT_EQ(store.RdaTable(kCalories), 1800);  // stays
  EXPECT_EQ(store.RdaTable(kFat), RoundToReal48(1800 * 0.0333));
  EXPECT_EQ(store.RdaTable(kSaturatedFat), RoundToReal48(20));
  EXPECT_EQ(store.RdaTable(kCarbohydrates), 130);
  EXPECT_EQ(store.RdaTable(kVitaminC), 75);
  EXPECT_EQ(store.RdaTable(kSodium), 2300);
  EXPECT_EQ(FileGoals(), store.NutrientMatrix[0]);

  auto asked = ScreenWith("Change to today's Dietary Reference Intakes? (y/n)");
  ASSERT_TRUE(asked);
  EXPECT_TRUE(
      Shows(*asked, "Your goals follow the 1989 Recommended Dietary Allowances."));
  auto told = ScreenWith("Your goals now follow today's Dietary Reference Intakes,");
  ASSERT_TRUE(told);
  EXPECT_TRUE(Shows(*told, "set for a woman of 40."));
  EXPECT_TRUE(Shows(*told, "The calorie goal stays at 1800 kcal."));
  EXPECT_TRUE(Shows(*told, "Sodium is now a limit to stay below, not a goal to reach."));
  EXPECT_TRUE(Shows(*told, "The new goals and your choice are saved."));
  // The editor goes on under the new heading, with nothing left to save.
  EXPECT_EQ(RowText(shown.back(), 1), "Goals for Pat: today's Dietary Reference Intakes");
  EXPECT_FALSE(ScreenWith("Save revised RDAs"));
}

TEST_F(SwitchTest, APersonMadeBeforeTheChoiceIsAskedTheLifeStage) {
  Switch("y", "72\rmy");
  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_EQ(store.Stage, (LifeStage{true, 72, false, false, false, true}));
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice,
            MakeIntakeChoice(IntakeStandard::kDri, 72, false, false, false, true));
  EXPECT_EQ(store.RdaTable(kVitaminC), 90 + 35);
  EXPECT_EQ(store.RdaTable(kCalcium), 1200);
  EXPECT_TRUE(ScreenWith("What is your age in years?"));
  EXPECT_TRUE(ScreenWith("Do you smoke? (y/n)"));
  EXPECT_TRUE(ScreenWith("set for a man of 72, who smokes."));
}

TEST_F(SwitchTest, FromTodayTo1989SodiumIs3000AgainInForce) {
  Keep(IntakeStandard::kDri, 40, true, true);
  Switch("y");
  EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
  // FfNN.rda with the calorie goal kept and the 1989 smoker's additions.
  EXPECT_EQ(store.RdaTable(kCalories), 1800);
  EXPECT_EQ(store.RdaTable(kCarbohydrates), RoundToReal48(1800 * 0.12));
  EXPECT_EQ(store.RdaTable(kFat), RoundToReal48(1800 * 0.0333));
  EXPECT_EQ(store.RdaTable(kVitaminC), 60 + 30);
  EXPECT_EQ(store.RdaTable(kCalcium), 800 + 200);
  EXPECT_EQ(store.RdaTable(kSodium), 3000);
  EXPECT_EQ(FileGoals().value()[kSodium], 2400);  // the table's, as the questionnaire
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").choice.standard, IntakeStandard::kRda1989);
  EXPECT_EQ(RowText(shown.back(), 1),
            "RDA values for Pat: the 1989 Recommended Dietary Allowances");
}

TEST_F(SwitchTest, NoChangesNothing) {
  Keep(IntakeStandard::kRda1989, 40, true, false);
  const std::optional<std::string> kept = ReadFile("Pat.ref");
  const NutrientRow before = store.NutrientMatrix[0];
  Switch("n");
  EXPECT_EQ(store.Standard, IntakeStandard::kRda1989);
  EXPECT_EQ(store.NutrientMatrix[0], before);
  EXPECT_EQ(ReadFile("Pat.ref"), kept);
  EXPECT_FALSE(ReadFile("Pat"));
}

}  // namespace
