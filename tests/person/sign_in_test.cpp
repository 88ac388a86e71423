#include "person/sign_in.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/person/person_fixture.h"
#include "tests/support/screen_text.h"

namespace {

TEST(CleanPersonName, DropsBlanksAndDotsAndKeepsEight) {
  // Blanks and dots go before the cut to eight: cutting "John Smith" first would leave only
  // "JohnSmi".
  const std::pair<const char*, const char*> cases[] = {
      {"John Smith", "JohnSmit"}, {"J. R. Doe", "JRDoe"}, {"Christopher", "Christop"},
      {"Christophe", "Christop"}, {"MaryAnn", "MaryAnn"}, {".", ""},
  };
  for (const auto& [typed, cleaned] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(CleanPersonName(typed), cleaned);
  }
}

TEST(IsUsablePersonName, RefusesNamesThatCannotNameAFile) {
  EXPECT_TRUE(IsUsablePersonName("JohnSmit"));
  EXPECT_FALSE(IsUsablePersonName(""));
  EXPECT_FALSE(IsUsablePersonName("a/b"));
  EXPECT_FALSE(IsUsablePersonName("..\\x"));
  EXPECT_FALSE(IsUsablePersonName("Jo*n"));
}

// Every test here has goals files ready for the names it signs in, so the
// questionnaire never runs.
class SignInTest : public PersonTest {
 protected:
  void SetUp() override {
    // The base SetUp installs the hook that records screens and releases awaited keys, so it has
    // to be called here.
    PersonTest::SetUp();
    for (const char* name : {"MaryAnn", "JohnSmit", "abcdefgh", "Bob", "Christop"})
      WriteFile(name, GoalsBytes(fileGoals));
  }
  NutrientRow fileGoals = Goals({{1, 2200}, {2, 58}, {16, 2400}, {22, 10}});
};

TEST_F(SignInTest, JoinsTheCommandLineWords) {
  store.Arguments = {"Mary", "Ann"};
  SignIn(store, con, true);
  EXPECT_EQ(store.PersonName.str(), "MaryAnn");
  EXPECT_EQ(store.InputLine.str(), "MaryAnn");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(SignInTest, AsksAgainForAnEmptyOrUnusableName) {
  std::vector<std::string> row23;
  backend.onKeyWait = [&](const ScreenMemory& s) { row23.push_back(RowText(s, 23)); };
  backend.Type("\r.\ra/b\rJohn Smith\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.PersonName.str(), "JohnSmit");
  EXPECT_EQ(RowText(con.Screen(), 21), "");
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
  // Why, under the question asked again: nothing for the empty line.
  auto seen = [&](const std::string& text) {
    return std::find(row23.begin(), row23.end(), text) != row23.end();
  };
  EXPECT_EQ(row23.at(1), "");  // the question after the empty line
  EXPECT_TRUE(seen("         A name needs a letter or a digit."));
  EXPECT_TRUE(
      seen("         A name cannot hold any of these: \" * + , / : ; < = > ? [ \\ ] |"));
  EXPECT_EQ(backend.Bells(), 2);
}

TEST_F(SignInTest, ACommandLineNameThatCannotNameAFileIsAskedForWithTheReason) {
  store.Arguments = {"Ann*"};
  std::string row23;
  backend.onKeyWait = [&](const ScreenMemory& s) {
    if (row23.empty()) row23 = RowText(s, 23);
  };
  backend.Type("Bob\r");
  SignIn(store, con, true);
  EXPECT_EQ(store.PersonName.str(), "Bob");
  EXPECT_EQ(row23,
            "         A name cannot hold any of these: \" * + , / : ; < = > ? [ \\ ] |");
}

TEST_F(SignInTest, KeepsTheFirst25TypedCharactersBeforeCleaning) {
  store.Arguments = {"abcdefghijklmnopqrstuvwxy", "z"};
  backend.Type("\r");
  SignIn(store, con, true);
  EXPECT_EQ(store.PersonName.str(), "abcdefgh");
}

TEST_F(SignInTest, ChangePersonIgnoresTheCommandLine) {
  store.Arguments = {"Mary"};
  backend.Type("Bob\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.PersonName.str(), "Bob");
}

TEST_F(SignInTest, LoadsTheGoalsAndForcesSodiumTo3000) {
  backend.Type("Bob\r");
  SignIn(store, con, false);
  NutrientRow expected = fileGoals;
  expected[kSodium] = 3000;
  EXPECT_EQ(store.NutrientMatrix[0], expected);
  EXPECT_EQ(ReadFile("Bob"), GoalsBytes(fileGoals));  // the file keeps its own sodium
}

TEST_F(SignInTest, NamesAlikeInTheirFirstEightCharactersShareOneGoalsFile) {
  for (const char* typed : {"Christopher\r", "Christophe\r", "christop\r"}) {
    SCOPED_TRACE(typed);
    // Cleared in each round, so goals left from the previous name cannot make this one pass. The
    // lower-case "christop" must reach the same file.
    store.NutrientMatrix[0] = NutrientRow{};
    backend.Type(typed);
    SignIn(store, con, false);
    EXPECT_EQ(store.RdaTable(1), 2200);
    EXPECT_EQ(store.RdaTable(kSodium), 3000);
  }
}

TEST_F(SignInTest, SigningInAgainDiscardsUnsavedGoals) {
  backend.Type("Bob\r");
  SignIn(store, con, false);
  // These edits exist only in memory; the second sign-in reads the file again and overwrites them.
  store.RdaTable(1) = 900;
  store.RdaTable(kSodium) = 1000;
  backend.Type("Bob\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.RdaTable(1), 2200);
  EXPECT_EQ(store.RdaTable(kSodium), 3000);
}

TEST_F(SignInTest, ALongerGoalsFileIsReadWithoutComplaint) {
  WriteFile("Bob", GoalsBytes(fileGoals) + std::string(50, '\x81'));
  backend.Type("Bob\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.RdaTable(22), 10);
}

// Esc at the name prompt gives the sign-in up: at start-up the program then ends, at
// "Change person" the person signed in stays, also after a name that was refused.
TEST_F(SignInTest, EscAtTheNamePromptLeavesThePersonAsItWas) {
  std::filesystem::create_directory("Music");
  for (const char* typed : {"\x1b", "Jo\x1b", "Music\r\x1b"}) {
    SCOPED_TRACE(typed);
    store.PersonName = "Bob";
    store.RdaTable(1) = 1234;
    backend.Type(typed);
    EXPECT_FALSE(SignIn(store, con, false));
    EXPECT_EQ(store.PersonName.str(), "Bob");
    EXPECT_EQ(store.InputLine.str(), "Bob");
    EXPECT_EQ(store.RdaTable(1), 1234);
    EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  EXPECT_FALSE(ReadFile("Jo"));
}

}  // namespace
