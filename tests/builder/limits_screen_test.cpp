#include "builder/limits_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/format.h"
#include "platform/scripted_backend.h"
#include "tests/builder/builder_fixtures.h"
#include "tests/support/screen_text.h"

namespace {

using builder_test::AddFood;

// A food's row as the page shows it: the line, and the limit in columns 75..79.
std::string PageRow(int food, const std::string& limit = " 1.00") {
  // Padding to 74 characters puts the first character of the limit in column 75, as columns count
  // from 1.
  std::string row =
      "Allowable servings of Food " + std::to_string(food) + " at 1 cup each:";
  row.resize(74, ' ');
  return row + limit;
}

TEST(LimitsScreenTest, PageBounds) {
  struct Case {
    int bottom, n, top, last;
  };
  // The wanted bottom is cut to n, or raised to 20 if the pantry has that many, and the top lies
  // 19 above it but not below 1. Bottom 40 with 25 foods gives 25 and 25 - 19 = 6. An empty pantry
  // gives top 1 and bottom 0, so a loop from top to bottom does nothing.
  const Case cases[] = {
      {20, 0, 1, 0},     {20, 1, 1, 1},    {20, 5, 1, 5},    {40, 5, 1, 5},
      {0, 5, 1, 5},      {20, 25, 1, 20},  {40, 25, 6, 25},  {0, 25, 1, 20},
      {-20, 150, 1, 20}, {40, 45, 21, 40}, {60, 45, 26, 45}, {160, 150, 131, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bottom " << c.bottom << " n " << c.n);
    const LimitsPage page = PageBounds(c.bottom, c.n);
    EXPECT_EQ(page.top, c.top);
    EXPECT_EQ(page.bottom, c.last);
  }
}

TEST(LimitsScreenTest, LineIsCutBeforeItWraps) {
  Store store;
  AddFood(store, "Apple", {}, "1 medium");
  EXPECT_EQ(FoodLimitLine(store, 1), "Allowable servings of Apple at 1 medium each:");
  AddFood(store, std::string(25, 'N'), {}, std::string(25, 'S'));
  // Uncut it would be 22 + 25 + 4 + 25 + 6 = 82 characters, which would run past the 80 columns of
  // the row.
  EXPECT_EQ(FoodLimitLine(store, 2).size(), 79u);
  // The limit ends in column 79 whatever its length, so it starts in column 80 minus its length:
  // 80 - 5 = 75 and 80 - 6 = 74.
  EXPECT_EQ(LimitColumn(" 1.00"), 75);
  EXPECT_EQ(LimitColumn("150.00"), 74);
}

// A pantry of n foods "Food 1".."Food n" with every limit at 1, and the screen run on a
// script of keys; every screen shown while it waits is kept.
struct LimitsScreen {
  // Declared before con, which is constructed with a reference to it; members are initialised in
  // order of declaration.
  ScriptedBackend backend;
  Console con{backend};
  Store store;
  std::optional<DietTableau> t;
  std::vector<ScreenMemory> shown;

  explicit LimitsScreen(int n) {
    for (int i = 1; i <= n; ++i)
      AddFood(store, "Food " + std::to_string(i), {{kCalories, 100.0 + i}}, "1 cup");
    t.emplace(n);
    LoadFoods(*t, store);
    for (int i = 1; i <= n; ++i) SetFoodLimit(*t, store, i, 1);
    // The callback holds this object's address, so a LimitsScreen must stay where it was built and
    // not be copied or moved.
    backend.onShow = [this](const ScreenMemory& s) { shown.push_back(s); };
  }
  void Run() { EditFoodLimits(*t, store, con); }
  // The limit rows follow the nutrient rows in the tableau, so food i has row kNutrientRows + i.
  double Limit(int i) { return t->RightHandSide[kNutrientRows + i]; }
  // On the last screen shown: the food on row 1 (0 if none) and the highlighted row.
  int TopFood() const {
    const std::string row = RowText(shown.back(), 1);
    if (row.rfind("Allowable servings of Food ", 0) != 0) return 0;
    // The prefix has 27 characters, so the food's number starts at offset 27, and stoi stops at
    // the blank after it.
    return std::stoi(row.substr(27));
  }
  int HighlightedRow() const {
    for (int r = 1; r <= 20; ++r)
      if (AttrAt(shown.back(), r, 75) == 0x70) return r;
    return 0;
  }
};

TEST(LimitsScreenTest, FirstPage) {
  LimitsScreen s(25);
  s.backend.Type("q");
  s.Run();
  const ScreenMemory& screen = s.shown.back();
  EXPECT_EQ(RowText(screen, 1), PageRow(1));
  // The row is food 20; 28 columns take in just the first digit of its number.
  EXPECT_EQ(TextAt(screen, 20, 1, 28), "Allowable servings of Food 2");
  EXPECT_EQ(RowText(screen, 21), "");
  EXPECT_EQ(RowText(screen, 25), "           PgUp  PgDn  Up  Down  Q");
  EXPECT_EQ(AttrAt(screen, 25, 11), 0x70);
  for (int c = 75; c <= 79; ++c) EXPECT_EQ(AttrAt(screen, 1, c), 0x70) << c;
  EXPECT_EQ(AttrAt(screen, 1, 80), 0x07);
  EXPECT_EQ(AttrAt(screen, 2, 75), 0x07);
  EXPECT_EQ(screen.cursorShape, CursorShape::kBlock);
}

TEST(LimitsScreenTest, KeysMoveTheHighlightAndTurnThePages) {
  struct Case {
    const char* name;
    int n;
    std::vector<KeyCode> keys;
    int topFood, row;
  };
  const KeyCode up = ExtendedKey(kScanUp), down = ExtendedKey(kScanDown),
                pgUp = ExtendedKey(kScanPgUp), pgDn = ExtendedKey(kScanPgDn),
                enter = CharKey(kCharEnter), f1 = ExtendedKey(kScanF1);
  std::vector<KeyCode> nineteenDowns(19, down);
  std::vector<KeyCode> twentyDowns(20, down);
  std::vector<KeyCode> sevenDowns(7, down);
  // With 45 foods the first PgDn shows 21 to 40. The second asks for bottom 60, is cut to 45 and
  // shows 26 to 45. PgUp then goes back 20 from there, to bottom 25 and top 6, not to the page
  // seen before.
  const Case cases[] = {
      {"start", 25, {}, 1, 1},
      {"down", 25, {down, down, down}, 1, 4},
      {"enter moves down", 25, {enter, enter}, 1, 3},
      {"up on row 1 stays", 25, {up}, 1, 1},
      {"down and up", 25, {down, down, up}, 1, 2},
      {"page down to the last 20", 25, {pgDn}, 6, 1},
      {"page down on the last page", 25, {pgDn, pgDn}, 6, 1},
      {"page up on the first page", 25, {down, pgUp}, 1, 1},
      {"row 20", 25, nineteenDowns, 1, 20},
      {"down from row 20 turns the page", 25, twentyDowns, 6, 1},
      {"other extended keys do nothing", 25, {down, f1}, 1, 2},
      {"few foods: page keys redraw", 5, {down, pgDn}, 1, 1},
      {"few foods: below the last food", 5, sevenDowns, 1, 8},
      {"pages of 20", 45, {pgDn}, 21, 1},
      {"last page overlaps", 45, {pgDn, pgDn}, 26, 1},
      {"back a page", 45, {pgDn, pgDn, pgUp}, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LimitsScreen s(c.n);
    for (KeyCode k : c.keys) s.backend.Key(k);
    s.backend.Type("Q");
    s.Run();
    EXPECT_EQ(s.TopFood(), c.topFood);
    EXPECT_EQ(s.HighlightedRow(), c.row);
  }
}

TEST(LimitsScreenTest, TypedLimits) {
  struct Case {
    const char* typed;
    double limit;
    bool removed;
  };
  // Text that is no number counts as 0 and so removes the food. 100 and -1 are refused, and the
  // value after them is taken for the same food.
  const Case cases[] = {
      {"2\r", 2, false},         {"1/2\r", 0.5, false}, {"99.99\r", 99.99, false},
      {"0\r", 0, true},          {"abc\r", 0, true},    {"100\r3\r", 3, false},
      {"-1\r1.5\r", 1.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LimitsScreen s(3);
    s.backend.Extended(kScanDown);  // food 2
    s.backend.Type(c.typed);
    s.backend.Type("q");
    s.Run();
    EXPECT_EQ(s.Limit(2), c.limit);
    EXPECT_EQ(s.store.ProgramDiet[2], c.limit);
    EXPECT_EQ(s.t->Removed[2], c.removed);
    // A removed food has an objective of 0, which keeps its column from being a candidate in the
    // search.
    EXPECT_EQ(s.t->Objective[2] == 0, c.removed);
    EXPECT_EQ(s.Limit(1), 1);
    EXPECT_EQ(s.Limit(3), 1);
    EXPECT_EQ(s.HighlightedRow(), 3);  // one row down after the value
    EXPECT_EQ(TextAt(s.shown.back(), 2, 75, 5), FormatReal(c.limit, 5, 2));
  }
}

TEST(LimitsScreenTest, RefusalsAreShownOnRow25AndTheLimitIsAskedAgain) {
  LimitsScreen s(3);
  std::vector<std::string> rows25;  // each new text of row 25, in order
  // This replaces the callback set by the constructor, so shown stays empty here and the helpers
  // that read its last screen cannot be used; the final check reads the console's screen instead.
  s.backend.onShow = [&](const ScreenMemory& screen) {
    const std::string row = RowText(screen, 25);
    if (rows25.empty() || rows25.back() != row) rows25.push_back(row);
  };
  s.backend.Type("100\r-2\r7\rq");
  s.Run();
  // The legend has 34 characters and the pad 10, so a message starts in column 45, where its
  // attribute is checked below.
  const std::string legend = "           PgUp  PgDn  Up  Down  Q", pad(10, ' ');
  // The message stays after the accepted value, until the page is drawn again.
  EXPECT_EQ(rows25, std::vector<std::string>(
                        {legend, legend + pad + "Food limit must be less than 100",
                         legend + pad + "Food limit cannot be negative"}));
  EXPECT_EQ(AttrAt(s.con.Screen(), 25, 45), 0x70);
  EXPECT_EQ(s.Limit(1), 7);
}

TEST(LimitsScreenTest, AValueBelowTheLastFoodChangesNothing) {
  LimitsScreen s(3);
  // Four moves down from row 1 lead to row 5, two rows below the last food.
  for (int i = 0; i < 4; ++i) s.backend.Extended(kScanDown);
  s.backend.Type("7\rq");
  s.Run();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Limit(i), 1);
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(s.store.ProgramDiet[i], 0);
  EXPECT_EQ(s.t->RightHandSide[kNutrientRows + 4], 0);
  EXPECT_EQ(RowText(s.shown.back(), 5), "");  // the typed value is wiped
  EXPECT_EQ(s.HighlightedRow(), 6);
}

TEST(LimitsScreenTest, QuitKeyIsLeftWaiting) {
  LimitsScreen s(2);
  s.backend.Type("qz");
  s.Run();
  EXPECT_EQ(s.con.ReadKeyCode(), CharKey('q'));
}

TEST(LimitsScreenTest, EmptyPantryShowsNoFood) {
  LimitsScreen s(0);
  s.backend.Type("5\rQ");
  s.Run();
  EXPECT_EQ(RowText(s.shown.back(), 1), "");
  EXPECT_EQ(RowText(s.shown.back(), 25), "           PgUp  PgDn  Up  Down  Q");
}

TEST(LimitsScreenTest, ALongTypedLineDoesNotSpoilTheNextRow) {
  LimitsScreen s(3);
  // Typing starts in column 75 of 80, so six characters fit and the rest land on the next food's
  // row, which has to be drawn again.
  s.backend.Type("1        /  2\rq");  // wraps into row 2 while it is typed
  s.Run();
  EXPECT_EQ(s.Limit(1), 0.5);
  EXPECT_EQ(RowText(s.shown.back(), 2), PageRow(2));
}

TEST(LimitsScreenTest, AWideLimitStaysOnItsRow) {
  LimitsScreen s(2);
  // Set directly, because the page itself refuses values of 100 or more. The seven characters of
  // 1500.00 take columns 73 to 79.
  SetFoodLimit(*s.t, s.store, 1, 1500);  // a general limit has no upper bound
  s.backend.Type("q");
  s.Run();
  EXPECT_EQ(TextAt(s.shown.back(), 1, 73, 7), "1500.00");
  EXPECT_EQ(TextAt(s.shown.back(), 2, 1, 28), "Allowable servings of Food 2");
}

}  // namespace
