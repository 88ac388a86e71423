#include "builder/build_program_diet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/support/screen_text.h"

namespace {

using builder_test::AddFood;
using builder_test::CountingStorage;
using builder_test::RandomPantry;

// The whole dialogue on a scripted console with a fixed clock and seed; every screen
// shown while the dialogue waits is kept as text.
struct Dialogue {
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  Printer printer{std::string()};  // not ready
  CountingStorage storage;
  std::vector<ScreenMemory> shown;

  Dialogue() {
    backend.SetNow({2026, 12, 22, 9, 30, 0, 0});
    backend.SetSeed(2024);
    backend.onShow = [this](const ScreenMemory& s) { shown.push_back(s); };
  }
  void Run() { BuildProgramDiet(store, con, printer, storage); }
  // The first shown screen with `text` at (row, col); nullptr if none.
  const ScreenMemory* Find(const std::string& text, int row, int col) const {
    for (const ScreenMemory& s : shown)
      if (TextAt(s, row, col, static_cast<int>(text.size())) == text) return &s;
    return nullptr;
  }
  // Screens that show the text while the cursor waits at (cursorCol, row): one for
  // each time the question is asked afresh.
  int CountAsked(const std::string& text, int row, int col, int cursorCol) const {
    int n = 0;
    for (const ScreenMemory& s : shown)
      if (TextAt(s, row, col, static_cast<int>(text.size())) == text &&
          s.cursorRow == row && s.cursorCol == cursorCol)
        ++n;
    return n;
  }
};

// After the search: a key for the calorie notice (passed over by the review's question
// if the notice never comes), "n" to the review's print question, keys for the review's
// pauses (passed over by the end menu), the end menu's choice.
std::string AfterSearch(char endChoice) {
  return std::string(" n") + "        " + endChoice;
}

// Keys: multivitamin, individual limits, the general limit, sodium rule, then as above.
std::string Script(char multivitamin, char individual, const std::string& limit,
                   char sodium, char endChoice) {
  return std::string(1, multivitamin) + individual + limit + "\r" + sodium +
         AfterSearch(endChoice);
}

TEST(BuildProgramDietTest, QuestionsSearchReviewAndReturn) {
  Dialogue d;
  d.store = RandomPantry(30, 8);
  d.backend.Type(Script('n', 'n', "3", '2', 'R'));
  d.Run();
  EXPECT_EQ(d.backend.KeysLeft(), 0u);
  EXPECT_NE(d.Find("Will you take an A to Z type multivitamin each day? (y/n) ", 10, 10),
            nullptr);
  EXPECT_NE(d.Find("Do you want to set individual food limits? (y/n) ", 10, 10), nullptr);
  EXPECT_EQ(d.Find("Do you want to start with your test diet?", 10, 10), nullptr);
  EXPECT_NE(d.Find("What general limit for foods? 3", 10, 10), nullptr);
  const ScreenMemory* sodium = d.Find("Select sodium rule", 10, 10);
  ASSERT_NE(sodium, nullptr);
  EXPECT_EQ(RowText(*sodium, 11), "           1.  No limit");
  EXPECT_EQ(RowText(*sodium, 12), "           2.  Normal allowance");
  EXPECT_EQ(RowText(*sodium, 13), "           3.  Restricted");
  EXPECT_EQ(RowText(*sodium, 14), "");
  EXPECT_EQ(sodium->cursorRow, 15);
  EXPECT_EQ(sodium->cursorCol, 15);
  // The notice stays framed while the first exchanges run.
  const ScreenMemory* notice = d.Find("The program diet routine will take ", 10, 44);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(TextAt(*notice, 11, 44, 34), "several minutes to run.  I'll beep");
  EXPECT_EQ(TextAt(*notice, 12, 44, 29), "when there's something to do.");
  EXPECT_EQ(TextAt(*notice, 9, 42, 1), "\xC9");
  EXPECT_EQ(AttrAt(*notice, 9, 42), 0x07);
  EXPECT_NE(d.Find("Pivot No. 1: Cum. time=", 25, 1), nullptr);
  // Ten rising beeps after the search, each followed by 75 ms of silence.
  const std::vector<ToneEvent>& tones = d.backend.Tones();
  ASSERT_GE(tones.size(), 10u);
  for (int i = 1; i <= 10; ++i) {
    const ToneEvent& t = tones[tones.size() - 11 + i];
    EXPECT_EQ(t.hz, 125 * i);
    EXPECT_EQ(t.ms, 50);
  }
  const std::vector<int>& delays = d.backend.Delays();
  EXPECT_TRUE(
      std::all_of(delays.end() - 10, delays.end(), [](int ms) { return ms == 75; }));
  EXPECT_NE(d.Find("Also print list? (y/n) ", 10, 10), nullptr);
  EXPECT_NE(d.Find("Return to main menu", 25, 3), nullptr);
  // "Return to main menu": the program diet is dropped, the test diet stays empty.
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(d.store.ProgramDiet[i], 0);
    EXPECT_EQ(d.store.TestDiet[i], 0);
  }
  EXPECT_FALSE(d.store.TakesMultivitamin);
  EXPECT_EQ(d.storage.out, 0);
}

TEST(BuildProgramDietTest, GoToTestDietCarriesAFeasibleDietOver) {
  Dialogue d;
  d.store = RandomPantry(30, 8);
  d.store.TestDiet[4] = 0.5;
  d.backend.Type("y" + Script('y', 'n', "3", '1', 'G') + "Q");  // Q leaves the test diet
  int storageAtMenu = -1;
  d.backend.onShow = [&](const ScreenMemory& s) {
    d.shown.push_back(s);
    if (TextAt(s, 25, 35, 27) == "Go to test diet (keep data)")
      storageAtMenu = d.storage.out;
  };
  d.Run();
  EXPECT_EQ(d.backend.KeysLeft(), 0u);
  EXPECT_EQ(storageAtMenu, 0);  // given back before the end menu
  EXPECT_TRUE(d.store.TakesMultivitamin);
  // The test diet menu begins with the nutrient list of the merged diet.
  EXPECT_NE(d.Find("Nutrient           unit          total", 1, 1), nullptr);
  // Every constrained nutrient reaches its goal less the multivitamin's credit, and no
  // food goes beyond its test diet servings plus the limit.
  for (int r = 1; r <= kNutrientRows; ++r) {
    const int n = BuilderNutrientOrder[r];
    double total = 0;
    for (int i = 1; i <= 30; ++i)
      total += d.store.NutrientMatrix[i][n] * d.store.TestDiet[i];
    const double need = d.store.RdaTable(n) - BuilderMultivitaminCredit[r];
    EXPECT_GE(total, need - 1e-9 * std::max(1.0, need)) << NutrientNames[n];
  }
  for (int i = 1; i <= 30; ++i) {
    EXPECT_GE(d.store.TestDiet[i], i == 4 ? 0.5 : 0) << i;
    EXPECT_LE(d.store.TestDiet[i], (i == 4 ? 0.5 : 0) + 3 + 1e-12) << i;
    EXPECT_EQ(d.store.ProgramDiet[i], 0);
  }
}

TEST(BuildProgramDietTest, SameSeedAndClockGiveTheSameDiet) {
  std::array<double, PantryCapacity + 1> first{};
  for (int run = 0; run < 2; ++run) {
    Dialogue d;
    d.store = RandomPantry(40, 21);
    d.backend.Type(Script('n', 'n', "2", '2', 'G') + "Q");
    d.Run();
    if (run == 0) {
      first = d.store.TestDiet;
    } else {
      EXPECT_EQ(d.store.TestDiet, first);
    }
  }
}

TEST(BuildProgramDietTest, NotStartingFromTheTestDietClearsItAtOnce) {
  Dialogue d;
  d.store = RandomPantry(5, 1);
  d.store.TestDiet[2] = 1;
  d.backend.Type("n");  // start with the test diet?
  d.backend.Type("nn0.01\r");
  d.backend.Type("xq");  // x is typed ahead and thrown away
  d.Run();
  EXPECT_NE(d.Find("Do you want to start with your test diet? (y/n) ", 10, 10), nullptr);
  EXPECT_EQ(d.store.TestDiet[2], 0);
  EXPECT_EQ(d.storage.out, 0);
}

TEST(BuildProgramDietTest, ShortfallReport) {
  Dialogue d;
  AddFood(d.store, "Toast", {{kCalories, 100}, {kProtein, 1}});
  d.store.RdaTable(kProtein) = 4;
  d.store.RdaTable(kVitaminC) = 50;
  d.backend.Type("nn2\r");
  d.backend.Type("qQ");  // the first q is thrown away: only the second one answers
  d.Run();
  const ScreenMemory& s = d.shown.back();
  EXPECT_EQ(TextAt(s, 10, 10, 40), "A nutritious diet cannot be constructed ");
  EXPECT_EQ(TextAt(s, 11, 10, 32), "with the limits you have chosen.");
  EXPECT_EQ(TextAt(s, 9, 8, 1), "\xC9");
  EXPECT_EQ(AttrAt(s, 9, 8), 0x70);
  EXPECT_EQ(RowText(s, 14), "    You need to provide more:");
  EXPECT_EQ(RowText(s, 15), "");
  EXPECT_EQ(RowText(s, 16), "              Protein             Need 50.00% of RDA");
  EXPECT_EQ(RowText(s, 17), "              Vitamin C           Need 100.00% of RDA");
  EXPECT_EQ(RowText(s, 18), "");
  EXPECT_EQ(RowText(s, 19), "         Press 'R' to retry or 'Q' to return to main menu.");
  EXPECT_EQ(AttrAt(s, 19, 10), 0x70);
  ASSERT_EQ(d.backend.Tones().size(), 1u);
  EXPECT_EQ(d.backend.Tones()[0].hz, 440);
  EXPECT_EQ(d.backend.Tones()[0].ms, 750);
  EXPECT_EQ(d.backend.Delays(), std::vector<int>({2000, 1000}));
  EXPECT_EQ(d.store.LastKey, 'Q');
  EXPECT_EQ(d.storage.out, 0);
}

TEST(BuildProgramDietTest, EmptyPantryIsShortInEveryRowAboveTheCredit) {
  Dialogue d;
  d.store.NutrientMatrix[0] = builder_test::TypicalGoals();
  d.backend.Type("yn1\rxq");
  d.Run();
  const ScreenMemory& s = d.shown.back();
  EXPECT_EQ(TextAt(s, 16, 15, 7), "Protein");
  EXPECT_EQ(TextAt(s, 22, 15, 9), "Magnesium");  // 7 rows: 1..4, 13, 15, 17
  EXPECT_EQ(TextAt(s, 22, 35, 18), "Need 71.43% of RDA");
}

// Every row short (no multivitamin, an empty pantry): two columns, so that the notice
// and the retry question stay on the screen.
TEST(BuildProgramDietTest, EighteenShortRowsStandInTwoColumnsUnderTheNotice) {
  Dialogue d;
  d.store.NutrientMatrix[0] = builder_test::TypicalGoals();
  d.backend.Type("nn1\rxq");
  d.Run();
  const ScreenMemory& s = d.shown.back();
  EXPECT_EQ(TextAt(s, 10, 10, 40), "A nutritious diet cannot be constructed ");
  EXPECT_EQ(RowText(s, 14), "    You need to provide more:");
  EXPECT_EQ(TextAt(s, 15, 3, 7), "Protein");
  EXPECT_EQ(TextAt(s, 15, 18, 19), "Need 100.00% of RDA");
  EXPECT_EQ(TextAt(s, 15, 57, 19), "Need 100.00% of RDA");
  EXPECT_NE(TextAt(s, 23, 42, 13), std::string(13, ' '));  // the 18th of 9 rows a side
  EXPECT_EQ(RowText(s, 24), "");
  EXPECT_EQ(RowText(s, 25), "         Press 'R' to retry or 'Q' to return to main menu.");
}

TEST(BuildProgramDietTest, RetryKeepsTheAnswersAndARemovedFoodStaysRemoved) {
  Dialogue d;
  d.store = RandomPantry(6, 4);
  // Individual limits: food 1 gets 0 at the first attempt, which is short.
  d.backend.Type("ny0.05\r0\rq");
  d.backend.Type("xr");
  // The second attempt: limits again, food 1 back at the general limit but still out.
  d.backend.Type("20\rq");
  d.backend.Type("1" + AfterSearch('G') + "Q");
  d.Run();
  EXPECT_EQ(d.backend.KeysLeft(), 0u);
  EXPECT_EQ(d.CountAsked("What general limit for foods? ", 10, 10, 40), 2);
  EXPECT_EQ(d.CountAsked("Allowable servings of Food 1", 1, 1, 75), 2);
  EXPECT_EQ(d.CountAsked("Will you take an A to Z", 10, 10, 68), 1);
  EXPECT_EQ(d.store.TestDiet[1], 20);  // at its full amount: the builder never cut it
  EXPECT_EQ(d.storage.out, 0);
}

TEST(BuildProgramDietTest, GeneralLimitIsAskedUntilItIsAboveZero) {
  Dialogue d;
  d.store = RandomPantry(5, 2);
  d.backend.Type("nn0\rabc\r\r-2\r0.001\r");
  d.backend.Type("xq");
  d.Run();
  EXPECT_EQ(d.CountAsked("What general limit for foods? ", 10, 10, 40), 5);
  EXPECT_EQ(d.store.ProgramDiet[1], 0.001);  // the limits of the short attempt
}

TEST(BuildProgramDietTest, StorageIsGivenBackWhenTheDialogueIsCutShort) {
  Dialogue d;
  d.store = RandomPantry(10, 2);
  d.backend.Type("nn");
  EXPECT_THROW(d.Run(), KeysExhausted);
  EXPECT_EQ(d.storage.out, 0);
}

TEST(BuildProgramDietTest, StorageThatCannotBeHadEndsTheRun) {
  Dialogue d;
  d.store = RandomPantry(150, 2);
  d.storage.refuse = true;
  try {
    d.Run();
    FAIL() << "no error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.code, kErrOutOfMemory);
  }
  EXPECT_EQ(TextAt(d.con.Screen(), 10, 10, 26), "Bear with me--initializing");
}

TEST(BuildProgramDietTest, CarryingIntoTheTestDiet) {
  Store store;
  for (int i = 1; i <= 5; ++i) AddFood(store, "F", {});
  store.ProgramDiet = {0, 0.005, 0.0051, 0, 2, 0.004};
  store.TestDiet = {0, 1, 1, 1, 1, 0};
  CarryIntoTestDiet(store);
  EXPECT_EQ(store.TestDiet[1], 1);
  EXPECT_EQ(store.TestDiet[2], 1.0051);
  EXPECT_EQ(store.TestDiet[3], 1);
  EXPECT_EQ(store.TestDiet[4], 3);
  EXPECT_EQ(store.TestDiet[5], 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(store.ProgramDiet[i], 0);
}

TEST(BuildProgramDietTest, ShuffleSwapsTheFirstHalfWithRandomPositions) {
  for (int n : {0, 1, 2, 7, 150}) {
    SCOPED_TRACE(n);
    BuilderRun run(n);
    Random random, expected;
    random.Seed(99);
    expected.Seed(99);
    ShuffleScanOrder(run, random);
    std::array<int, PantryCapacity + 1> order{};
    for (int i = 1; i <= n; ++i) order[i] = i;
    for (int i = 1; i <= n / 2; ++i) std::swap(order[i], order[expected.Below(n) + 1]);
    EXPECT_EQ(run.ScanOrder, order);
    EXPECT_EQ(random.Below(1000), expected.Below(1000));  // as many draws
  }
}

TEST(BuildProgramDietTest, SodiumRuleKeys) {
  EXPECT_EQ(SodiumFactorFor('1'), 2.5);
  EXPECT_EQ(SodiumFactorFor('2'), 1.0);
  EXPECT_EQ(SodiumFactorFor('3'), 0.4);
}

}  // namespace

namespace {

// The multivitamin question warns a child of 6 on today's intakes of the upper limits
// the multivitamin alone passes, before it is taken; a woman of 40 and a person on the
// 1989 allowances see the question alone.
TEST(BuildProgramDietTest, TheMultivitaminQuestionWarnsOfTheLimitsItWouldPass) {
  struct Case {
    const char* who;
    IntakeStandard standard;
    LifeStage stage;
    std::vector<std::string> warned;
  } const cases[] = {
      {"child of 6",
       IntakeStandard::kDri,
       {true, 6},
       {"Vitamin A 1400 \xE6g RAE, over limit 900 retinol",
        "Niacin 30 mg, over limit 15 supplement", "Zinc 24 mg, over limit 12"}},
      {"woman of 40", IntakeStandard::kDri, {true, 40, true}, {}},
      {"child of 6 on the 1989 allowances", IntakeStandard::kRda1989, {true, 6}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Dialogue d;
    d.store = RandomPantry(30, 8);
    d.store.Standard = c.standard;
    d.store.Stage = c.stage;
    d.backend.Type(Script('n', 'n', "3", '2', 'R'));
    d.Run();
    const std::string question =
        "Will you take an A to Z type multivitamin each day? (y/n) ";
    const ScreenMemory* asked = d.Find(question, 10, 10);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->cursorRow, 10);
    EXPECT_EQ(asked->cursorCol, 10 + static_cast<int>(question.size()));
    const bool warned = TextAt(*asked, 13, 10, 18) == "The multivitamin a";
    EXPECT_EQ(warned, !c.warned.empty());
    for (size_t k = 0; k < c.warned.size(); ++k)
      EXPECT_EQ(TextAt(*asked, 14 + static_cast<int>(k), 12,
                       static_cast<int>(c.warned[k].size())),
                c.warned[k]);
  }
}

}  // namespace
