#include "person/unusable_goals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "person/sign_in.h"
#include "platform/keys.h"
#include "tests/person/person_fixture.h"
#include "tests/support/screen_text.h"

namespace {

namespace fs = std::filesystem;

class UnusableGoalsTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    backend.onKeyWait = [this](const ScreenMemory& s) { waits.push_back(s); };
    WriteFile("Bob", GoalsBytes(fileGoals));
  }
  // The first screen that waited for a key with text on the row.
  std::optional<ScreenMemory> WaitWith(int row, const std::string& text) const {
    for (const ScreenMemory& s : waits)
      if (RowText(s, row).find(text) != std::string::npos) return s;
    return std::nullopt;
  }
  NutrientRow fileGoals = [] {
    NutrientRow goals{};
    for (int j = 1; j <= kNutrientCount; ++j) goals[j] = 100 + j;
    return goals;
  }();
  std::vector<ScreenMemory> waits;
};

// A name that a folder, a text file or something else has here is said so on the name
// screen, and the name is asked again; nothing of it is touched, and no questionnaire
// runs. The case of the name does not matter, as for every file.
TEST_F(UnusableGoalsTest, ANameThatIsAFolderOrAnotherFileIsAskedAgain) {
  fs::create_directory("Music");
  WriteFile("Makefile", "all:\n\tcmake --build build\n");
  WriteFile("README", std::string(300, 'x') + "\n");
  ASSERT_EQ(::mkfifo("Pipe", 0600), 0);
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {
      {"Music", "Music is a folder here, not a person's goals file."},
      {"music", "music is a folder here, not a person's goals file."},
      {"Makefile", "Makefile is a text file here, not a person's goals file."},
      {"README", "README is a text file here, not a person's goals file."},
      {"Pipe", "Pipe is not a plain file here, not a person's goals file."},
  };
  for (const bool fromCommandLine : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) +
                   (fromCommandLine ? " on the command line" : ""));
      waits.clear();
      store.Arguments = {c.typed};
      backend.Type(fromCommandLine ? "Bob\r" : std::string(c.typed) + "\rBob\r");
      ASSERT_TRUE(SignIn(store, con, fromCommandLine));
      EXPECT_EQ(store.PersonName.str(), "Bob");
      EXPECT_EQ(store.RdaTable(1), 101);
      EXPECT_EQ(backend.KeysLeft(), 0u);
      const std::optional<ScreenMemory> again = WaitWith(23, c.said);
      ASSERT_TRUE(again);
      EXPECT_EQ(TextAt(*again, 23, 10, static_cast<int>(std::string(c.said).size())),
                c.said);
      EXPECT_EQ(TextAt(*again, 21, 10, 18), "What is your name?");
      EXPECT_EQ(again->cursorRow, 21);
      EXPECT_EQ(again->cursorShape, CursorShape::kBlock);
    }
  }
  EXPECT_TRUE(fs::is_directory("Music"));
  EXPECT_EQ(ReadFile("Makefile"), "all:\n\tcmake --build build\n");
  EXPECT_FALSE(ScreenWith("I have no nutritional requirements file for you."));
}

// A goals file cut short offers the questionnaire or the goals editor on the goals that
// were read; until the person saves, the file is left as it is.
TEST_F(UnusableGoalsTest, ADamagedGoalsFileOffersTheQuestionnaireOrTheEditor) {
  const std::string cut = GoalsBytes(fileGoals).substr(0, 130);
  WriteFile("Bob", cut);
  backend.Type("Bob\r2");
  backend.Extended(kScanPgDn);  // the editor left at once: nothing changed
  ASSERT_TRUE(SignIn(store, con, false));
  const std::optional<ScreenMemory> offer = WaitWith(16, "Enter choice");
  ASSERT_TRUE(offer);
  EXPECT_EQ(TextAt(*offer, 10, 10, 54),
            "Bob is damaged: its 130 bytes hold 21 of the 22 goals.");
  EXPECT_EQ(TextAt(*offer, 11, 10, 27), "The file was left as it is.");
  EXPECT_EQ(TextAt(*offer, 13, 10, 41), "1. Answer the questionnaire for new goals");
  EXPECT_EQ(TextAt(*offer, 14, 10, 51),
            "2. Edit the goals that were read (the others are 0)");
  EXPECT_EQ(offer->At(9, 8).ch, 0xC9);  // framed
  EXPECT_TRUE(ScreenWith("RDA values for Bob"));
  NutrientRow expected = fileGoals;
  expected[22] = 0;
  expected[kSodium] = 3000;
  EXPECT_EQ(store.NutrientMatrix[0], expected);
  EXPECT_EQ(ReadFile("Bob"), cut);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(UnusableGoalsTest, TheEditorsSaveOrTheQuestionnaireReplacesTheDamagedFile) {
  WriteTable("Mc.rda", {"1800", "40"});
  for (const char choice : {'e', '1'}) {
    SCOPED_TRACE(choice);
    WriteFile("Bob", "");
    backend.Type(std::string("Bob\r") + choice);
    if (choice == 'e') {
      backend.Type("1900\r");
      backend.Extended(kScanPgDn);
      backend.Type("y");
    } else {
      backend.Type("x210\rm");  // the 1989 allowances for a boy of 10: age and sex only
    }
    ASSERT_TRUE(SignIn(store, con, false));
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_TRUE(ScreenWith("Bob is empty: it holds none of the 22 goals."));
    EXPECT_TRUE(ScreenWith("2. Type the goals in the goals editor"));
    const double calories = choice == 'e' ? 1900 : 1800;
    EXPECT_EQ(store.RdaTable(1), calories);
    const std::optional<std::string> bytes = ReadFile("Bob");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 132u);
    EXPECT_EQ(bytes->substr(0, 6), Record(calories));
  }
}

TEST_F(UnusableGoalsTest, AGoalsFileThatCannotBeReadOffersNewGoalsAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read anything";
  fs::permissions("Bob", fs::perms::none);
  backend.Type("Bob\r2");
  backend.Extended(kScanPgDn);
  const bool signedIn = SignIn(store, con, false);
  fs::permissions("Bob", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(signedIn);
  EXPECT_TRUE(WaitWith(10, "Bob cannot be read: no permission to read it."));
  EXPECT_EQ(store.RdaTable(1), 0);
  EXPECT_EQ(store.RdaTable(kSodium), 3000);
  EXPECT_EQ(ReadFile("Bob"), GoalsBytes(fileGoals));
}

TEST(DamagedGoalsText, SaysTheSizeAndTheGoalsRead) {
  EXPECT_EQ(DamagedGoalsText("Ann", 0, 0),
            "Ann is empty: it holds none of the 22 goals.");
  EXPECT_EQ(DamagedGoalsText("Ann", 1, 0),
            "Ann is damaged: its 1 byte holds none of the 22 goals.");
  EXPECT_EQ(DamagedGoalsText("Ann", 131, 21),
            "Ann is damaged: its 131 bytes hold 21 of the 22 goals.");
}

}  // namespace
