#include "app/main_menu.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() { store.Arguments = {"Mary", "Ann"}; }

  // A scratch current directory in which the people signed in have goals files, so
  // that sign-in does not start the questionnaire, and empty pantries, so that no
  // sample-pantry notice waits.
  void SetUp() override {
    oldCwd_ = std::filesystem::current_path();
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "menu_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    scratch_ = tmpl;
    std::filesystem::current_path(scratch_);
    for (const std::string name : {"MaryAnn", "BobBrown", "Jo"}) {
      std::ofstream(name, std::ios::binary) << std::string(132, '\0');
      std::ofstream(name + ".flb", std::ios::binary);
    }
  }
  void TearDown() override {
    std::filesystem::current_path(oldCwd_);
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }
  std::filesystem::path oldCwd_, scratch_;

  // Runs the program; returns its exit code, or -1 when the keys ran out first.
  int Run() {
    try {
      return RunMainMenu(store, con, printer);
    } catch (const KeysExhausted&) {
      return -1;
    }
  }

  // Records every screen on which the program waited for a key.
  void RecordScreens() {
    backend.onKeyWait = [this](const ScreenMemory& s) { screens.push_back(s); };
  }

  ScriptedBackend backend;
  Console con{backend};
  Store store;
  Printer printer{""};
  std::vector<ScreenMemory> screens;
};

bool ShowsAt(const ScreenMemory& s, int row, int col, const std::string& text) {
  return TextAt(s, row, col, static_cast<int>(text.size())) == text;
}

TEST_F(MainMenuTest, QuitConfirmedEndsWithExitCodeZeroAndTheNormalCursor) {
  backend.Type("qy");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(store.PersonName.str(), "MaryAnn");
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kNormal);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(RowText(con.Screen(), r), "");
}

TEST_F(MainMenuTest, TheMainMenuOpensOnItemOneWithItsPromptInAFrame) {
  RecordScreens();
  backend.Type("qy");
  ASSERT_EQ(Run(), 0);
  ASSERT_GE(screens.size(), 2u);
  const ScreenMemory& menu = screens[0];
  EXPECT_TRUE(ShowsAt(menu, 8, 31, "   MAIN MENU"));
  EXPECT_EQ(AttrAt(menu, 8, 34), 0x0F);  // the title is bright while the menu runs
  EXPECT_EQ(AttrAt(menu, 10, 34), 0xF0);
  EXPECT_TRUE(ShowsAt(menu, 19, 15, "Select activity with arrow keys and <enter>"));
  EXPECT_EQ(AttrAt(menu, 19, 15), 0x70);
  EXPECT_EQ(menu.At(7, 14).ch, 0xC9);  // the frame around title and boxes
  EXPECT_EQ(menu.cursorShape, CursorShape::kHidden);
  const ScreenMemory& confirm = screens[1];
  EXPECT_TRUE(ShowsAt(confirm, 10, 11, "Do you really want to quit Menutrove? (y/n)"));
  EXPECT_EQ(confirm.At(9, 10).ch, 0xC9);
}

TEST_F(MainMenuTest, CancelledQuitReturnsToTheMenuOnItemOne) {
  RecordScreens();
  backend.Type("qn");
  backend.Extended(kScanRight);  // top -> right: Utilities
  backend.Extended(kScanLeft);   // right -> centre: Quit
  backend.Enter();
  backend.Type("Y");
  ASSERT_EQ(Run(), 0);
  ASSERT_GE(screens.size(), 5u);
  EXPECT_EQ(AttrAt(screens[2], 10, 34), 0xF0);  // back on "Test diet"
  EXPECT_EQ(AttrAt(screens[3], 13, 47), 0xF0);  // Utilities
  EXPECT_EQ(AttrAt(screens[4], 13, 38), 0xF0);  // Quit
}

TEST_F(MainMenuTest, UtilityMenuOpensOnItemTwoAndQuitReturns) {
  RecordScreens();
  backend.Type("u");
  backend.Type("q");
  backend.Type("qy");
  ASSERT_EQ(Run(), 0);
  ASSERT_GE(screens.size(), 3u);
  const ScreenMemory& utility = screens[1];
  EXPECT_TRUE(ShowsAt(utility, 11, 31, " UTILITY MENU"));
  EXPECT_TRUE(ShowsAt(utility, 16, 15, "Edit food library"));
  EXPECT_EQ(AttrAt(utility, 16, 15), 0xF0);
  EXPECT_TRUE(ShowsAt(screens[2], 8, 31, "   MAIN MENU"));
}

// The utility menu's keys start from item 2, where its highlight is: Enter at once opens
// "Edit food library", and an arrow moves from the left box.
TEST_F(MainMenuTest, TheUtilityMenuKeysStartOnItemTwo) {
  struct Case {
    const char* name;
    int arrow;           // 0: none
    const char* opened;  // text of the screen the choice opens
    int row, column;
  };
  const Case cases[] = {
      {"Enter", 0, "Foodedit Submenu", 9, 20},
      {"Up", kScanUp, "What is your name? ", 21, 10},       // left -> top: Change person
      {"Down", kScanDown, "RDA values for MaryAnn", 1, 1},  // left -> bottom: Alter RDAs
      {"Right", kScanRight, "   MAIN MENU", 8, 31},         // left -> centre: Quit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screens.clear();
    store = Store{};
    store.Arguments = {"Mary", "Ann"};
    RecordScreens();
    backend.Type("u");
    if (c.arrow != 0) backend.Extended(static_cast<uint8_t>(c.arrow));
    backend.Enter();
    EXPECT_EQ(Run(), -1);  // the keys run out on the screen opened
    ASSERT_GE(screens.size(), 2u);
    EXPECT_TRUE(ShowsAt(screens.back(), c.row, c.column, c.opened));
  }
}

TEST_F(MainMenuTest, ChangePersonReplacesOnlyTheName) {
  backend.Type("uc");
  backend.Type("Bob Brown\r");
  backend.Type("q");
  backend.Type("qy");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(store.PersonName.str(), "BobBrown");
}

TEST_F(MainMenuTest, AnEmptyNameIsAskedAtRow21) {
  store.Arguments.clear();
  RecordScreens();
  backend.Type("\rJo\rqy");
  ASSERT_EQ(Run(), 0);
  ASSERT_FALSE(screens.empty());
  EXPECT_TRUE(ShowsAt(screens[0], 12, 12, "OPALGRAIN MENUTROVE 2.2"));
  EXPECT_TRUE(ShowsAt(screens[0], 21, 10, "What is your name? "));
  EXPECT_EQ(screens[0].cursorShape, CursorShape::kBlock);
  EXPECT_EQ(store.PersonName.str(), "Jo");
}

TEST_F(MainMenuTest, TheMainMenuClearsTheProgramDiet) {
  store.ProgramDiet[3] = 2;
  backend.Type("qy");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(store.ProgramDiet[3], 0);
}

TEST(QuitProgram, AsksToSaveOnlyANonEmptyTestDiet) {
  ScriptedBackend backend;
  Console con(backend);
  Store store;
  store.FoodCount = 2;
  store.TestDiet[3] = 1;  // beyond the pantry: not a diet
  backend.Type("n");
  EXPECT_FALSE(QuitProgram(store, con));
  EXPECT_EQ(store.MainMenuChoice, 1);
  EXPECT_EQ(backend.KeysLeft(), 0u);

  std::vector<std::string> asked;
  backend.onKeyWait = [&](const ScreenMemory& s) { asked.push_back(RowText(s, 10)); };
  store.TestDiet[2] = 0.5;
  backend.Type("ny");
  EXPECT_TRUE(QuitProgram(store, con));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "         Do you want to save your test diet?");
  EXPECT_EQ(store.TestDiet[2], 0.5);
}

}  // namespace
