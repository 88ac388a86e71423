#include "records/intake_choice_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/person/person_fixture.h"

namespace {

const std::string kWomanOf40 =
    "Menutrove intake choice 1\r\nstandard DRI\r\nage 40\r\nsex F\r\npregnant N\r\n"
    "nursing N\r\nsmoker N\r\n";

TEST(IntakeChoiceFile, WritesOneItemALineAndReadsItBack) {
  const IntakeChoice woman =
      MakeIntakeChoice(IntakeStandard::kDri, 40, true, false, false, false);
  EXPECT_EQ(EncodeIntakeChoice(woman), kWomanOf40);
  const IntakeChoice mother =
      MakeIntakeChoice(IntakeStandard::kRda1989, 17.5, true, true, true, true);
  ASSERT_EQ(DecodeIntakeChoice(EncodeIntakeChoice(mother)), mother);
  EXPECT_EQ(mother.stage.AgeYears, 17);
  EXPECT_TRUE(mother.stage.Known);
  // LF line ends and another order of the items read the same.
  EXPECT_EQ(DecodeIntakeChoice("Menutrove intake choice 1\nsmoker N\nnursing N\n"
                               "pregnant N\nsex F\nage 40\nstandard DRI\n"),
            woman);
}

TEST(IntakeChoiceFile, AnythingNotWhollyUnderstoodIsNoChoice) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another header", "Menutrove intake choice 2\r\n" + kWomanOf40.substr(27)},
      {"an item missing", kWomanOf40.substr(0, kWomanOf40.size() - 10)},
      {"an item twice", kWomanOf40 + "smoker N\r\n"},
      {"an empty line after", kWomanOf40 + "\r\n"},
      {"an unknown standard",
       "Menutrove intake choice 1\r\nstandard RDA2020\r\nage 40\r\n"
       "sex F\r\npregnant N\r\nnursing N\r\nsmoker N\r\n"},
      {"an age below 3",
       "Menutrove intake choice 1\r\nstandard DRI\r\nage 2\r\nsex F\r\n"
       "pregnant N\r\nnursing N\r\nsmoker N\r\n"},
      {"an age of 100",
       "Menutrove intake choice 1\r\nstandard DRI\r\nage 100\r\nsex F\r\n"
       "pregnant N\r\nnursing N\r\nsmoker N\r\n"},
      {"an age no number",
       "Menutrove intake choice 1\r\nstandard DRI\r\nage nan\r\n"
       "sex F\r\npregnant N\r\nnursing N\r\nsmoker N\r\n"},
      {"a pregnant man",
       "Menutrove intake choice 1\r\nstandard DRI\r\nage 30\r\nsex M\r\n"
       "pregnant Y\r\nnursing N\r\nsmoker N\r\n"},
      {"a lower-case answer",
       "Menutrove intake choice 1\r\nstandard DRI\r\nage 30\r\n"
       "sex f\r\npregnant N\r\nnursing N\r\nsmoker N\r\n"},
      {"binary", std::string("\0\x81\xFF\r\n", 5)},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(DecodeIntakeChoice(text), std::nullopt);
  }
}

class IntakeChoiceFileTest : public PersonTest {};

TEST_F(IntakeChoiceFileTest, MissingReadDamagedAndAFolderOfThatName) {
  EXPECT_EQ(ReadIntakeChoiceFile("Pat").state, ChoiceFileState::kMissing);

  const IntakeChoice woman =
      MakeIntakeChoice(IntakeStandard::kDri, 40, true, false, false, false);
  WriteIntakeChoiceFile("Pat", woman);
  EXPECT_EQ(ReadFile("Pat.ref"), kWomanOf40);
  ChoiceFileReading read = ReadIntakeChoiceFile("Pat");
  EXPECT_EQ(read.state, ChoiceFileState::kRead);
  EXPECT_EQ(read.choice, woman);

  WriteFile("Pat.ref", "standard DRI\r\n");
  read = ReadIntakeChoiceFile("Pat");
  EXPECT_EQ(read.state, ChoiceFileState::kDamaged);
  EXPECT_EQ(read.choice.standard, IntakeStandard::kRda1989);
  EXPECT_FALSE(read.choice.stage.Known);

  std::filesystem::create_directory("Bob.ref");
  EXPECT_EQ(ReadIntakeChoiceFile("Bob").state, ChoiceFileState::kDamaged);
}

}  // namespace
