/*
 * Drives the bar and diamond menus with scripted keys, then checks the chosen item, the bell count
 * and the attributes left on the screen. Keys are queued on the backend before a Run call, which
 * takes them in order and leaves its result in the selection variable passed to it. The arrow
 * rules of the diamond are also checked on their own, without a console.
 */
#include "console/menus.h"

#include <gtest/gtest.h>

#include "console/primitives.h"
#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

class MenuTest : public ::testing::Test {
 protected:
  // Must stay ahead of con, which is built from it: members are initialised in declaration order.
  ScriptedBackend backend;
  Console con{backend};
};

struct DiamondCase {
  int from;
  Arrow arrow;
  int to;
};

TEST(DiamondMove, FollowsTheDiamond) {
  // Item 1 is the top, 2 the left, 3 the bottom, 4 the right and 5 the centre. Moves wrap: up from
  // 3 gives 5, then 1, then 3 again, and left from 2 gives 4.
  const DiamondCase cases[] = {
      {1, Arrow::kUp, 3},    {2, Arrow::kUp, 1},    {3, Arrow::kUp, 5},
      {4, Arrow::kUp, 1},    {5, Arrow::kUp, 1},    {1, Arrow::kDown, 5},
      {2, Arrow::kDown, 3},  {3, Arrow::kDown, 1},  {4, Arrow::kDown, 3},
      {5, Arrow::kDown, 3},  {1, Arrow::kLeft, 2},  {2, Arrow::kLeft, 4},
      {3, Arrow::kLeft, 2},  {4, Arrow::kLeft, 5},  {5, Arrow::kLeft, 2},
      {1, Arrow::kRight, 4}, {2, Arrow::kRight, 5}, {3, Arrow::kRight, 4},
      {4, Arrow::kRight, 2}, {5, Arrow::kRight, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " arrow " << int(c.arrow));
    EXPECT_EQ(DiamondMove(c.from, c.arrow), c.to);
  }
}

TEST_F(MenuTest, BarMenuWrapsLeftAndRightAndBeepsOnUpDown) {
  DrawBarMenu(con, TestDietMenu, 25, 3);
  EXPECT_EQ(RowText(con.Screen(), 24), std::string(79, '\xCD'));
  EXPECT_EQ(AttrAt(con.Screen(), 25, 24), 0x70);  // Add food drawn reverse
  EXPECT_EQ(AttrAt(con.Screen(), 25, 5), 0x0F);   // hot letter of Quit
  int selection = 1;
  backend.Extended(kScanLeft);  // 1 -> 6
  backend.Extended(kScanUp);
  backend.Extended(kScanDown);
  backend.Enter();
  RunBarMenu(con, TestDietMenu, 25, selection, "", 1, 1);
  EXPECT_EQ(selection, 6);
  EXPECT_EQ(backend.Bells(), 2);
  // Running the menu marks the selected item 0xF0, reverse with the blink bit, where DrawBarMenu
  // alone gave 0x70.
  EXPECT_EQ(AttrAt(con.Screen(), 25, 60), 0xF0);
  selection = 6;
  backend.Extended(kScanRight);  // 6 -> 1
  backend.Enter();
  RunBarMenu(con, TestDietMenu, 25, selection, "", 1, 1);
  EXPECT_EQ(selection, 1);
}

TEST_F(MenuTest, HotKeysChooseInEitherCaseAndOthersBeep) {
  for (const char* keys : {"m", "M"}) {
    SCOPED_TRACE(keys);
    int selection = 3;
    backend.Type("z");
    backend.Type(keys);
    RunBarMenu(con, TestDietMenu, 25, selection, "", 1, 1);
    EXPECT_EQ(selection, 6);
  }
  // One bell per pass, for the "z"; the count adds up because both passes share one backend.
  EXPECT_EQ(backend.Bells(), 2);
}

TEST_F(MenuTest, OutOfRangeSelectionStartsOnItemOne) {
  // The nearest values on either side of the valid range 1 to 6.
  for (int start : {0, 7}) {
    int selection = start;
    backend.Enter();
    RunBarMenu(con, TestDietMenu, 25, selection, "", 1, 1);
    EXPECT_EQ(selection, 1);
  }
}

TEST_F(MenuTest, FunctionKeysAndPagesBeepAndChangeNothing) {
  int selection = 2;
  backend.Extended(kScanF1);
  backend.Extended(kScanPgUp);
  backend.Extended(kScanPgDn);
  backend.Enter();
  RunDiamondMenu(con, MainMenu, selection, "", 0, 0);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(backend.Bells(), 3);
}

TEST_F(MenuTest, DiamondMenuDrawsBoxedCaptionsAndMovesWithArrows) {
  DrawDiamondMenu(con, MainMenu, 1);
  EXPECT_EQ(TextAt(con.Screen(), 10, 33, 11), "\xBATest diet\xBA");
  EXPECT_EQ(TextAt(con.Screen(), 9, 33, 2), "\xC9\xCD");
  EXPECT_EQ(AttrAt(con.Screen(), 10, 34), 0xF0);  // selected
  EXPECT_EQ(AttrAt(con.Screen(), 13, 17), 0x0F);  // hot letter of Build
  int selection = 1;
  backend.Extended(kScanUp);    // top -> bottom
  backend.Extended(kScanLeft);  // bottom -> left
  backend.Enter();
  RunDiamondMenu(con, MainMenu, selection, "Select", 19, 15);
  EXPECT_EQ(selection, 2);
  EXPECT_EQ(AttrAt(con.Screen(), 13, 17), 0xF0);
  // The item left behind falls back to a bright hot letter after the moves 1 to 3 to 2.
  EXPECT_EQ(AttrAt(con.Screen(), 10, 34), 0x0F);
  EXPECT_EQ(TextAt(con.Screen(), 19, 15, 6), "Select");
  EXPECT_EQ(AttrAt(con.Screen(), 19, 15), 0x70);
}

TEST_F(MenuTest, DiamondHotKeyEndsAtOnceKeepingTheOldHighlight) {
  DrawDiamondMenu(con, MainMenu, 1);
  int selection = 1;
  backend.Type("q");
  RunDiamondMenu(con, MainMenu, selection, "", 0, 0);
  EXPECT_EQ(selection, 5);
  // The hot key returns item 5 without Enter and without a redraw, so item 1 still carries the
  // highlight.
  EXPECT_EQ(AttrAt(con.Screen(), 10, 34), 0xF0);
}

}  // namespace
