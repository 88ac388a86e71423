#include "person/sign_in.h"

#include <gtest/gtest.h>

#include "platform/scripted_backend.h"
#include "tests/support/screen_text.h"

namespace {

TEST(CleanPersonName, DropsBlanksAndDotsAndKeepsEight) {
  const std::pair<const char*, const char*> cases[] = {
      {"John Smith", "JohnSmit"}, {"J. R. Doe", "JRDoe"},       {"Christopher", "Christop"},
      {"Christophe", "Christop"}, {"MaryAnn", "MaryAnn"},       {".", ""},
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

class SignInTest : public ::testing::Test {
 protected:
  ScriptedBackend backend;
  Console con{backend};
  Store store;
};

TEST_F(SignInTest, JoinsTheCommandLineWords) {
  store.Arguments = {"Mary", "Ann"};
  SignIn(store, con, true);
  EXPECT_EQ(store.PersonName.str(), "MaryAnn");
  EXPECT_EQ(store.InputLine.str(), "MaryAnn");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(SignInTest, AsksAgainForAnEmptyOrUnusableName) {
  backend.Type("\r.\ra/b\rJohn Smith\r");
  SignIn(store, con, false);
  EXPECT_EQ(store.PersonName.str(), "JohnSmit");
  EXPECT_EQ(RowText(con.Screen(), 21), "");
  EXPECT_EQ(con.Screen().cursorShape, CursorShape::kHidden);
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

}  // namespace
