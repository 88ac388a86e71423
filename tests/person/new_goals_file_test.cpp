#include "person/new_goals_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "person/sign_in.h"
#include "platform/files.h"
#include "tests/person/person_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/screen_text.h"

namespace {

namespace fs = std::filesystem;

// A new person whose goals file cannot be written: the answers are not lost. The screen
// names the folder and the reason, and offers a retry or the goals for this run only.
class NewGoalsFileTest : public PersonTest {
 protected:
  void SetUp() override {
    PersonTest::SetUp();
    WriteTable("Mc.rda", {"1800", "40"});
    backend.onKeyWait = [this](const ScreenMemory& s) {
      if (RowText(s, 10).find("Your goals could not be saved") != std::string::npos) {
        refusals.push_back(s);
        if (onRefusal) onRefusal();
      }
    };
  }
  // A boy of 10 answers (age and sex only), then the keys of the refusal screens.
  void SignInPat(const std::string& refusalKeys) {
    store.Arguments = {"Pat"};
    backend.Type("x210\rm" + refusalKeys);
    ASSERT_TRUE(SignIn(store, con, true));
    EXPECT_EQ(backend.KeysLeft(), 0u);
    EXPECT_EQ(store.RdaTable(kCalories), 1800);  // the answers' goals, saved or not
    EXPECT_EQ(store.RdaTable(2), 40);
  }
  void ExpectRefusal(const ScreenMemory& s, const std::string& reason) const {
    EXPECT_EQ(TextAt(s, 10, 10, 50),
              "Your goals could not be saved as Pat in the folder");
    EXPECT_EQ(TextAt(s, 11, 10, static_cast<int>(CurrentFolder().size())),
              CurrentFolder());
    const std::string because = "because of this: " + reason + ".";
    EXPECT_EQ(TextAt(s, 12, 10, static_cast<int>(because.size())), because);
    EXPECT_EQ(TextAt(s, 13, 10, 39), "1. Try again (once the folder is fixed)");
    EXPECT_EQ(TextAt(s, 14, 10, 43), "2. Go on with these goals for this run only");
    EXPECT_EQ(TextAt(s, 16, 17, 12), "Enter choice");
  }
  std::vector<ScreenMemory> refusals;
  std::function<void()> onRefusal;
};

TEST_F(NewGoalsFileTest, AFullDiskKeepsTheGoalsForTheRunOrSavesOnARetry) {
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "retry" : "this run only");
    refusals.clear();
    fs::remove("Pat");
    FullDisk full(100);
    // The retry is taken at the second refusal, once the disk has room again.
    onRefusal = [&] {
      if (retry && refusals.size() == 2) full.Clear();
    };
    SignInPat(retry ? "11" : "2");
    full.Clear();
    ASSERT_EQ(refusals.size(), retry ? 2u : 1u);
    ExpectRefusal(refusals[0], "the file would be larger than the system allows");
    EXPECT_EQ(ReadFile("Pat").has_value(), retry);
    if (retry) {
      EXPECT_EQ(ReadFile("Pat")->size(), 132u);
    }
  }
}

// The choice of today's intakes stays in force for the run with the goals, though
// neither file could be written.
TEST_F(NewGoalsFileTest, TodaysIntakesStayInForceForTheRun) {
  std::vector<std::string> table(kNutrientCount, "10");
  table[kCalories - 1] = "1900";
  WriteTable("M9.dri", table);
  store.Arguments = {"Pat"};
  backend.Type("x110\rm2");
  {
    FullDisk full(10);
    ASSERT_TRUE(SignIn(store, con, true));
  }
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(store.Standard, IntakeStandard::kDri);
  EXPECT_EQ(store.Stage.AgeYears, 10);
  EXPECT_EQ(store.RdaTable(2), 10);
  EXPECT_FALSE(ReadFile("Pat"));
}

TEST_F(NewGoalsFileTest, AReadOnlyFolderKeepsTheGoalsForTheRunOrSavesOnceFixedAsUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "retry" : "this run only");
    refusals.clear();
    fs::permissions(".", fs::perms(0500));
    onRefusal = [&] { fs::permissions(".", fs::perms(0700)); };  // the person fixes it
    SignInPat(retry ? "1" : "2");
    fs::permissions(".", fs::perms(0700));
    ASSERT_EQ(refusals.size(), 1u);
    ExpectRefusal(refusals[0], "no permission to write in this folder");
    EXPECT_EQ(ReadFile("Pat").has_value(), retry);
    fs::remove("Pat");
  }
}

}  // namespace
