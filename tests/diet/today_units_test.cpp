// Today's units on the nutrient list and the printed analysis: vitamin A in µg RAE,
// folate in µg DFE and vitamin E in mg alpha-tocopherol for a person on today's intakes,
// an estimate marked where a food's figure is not known, the upper limits a day passes,
// and sodium said to be a limit; a person on the 1989 allowances sees what was shown.
#include <gtest/gtest.h>

#include "core/food_units.h"
#include "diet/nutrient_list.h"
#include "diet/report.h"
#include "diet/totals.h"
#include "diet/upper_limits.h"
#include "tests/diet/diet_fixture.h"
#include "tests/support/screen_text.h"

namespace {

constexpr double kGoals[kNutrientCount + 1] = {0,    2000, 46,  130,  65, 20,  300, 25,
                                               700,  75,   1.1, 1.1,  14, 1.3, 2.4, 400,
                                               2300, 1000, 18,  2600, 8,  320, 15};

class TodayUnitsTest : public ::testing::Test, protected DietScreen {
 protected:
  void SetUp() override {
    for (int j = 1; j <= kNutrientCount; ++j) store.RdaTable(j) = kGoals[j];
    store.Standard = IntakeStandard::kDri;
    store.Stage = {true, 40, true, false, false, false};
  }
  // A food with its 1989 vitamin A, folacin and vitamin E, and today's figures (or none
  // known).
  int Put(std::string_view name, double re, double folacin, double ate,
          const TodayFigures& today) {
    const int i = ++store.FoodCount;
    store.FoodName[i] = name;
    store.ServingText[i] = "1 cup=30 g.";
    NutrientRow row{};
    row[kCalories] = 7;
    row[kVitaminA] = re;
    row[kFolacin] = folacin;
    row[kVitaminE] = ate;
    PutFoodFigures(store, i, row, today);
    return i;
  }
  // Raw spinach, 1 cup = 30 g: the table's RAE, DFE and alpha-tocopherol.
  int Spinach() {
    return Put("Spinach, raw", 140.7, 58.2, 0.609, {true, {140.7, 58.2, 0.609, 0, 0}, 0});
  }
};

TEST_F(TodayUnitsTest, TheListWritesTodaysUnitsAndMarksOnlyEstimates) {
  store.TestDiet[Spinach()] = 1;
  const int old = Put("Old soup", 90, 20, 1, {});  // nothing known: estimated from RE
  ShowNutrientList(store, con);
  EXPECT_EQ(
      RowText(screen(), 9),
      RowOf({{1, "Vitamin A"}, {20, "\xE6g RAE"}, {31, "  140.70"}, {46, "   20.10"}}));
  EXPECT_EQ(TextAt(screen(), 16, 20, 6), "\xE6g DFE");
  EXPECT_EQ(TextAt(screen(), 23, 20, 8), "mg \xE0-toc");
  EXPECT_EQ(TextAt(screen(), 23, 31, 9), "    0.61 ");
  // Sodium is an amount to stay below.
  EXPECT_EQ(TextAt(screen(), 17, 55, 19), std::string(kSodiumLimitNote));

  store.TestDiet[old] = 2;
  ShowNutrientList(store, con);
  EXPECT_EQ(TextAt(screen(), 9, 31, 9), "  320.70\xF7");
  EXPECT_EQ(TextAt(screen(), 16, 31, 9), "   98.20\xF7");
  EXPECT_EQ(TextAt(screen(), 23, 31, 9), "    2.61\xF7");
  EXPECT_FALSE(ShowsNonNumber(screen()));
}

TEST_F(TodayUnitsTest, APersonOnThe1989AllowancesSeesTheOldUnitsAndFigures) {
  store.Standard = IntakeStandard::kRda1989;
  const int spinach =
      Put("Spinach", 281.4, 58.2, 0.609, {true, {140.7, 174, 0.6, 0, 0}, 0});
  store.TestDiet[spinach] = 1;
  ShowNutrientList(store, con);
  EXPECT_EQ(RowText(screen(), 9),
            RowOf({{1, "Vitamin A"}, {20, "RE"}, {31, "  281.40"}, {46, "   40.20"}}));
  EXPECT_EQ(RowText(screen(), 17),
            RowOf({{1, "Sodium"}, {20, "mg"}, {31, "    0.00"}, {46, "    0.00"}}));
  // Switching the standard rewrites the pantry's figures, and back again.
  store.Standard = IntakeStandard::kDri;
  ApplyIntakeStandard(store);
  EXPECT_EQ(store.NutrientMatrix[spinach][kVitaminA], 140.7);
  EXPECT_EQ(store.NutrientMatrix[spinach][kFolacin], 174);
  store.Standard = IntakeStandard::kRda1989;
  ApplyIntakeStandard(store);
  EXPECT_EQ(store.NutrientMatrix[spinach][kVitaminA], 281.4);
  EXPECT_EQ(store.NutrientMatrix[spinach][kFolacin], 58.2);
}

TEST_F(TodayUnitsTest, AnUpperLimitPassedIsMarkedWithWhatItConcerns) {
  // Beef liver: 1 slice of 68 g, 5,000 µg retinol; the multivitamin adds 1,400.
  const int liver = Put("Liver", 5000, 200, 0.3, {true, {5000, 200, 0.3, 5000, 0}, 0});
  store.TestDiet[liver] = 1;
  store.TakesMultivitamin = true;
  ShowNutrientList(store, con);
  EXPECT_EQ(TextAt(screen(), 9, 55, 23), "over limit 3000 retinol");
  EXPECT_EQ(AttrAt(screen(), 9, 55), 0x70);
  // Folate: 200 food folate and 400 folic acid, 880 µg DFE, is under 1,000 folic acid.
  EXPECT_EQ(TextAt(screen(), 16, 31, 8), "  880.00");
  EXPECT_EQ(TextAt(screen(), 16, 55, 10), "          ");
  // The multivitamin's niacin (30) is under a woman's 35.
  EXPECT_EQ(TextAt(screen(), 13, 55, 10), "          ");
  // A carotenoid food of the same vitamin A is no retinol: no mark.
  store.TestDiet[liver] = 0;
  store.TestDiet[Put("Carrots", 5000, 0, 0, {true, {5000, 0, 0, 0, 0}, 0})] = 1;
  ShowNutrientList(store, con);
  EXPECT_EQ(TextAt(screen(), 9, 55, 10), "          ");
}

TEST_F(TodayUnitsTest, TheMultivitaminAlonePassesAChildsLimits) {
  struct Case {
    const char* who;
    LifeStage stage;
    IntakeStandard standard;
    std::vector<int> passed;
  } const cases[] = {
      {"child of 6", {true, 6, false}, IntakeStandard::kDri, {kVitaminA, kNiacin, kZinc}},
      {"child of 3",
       {true, 3, true},
       IntakeStandard::kDri,
       {kVitaminA, kNiacin, kFolacin, kZinc, kMagnesium}},
      {"girl of 12", {true, 12, true}, IntakeStandard::kDri, {kNiacin, kZinc}},
      {"woman of 40", {true, 40, true}, IntakeStandard::kDri, {}},
      {"child of 6 on the 1989 allowances",
       {true, 6, false},
       IntakeStandard::kRda1989,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    store.Stage = c.stage;
    store.Standard = c.standard;
    EXPECT_EQ(LimitsTheMultivitaminPasses(store), c.passed);
  }
}

TEST(TodayUnitsReport, TheAnalysisLineKeepsItsColumns) {
  // 1989: the unit in 4, the total in 13.
  EXPECT_EQ(AnalysisLine(kVitaminA, 800, 281.4),
            "     Vitamin A           800.00  RE       281.40        35.17");
  // Today: the unit in 9, the total in 8; an estimate's mark after the total; a note.
  EXPECT_EQ(AnalysisLine(kVitaminA, 700, 140.7, {"\xE6g RAE", false, ""}),
            "     Vitamin A           700.00   \xE6g RAE  140.70        20.10");
  EXPECT_EQ(
      AnalysisLine(kVitaminA, 700, 140.7, {"\xE6g RAE", true, "over limit 3000 retinol"}),
      "     Vitamin A           700.00   \xE6g RAE 140.70\xF7        20.10  over limit "
      "3000 retinol");
  EXPECT_EQ(
      AnalysisLine(kSodium, 2300, 1200, {"mg", false, std::string(kSodiumLimitNote)}),
      "     Sodium             2300.00       mg 1200.00        52.17  a limit: stay "
      "below");
}

TEST(UpperLimitGroups, AgeAndPregnancyChooseTheGroup) {
  struct Case {
    LifeStage stage;
    const char* group;
  } const cases[] = {
      {{true, 1}, "1-3"},
      {{true, 6}, "4-8"},
      {{true, 13}, "9-13"},
      {{true, 17, true}, "14-18"},
      {{true, 40, true}, "19-50"},
      {{true, 72}, "71+"},
      {{true, 60}, "51-70"},
      {{true, 17, true, true}, "pregnant or nursing 14-18"},
      {{true, 30, true, false, true, true}, "pregnant or nursing 19-50"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperLimitGroup(c.stage), c.group) << c.group;
}

}  // namespace
