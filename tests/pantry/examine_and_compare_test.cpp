#include "pantry/examine_and_compare.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "tests/pantry/editor_fixture.h"

namespace {

using namespace editor_test;

// In the PC character set 0xDB is the full block and 0xDD the left half block. The graph draws one
// full block for 2% of the goal, so the half block gives it a finer step.
constexpr char kBlock = '\xDB';
constexpr char kHalf = '\xDD';

std::string Blocks(int n) { return std::string(n, kBlock); }

// No "nan" or "inf" as a word on the screen (as printf writes undefined numbers).
void ExpectNoNonNumbers(const ScreenMemory& s) {
  for (int r = 1; r <= 25; ++r) {
    const std::string row = RowText(s, r);
    for (const char* word : {"nan", "inf"})
      for (size_t at = row.find(word); at != std::string::npos;
           at = row.find(word, at + 1)) {
        // A letter on either side excuses a match, because "inf" also begins "information" in the
        // screens' own prompts. A number printed as nan or inf has blanks, a sign or the row's
        // edge around it and fails. The cast to uint8_t is needed because the graph's block
        // characters can be negative as char, which isalpha does not accept.
        const bool letterAfter =
            at + 3 < row.size() && std::isalpha(static_cast<uint8_t>(row[at + 3]));
        const bool letterBefore =
            at > 0 && std::isalpha(static_cast<uint8_t>(row[at - 1]));
        EXPECT_TRUE(letterAfter || letterBefore) << "row " << r << ": " << row;
      }
  }
}

TEST(ExamineText, GraphServingColumnKeepsALongServingOnRow1) {
  const std::pair<int, int> cases[] = {{0, 45}, {19, 45}, {20, 44}, {25, 39}};
  for (const auto& [length, column] : cases) {
    SCOPED_TRACE(length);
    // The caption "Serving size is " takes 16 columns and the serving follows it. The caption
    // starts at column 45 until the text would pass column 79: 19 characters end at 45+16+19-1 =
    // 79, so 20 characters must start one column further left, at 44.
    EXPECT_EQ(GraphServingColumn(length), column);
    EXPECT_LE(column + 16 + length - 1, 79);
  }
}

TEST(ExamineText, ComparisonLabelsKeepTheServingWholeAndShortenTheName) {
  struct Case {
    std::string serving, name;
    int width;
    std::string label;
  };
  // The name gets what the width leaves after the serving and the hyphen, and is cut back to a
  // word end with its comma dropped. "1 cup whole=144 g.-" is 19 characters and "Strawberries,
  // raw" 17, so width 36 holds both and width 35 keeps only "Strawberries". When not even the
  // first word fits, it is cut inside: 32-26 leaves 6 characters, "Carrot".
  const Case cases[] = {
      {"1 cup", "Milk", 32, "1 cup-Milk"},
      {"1 cup=250 g.", "Pineapple, cnd, jce pack", 32,
       "1 cup=250 g.-Pineapple, cnd, jce"},
      {"1 cup whole=144 g.", "Strawberries, raw", 35, "1 cup whole=144 g.-Strawberries"},
      {"1 cup whole=144 g.", "Strawberries, raw", 36,
       "1 cup whole=144 g.-Strawberries, raw"},
      {"1 cup chopped=150 g. each", "Carrots, raw", 32,
       "1 cup chopped=150 g. each-Carrot"},
      {"1 slice=28 g.", "Bread, whole wheat, toast", 32,
       "1 slice=28 g.-Bread, whole wheat"},
      {"A serving text of 25 char", "Twenty-five characters ok", 35,
       "A serving text of 25 char-Twenty-fi"},  // the first word cut
      {"", "Milk", 35, "-Milk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serving + "-" + c.name);
    const std::string label = ComparisonLabel(c.serving, c.name, c.width);
    EXPECT_EQ(label, c.label);
    EXPECT_LE(label.size(), static_cast<size_t>(c.width));
    // The serving is never shortened, even at its longest here, 25 characters; the name alone
    // gives way.
    EXPECT_TRUE(label.starts_with(c.serving + "-"));
  }
}

// Row 1 of the comparison: both labels whole wherever the row holds them, "COMPARISON"
// moved towards the shorter; a name gives way only as far as the other label leaves it
// no room, and never a serving text.
TEST(ExamineText, TheComparisonHeadingUsesEveryFreeColumnBeforeANameGivesWay) {
  struct Case {
    std::string servingA, nameA, servingB, nameB;
    std::string left, right;
    int column;
  };
  const std::string s25(25, 's');
  const Case cases[] = {
      {"1 cup slices=165 g.", "Kohlrabi, ckd", "1/2 cup=78 g.", "Broccoli, ckd",
       "1 cup slices=165 g.-Kohlrabi, ckd", "1/2 cup=78 g.-Broccoli, ckd", 35},
      {"1 cup", "Milk", "1 cup", "Milk", "1 cup-Milk", "1 cup-Milk", 34},
      {"1 cup", "Milk", s25, "Chicken drumstick, rstd", "1 cup-Milk",
       s25 + "-Chicken drumstick, rstd", 20},
      {s25, "Chicken drumstick, rstd", "1 cup", "Milk", s25 + "-Chicken drumstick, rstd",
       "1 cup-Milk", 51},
      // Neither whole fits: each keeps what the other leaves.
      {"1 drumstick=105 g.", "Chicken drumstick, rstd", "1 thigh with skin=62 g.",
       "Chicken thigh, rstd, skin", "1 drumstick=105 g.-Chicken drumstick",
       "1 thigh with skin=62 g.-Chicken", 38},
      {s25, "Chicken drumstick, rstd", s25, "Chicken thigh, rstd, skin", s25 + "-Chicken",
       s25 + "-Chicken", 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left + " | " + c.right);
    const FoodRecord a = Food(c.nameA, 100, 1, 1, c.servingA);
    const FoodRecord b = Food(c.nameB, 100, 1, 1, c.servingB);
    const ComparisonHeadingRow row = ComparisonHeading(a, b);
    EXPECT_EQ(row.left, c.left);
    EXPECT_EQ(row.right, c.right);
    EXPECT_EQ(row.comparisonColumn, c.column);
  }
  // Over many lengths: the row holds, servings stay whole, and a cut name could not
  // keep one word more beside the other label.
  for (const std::string& servingA : {std::string("1 cup"), std::string(19, 'a'), s25})
    for (const std::string& servingB : {std::string("1 oz"), std::string(14, 'b'), s25})
      for (const std::string& nameA : {std::string("Milk"), std::string("Kohlrabi, ckd"),
                                       std::string("Chicken thigh, rstd, skin")})
        for (const std::string& nameB : {std::string("Egg"), std::string("Broccoli, ckd"),
                                         std::string("Beans, kidney, red, ckd")}) {
          SCOPED_TRACE(servingA + "-" + nameA + " | " + servingB + "-" + nameB);
          const ComparisonHeadingRow row = ComparisonHeading(
              Food(nameA, 1, 1, 1, servingA), Food(nameB, 1, 1, 1, servingB));
          const int left = static_cast<int>(row.left.size());
          const int right = static_cast<int>(row.right.size());
          EXPECT_TRUE(row.left.starts_with(servingA + "-"));
          EXPECT_TRUE(row.right.starts_with(servingB + "-"));
          EXPECT_GE(row.comparisonColumn, left + 2);
          EXPECT_LE(row.comparisonColumn + 10 + 1, 80 - right);
          EXPECT_LE(left + right, 67);
          // Each keeps at least its first word, and neither could keep a word more
          // beside the other as it is.
          const auto wordEnd = [](const std::string& name, size_t from) {
            const size_t start = name.find_first_not_of(", ", from);
            const size_t end = name.find_first_of(", ", start);
            return end == std::string::npos ? name.size() : end;
          };
          if (servingA.size() + servingB.size() + 2 + wordEnd(nameA, 0) +
                  wordEnd(nameB, 0) >
              67)
            continue;  // not even both first words: the usual shares
          for (const auto& [label, serving, name, other] :
               {std::tuple{row.left, servingA, nameA, right},
                std::tuple{row.right, servingB, nameB, left}}) {
            const size_t shown = label.size() - serving.size() - 1;
            EXPECT_GE(shown, wordEnd(name, 0));
            if (shown == name.size()) continue;
            EXPECT_GT(static_cast<int>(serving.size() + 1 + wordEnd(name, shown)) + other,
                      67);
          }
        }
}

TEST(ExamineText, PercentOfAGoalOf0IsADash) {
  // The last two arguments are the field width and the decimals. The dash is right-aligned like a
  // number, 14 blanks and two hyphens for width 16, so columns stay in line and a division by 0
  // never reaches the screen.
  EXPECT_EQ(PercentOfGoalText(5, 0, 16, 2), std::string(14, ' ') + "--");
  EXPECT_EQ(PercentOfGoalText(0, 0, 16, 2), std::string(14, ' ') + "--");
  EXPECT_EQ(PercentOfGoalText(5, 10, 16, 2), std::string(11, ' ') + "50.00");
  EXPECT_EQ(PercentOfGoalText(1, 3, 6, 1), "  33.3");
}

TEST(ExamineText, TheFoodRicherPerCalorie) {
  struct Case {
    double a, calA, b, calB;
    int richer;
  };
  // The result is 1 when the first food is richer, -1 when the second is, and 0 for a tie. Equal
  // amounts of 10 in 100 and 200 calories give 0.1 against 0.05, hence 1. With no calories in
  // either food the plain amounts decide (2 against 3 gives -1), and a food with neither nutrient
  // nor calories counts as having none, not as the richest.
  const Case cases[] = {
      {10, 100, 10, 100, 0}, {10, 100, 10, 200, 1}, {10, 200, 10, 100, -1},
      {10, 0, 50, 100, 1},  // the nutrient without calories: the most per calorie
      {0, 0, 0, 0, 0},       {0, 0, 5, 100, -1},    {2, 0, 3, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a << "/" << c.calA << " vs " << c.b << "/" << c.calB);
    EXPECT_EQ(RicherPerCalorie(c.a, c.calA, c.b, c.calB), c.richer);
  }
}

class ExamineTest : public EditorTest {
 protected:
  // For goals of 100 the food gives 100%, 61%, 60.7%, 125% and 0% of them.
  void SetUp() override {
    EditorTest::SetUp();
    for (int j : {kProtein, kCarbohydrates, kFat, kCholesterol}) store.RdaTable(j) = 100;
  }
  static FoodRecord GraphFood() {
    // The 50 is saturated fat as a percentage of the fat, the form a library file stores. Loading
    // turns it into grams, which the test below checks as 60.7 / 2 = 30.35.
    FoodRecord f = Food("Orange", 100, 60.7, 50, "1 fruit");
    f.Nutrient[kProtein] = 100;
    f.Nutrient[kCarbohydrates] = 61;
    f.Nutrient[kCholesterol] = 125;
    f.Nutrient[kCholesterol + 2] = 0;  // vitamin A
    return f;
  }
};

TEST_F(ExamineTest, AFoodIsShownAnalysedRankedAndGraphedInTheSlotBehindAFullPantry) {
  WriteLibrary("fruit.lib", {GraphFood()});
  FullPantry();
  store.RdaTable(kCholesterol + 3) = 0;  // vitamin C: a goal of 0
  // The keys choose submenu entry 1, examine food 1 of the library, pass the analysis and then the
  // graph with one space each, leave the list with Q and quit with 4. KeysLeft being 0 afterwards
  // shows that no screen took fewer keys than this.
  Keys(
      "1\r"
      "E1\r"
      "  "
      "Q\r"
      "4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(store.FoodCount, PantryCapacity);
  // The examined food is loaded into the slot after the last pantry food, so a full pantry needs
  // one slot more than its capacity. FoodCount stays as it was, so the food never becomes part of
  // the pantry, and nothing is offered for saving.
  EXPECT_EQ(store.FoodName[151].str(), "Orange");
  EXPECT_NEAR(store.NutrientMatrix[151][kSaturatedFat], 60.7 / 2, 1e-9);  // grams
  EXPECT_FALSE(Saw("Save edited file?"));
  EXPECT_TRUE(Saw("EXAMINE which entry above? ", 24));

  // ScreenWith returns a pointer into the recorded screens, which stays valid only while none is
  // added. The dialogue is over by now, so both pointers can be kept.
  const ScreenMemory* analysis =
      ScreenWith("Press any key to display information graphically");
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(RowText(*analysis, 1).substr(0, 19), "Analysis of Orange:");
  EXPECT_NE(RowText(*analysis, 2).find("RANK"), std::string::npos);
  EXPECT_EQ(AttrAt(*analysis, 25, 1), 0x70);

  const ScreenMemory* graph =
      ScreenWith("Press any key to return to food selection menu.");
  ASSERT_NE(graph, nullptr);
  const ScreenMemory& g = *graph;
  EXPECT_EQ(RowText(g, 1),
            "Analysis of Orange" + std::string(26, ' ') + "Serving size is 1 fruit");
  EXPECT_EQ(AttrAt(g, 1, 13), 0x70);
  EXPECT_EQ(AttrAt(g, 1, 45), 0x07);
  EXPECT_EQ(AttrAt(g, 1, 61), 0x70);
  EXPECT_EQ(RowText(g, 2),
            "Nutrient         %0   10   20   30   40   50   60   70   80   90   100");
  EXPECT_EQ(AttrAt(g, 2, 1), 0x70);
  // Bars start at column 19 with 2% to a block: 100% gives 50 blocks, 61% rounds 30.5 up to 31,
  // and 60.7% gives 30 and a half block. 125% would need more than the row has, so the bar stops
  // at 57 blocks and "PLUS" fills columns 76 to 79.
  EXPECT_EQ(RowText(g, 4), "Protein           " + Blocks(50));
  EXPECT_EQ(RowText(g, 5), "Carbohydrates     " + Blocks(31));
  EXPECT_EQ(RowText(g, 6), "Fat               " + Blocks(30) + kHalf);
  EXPECT_EQ(RowText(g, 8), "Cholesterol       " + Blocks(57) + "PLUS");
  EXPECT_EQ(RowText(g, 10), "Vitamin A");
  EXPECT_EQ(RowText(g, 11).substr(0, 18), "Vitamin C         ");  // readable, no nan
  EXPECT_EQ(RowText(g, 24).substr(0, 18), "Vitamin E         ");
  EXPECT_EQ(RowText(g, 25), "Press any key to return to food selection menu.");
  for (const ScreenMemory& s : shown) ExpectNoNonNumbers(s);
}

TEST_F(ExamineTest, AnEntryOutsideTheListShowsNothing) {
  WriteLibrary("fruit.lib", {GraphFood()});
  SetPantry({"Apple"});
  Keys(
      "1\r"
      "E2\r"
      "E\r"
      "Q\r"
      "4");
  FoodEditMenu(store, con, files);
  EXPECT_FALSE(Saw("Press any key to display information graphically"));
  EXPECT_EQ(store.FoodCount, 1);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(ExamineTest, TheComparisonSideBySideWithTheRicherFoodBright) {
  FoodRecord milk = Food("Milk", 100, 5, 2, "1 cup");
  FoodRecord cola = Food("Cola", 0, 0, 0, "12 oz");  // no calories
  milk.Nutrient[kProtein] = 8;
  cola.Nutrient[kProtein] = 0;
  store.RdaTable(kCholesterol + 3) = 0;  // vitamin C: a goal of 0
  Keys(" ");
  ShowComparison(store, con, milk, cola);
  const ScreenMemory& s = backend.Shown();
  // The left label starts at column 1, the title stands at columns 34 to 43, and the right label
  // is placed so that it ends at column 79.
  EXPECT_EQ(RowText(s, 1), "1 cup-Milk" + std::string(23, ' ') + "COMPARISON" +
                               std::string(26, ' ') + "12 oz-Cola");
  EXPECT_EQ(RowText(s, 2),
            "1 serving       % of RDA          RDA           1 serving       % of RDA");
  EXPECT_EQ(AttrAt(s, 2, 1), 0x70);
  EXPECT_EQ(RowText(s, 3),
            "100.00            5.00          Calories           0.00            0.00");
  // Protein's goal is 100 here, so 8 units are 8.00%. Calories keep the fixture's goal of 2000,
  // which makes 100 calories 5.00%.
  EXPECT_EQ(RowText(s, 4),
            "  8.00            8.00          Protein            0.00            0.00");
  EXPECT_EQ(AttrAt(s, 4, 1), 0x0F);  // milk gives protein, cola none
  EXPECT_EQ(AttrAt(s, 4, 50), 0x07);
  EXPECT_EQ(AttrAt(s, 4, 33), 0x07);  // the name never
  EXPECT_EQ(AttrAt(s, 5, 1), 0x07);   // carbohydrates: cola has some without calories
  EXPECT_EQ(AttrAt(s, 5, 50), 0x0F);
  EXPECT_EQ(RowText(s, 11),
            "  1.00              --          Vitamin C          1.00              --");
  EXPECT_EQ(TextAt(s, 25, 47, 26), "Press any key to continue.");
  EXPECT_EQ(AttrAt(s, 25, 47), 0x70);
  ExpectNoNonNumbers(s);
}

TEST_F(ExamineTest, LongLabelsShortenTheNamesAndKeepEveryServingWhole) {
  const FoodRecord pineapple =
      Food("Pineapple, cnd, jce pack", 149, 0.2, 0, "1 cup=249 g.");
  const FoodRecord strawberries =
      Food("Strawberries, raw", 46, 0.4, 0, "1 cup whole=144 g.");
  Keys(" ");
  ShowComparison(store, con, pineapple, strawberries);
  // The left label has 32 columns before the blank at 33. The right one, 31 characters after
  // shortening, starts at column 49 and still ends at 79, so neither touches the title.
  EXPECT_EQ(RowText(backend.Shown(), 1), "1 cup=249 g.-Pineapple, cnd, jce COMPARISON" +
                                             std::string(5, ' ') +
                                             "1 cup whole=144 g.-Strawberries");
  EXPECT_EQ(TextAt(backend.Shown(), 1, 34, 10), "COMPARISON");
}

// On today's intakes the comparison shows today's figures, and marks an estimate right
// after the figure, the percentage keeping its column.
TEST_F(ExamineTest, TheComparisonInTodaysUnitsMarksEstimates) {
  FoodRecord spinach = Food("Spinach", 7, 0.1, 0, "1 cup");
  FoodRecord soup = Food("Soup", 90, 1, 0, "1 cup");
  spinach.Nutrient[kVitaminA] = 281.4;
  spinach.Today = {true, {140.7, 58.2, 0.6, 0, 0}, 0};
  soup.Nutrient[kVitaminA] = 90;  // nothing known: estimated
  store.Standard = IntakeStandard::kDri;
  store.RdaTable(kVitaminA) = 700;
  Keys(" ");
  ShowComparison(store, con, spinach, soup);
  const ScreenMemory& s = backend.Shown();
  EXPECT_EQ(RowText(s, 10),
            "140.70           20.10          Vitamin A         90.00\xF7          12.86");
  store.Standard = IntakeStandard::kRda1989;
  Keys(" ");
  ShowComparison(store, con, spinach, soup);
  EXPECT_EQ(RowText(backend.Shown(), 10),
            "281.40           40.20          Vitamin A         90.00           12.86");
}

TEST_F(ExamineTest, AFoodComparedWithItselfBrightensNothing) {
  const FoodRecord milk = Food("Milk", 100, 5, 2, "1 cup");
  Keys(" ");
  ShowComparison(store, con, milk, milk);
  const ScreenMemory& s = backend.Shown();
  for (int r = 3; r <= 24; ++r) {
    EXPECT_EQ(AttrAt(s, r, 1), 0x07) << r;
    EXPECT_EQ(AttrAt(s, r, 55), 0x07) << r;
  }
}

class CompareFoodsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    WriteLibrary("a.lib", {Food("Milk", 100, 5, 40), Food("Oats", 40, 0, 0)});
    WriteLibrary("b.lib", {Food("Honey", 60, 0, 0, "1 tbsp")});
    SetPantry({"Apple"});
  }
};

// Keys: the Foodedit Submenu's choice 3, then the two picks (a library from the picker,
// a food by its number), then the key that leaves the comparison and the submenu's Quit.
struct CompareCase {
  const char* what;
  const char* keys;
  const char* left;  // the label that starts row 1
  int rightColumn;
  const char* right;  // the label that ends row 1
};
// So that a test's name shows the case, not its bytes.
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.what; }

// In the first case q leaves the library after Milk, so the second pick comes from the other one,
// where Honey is food 1. In the second case both numbers are typed in the same list. The right
// column follows from the label's length: "1 tbsp-Honey" has 12 characters, and 68+12-1 = 79.
const CompareCase kCompareCases[] = {
    {"two foods from two libraries", "3\r1\rq\r1\r 4", "1 cup-Milk", 68, "1 tbsp-Honey"},
    {"two foods from one library", "3\r2\r1\r 4", "1 cup-Oats", 70, "1 cup-Milk"},
};

class CompareTwoFoodsTest : public CompareFoodsTest,
                            public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTwoFoodsTest, LabelsBothFoodsOnTheFirstRow) {
  const CompareCase& c = GetParam();
  Keys(c.keys);
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenMemory* s = ScreenWith("COMPARISON");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(TextAt(*s, 1, 1, static_cast<int>(std::strlen(c.left))), c.left);
  EXPECT_EQ(TextAt(*s, 1, c.rightColumn, static_cast<int>(std::strlen(c.right))),
            c.right);
  EXPECT_TRUE(Saw("Select comparison food or press 'Q' to exit", 23));
  EXPECT_FALSE(Saw("Save edited file?"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareTwoFoodsTest, ::testing::ValuesIn(kCompareCases),
                         [](const auto& info) {
                           // "two foods from one library": TwoFoodsFromOneLibrary
                           std::string name;
                           bool wordStart = true;
                           for (char ch : std::string(info.param.what)) {
                             const auto c = static_cast<unsigned char>(ch);
                             if (!std::isalnum(c)) {
                               wordStart = true;
                               continue;
                             }
                             name += wordStart ? static_cast<char>(std::toupper(c)) : ch;
                             wordStart = false;
                           }
                           return name;
                         });

TEST_F(CompareFoodsTest, EntryNumbersAreTypedWithTheCursorShowing) {
  Keys("3\r2\r1\r 4");
  FoodEditMenu(store, con, files);
  for (const char* typed : {"exit 2", "exit 1"}) {
    const ScreenMemory* entry =
        ScreenWith(std::string("Select comparison food or press 'Q' to ") + typed);
    ASSERT_NE(entry, nullptr) << typed;
    EXPECT_EQ(entry->cursorShape, CursorShape::kBlock) << typed;
  }
}

TEST_F(CompareFoodsTest, OneFoodAndThenQuitComparesNothing) {
  // The library has two foods, so 9 picks nothing. The first q then leaves the food list, the
  // second the library picker, and 4 the submenu.
  Keys(
      "3\r"
      "1\r"
      "9\r"
      "q"
      "q"
      "4");
  FoodEditMenu(store, con, files);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_FALSE(Saw("COMPARISON"));
}

}  // namespace
