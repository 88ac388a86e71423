/*
 * Tests the goals file, which is 22 Real48 values of six bytes each, 132 in all, with no header or
 * count. The first tests work on bytes in memory; those on the PersonTest fixture go through real
 * files. Input that is too short is reported differently on the two paths: DecodeGoals returns
 * nullopt, while ReadGoals throws a FatalError.
 */
#include "records/goals_file.h"

#include <gtest/gtest.h>

#include "platform/fatal.h"
#include "tests/person/person_fixture.h"

namespace {

TEST(GoalsFile, EncodesTheGoalsAsTwentyTwoRecordsInCatalogueOrder) {
  NutrientRow goals = Goals({{1, 100}, {2, 1}, {3, 0.12}, {4, -0.5}, {16, 3000}});
  GoalsFileBytes bytes = EncodeGoals(goals);
  // Starting from zero bytes covers the goals not listed above, since six zero bytes are the
  // Real48 for 0.
  std::string expected(kGoalsFileSize, '\0');
  auto put = [&](int j, std::initializer_list<uint8_t> b) {
    // Goal j begins at byte 6 x (j - 1), so goal 16 begins at 90.
    expected.replace(6 * (j - 1), 6, std::string(b.begin(), b.end()));
  };
  put(1, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48});
  put(2, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00});
  put(3, {0x7D, 0x29, 0x5C, 0x8F, 0xC2, 0x75});
  // -0.5 is -1 x 2^-1: the exponent byte is -1 + 129 = 0x80, and the 0x80 at the end is the sign
  // bit alone.
  put(4, {0x80, 0x00, 0x00, 0x00, 0x00, 0x80});
  put(16, {0x8C, 0x00, 0x00, 0x00, 0x80, 0x3B});
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(GoalsFile, DecodesTheFirstTwentyTwoRecordsOfAtLeast132Bytes) {
  NutrientRow goals{};
  for (int j = 1; j <= kNutrientCount; ++j) goals[j] = 10 * j;
  const GoalsFileBytes bytes = EncodeGoals(goals);
  std::vector<uint8_t> longer(bytes.begin(), bytes.end());
  longer.push_back(0x81);
  EXPECT_EQ(DecodeGoals(bytes), goals);
  EXPECT_EQ(DecodeGoals(longer), goals);
  EXPECT_EQ(DecodeGoals(std::span<const uint8_t>(bytes.data(), kGoalsFileSize - 1)),
            std::nullopt);
}

TEST(GoalsFile, ValuesBeyondTheRangeAreWrittenAsTheLargestOfTheirSign) {
  const Real48Bytes largest = EncodeReal48(kReal48Max).value();
  Real48Bytes mostNegative = largest;
  // Setting the top bit of the last byte negates a Real48 and leaves its size alone.
  mostNegative[5] |= 0x80;
  ASSERT_EQ(largest[0], 0xFF);
  const std::pair<double, Real48Bytes> cases[] = {
      {1e39, largest},
      {-1e39, mostNegative},
      {kReal48Max, largest},
      {1e-45, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [value, bytes] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(GoalRecord(value), bytes);
  }
}

class GoalsFileTest : public PersonTest {};

TEST_F(GoalsFileTest, ReadsExactlyTwentyTwoRecordsAndIgnoresTheRest) {
  NutrientRow goals{};
  // Multiples of 10.5 up to 231 are exact in Real48, so the goals read can be compared with ==.
  for (int j = 1; j <= kNutrientCount; ++j) goals[j] = j * 10.5;
  const std::string exact = GoalsBytes(goals);
  for (const std::string& bytes : {exact, exact + "extra bytes past the goals"}) {
    SCOPED_TRACE(bytes.size());
    WriteFile("Ann", bytes);
    std::optional<InFile> file = InFile::Open("Ann");
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadGoals(*file), goals);
  }
}

TEST_F(GoalsFileTest, AShortFileIsRuntimeError100) {
  const std::string full = GoalsBytes(Goals({{1, 2000}}));
  // Sizes 0, 6 and 126 end between values, after none, one and 21 of them; 131 ends inside the
  // last value. The error must be the same for both kinds.
  for (size_t size : {size_t{0}, size_t{6}, size_t{126}, size_t{131}}) {
    SCOPED_TRACE(size);
    WriteFile("Ann", full.substr(0, size));
    std::optional<InFile> file = InFile::Open("Ann");
    ASSERT_TRUE(file);
    try {
      ReadGoals(*file);
      // Reached only if ReadGoals returns normally; without it a missing error would let the test
      // pass unnoticed.
      ADD_FAILURE() << "no run-time error";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.code, kErrReadPastEnd);
    }
  }
}

TEST_F(GoalsFileTest, WritingReplacesTheWholeFile) {
  // The old content is longer than the 132 bytes written, so any tail left behind would show in
  // the comparison.
  WriteFile("Ann", std::string(300, 'x'));
  NutrientRow goals = Goals({{1, 1800}, {22, 8}});
  WriteGoalsFile("Ann", goals);
  EXPECT_EQ(ReadFile("Ann"), GoalsBytes(goals));
}

TEST_F(GoalsFileTest, AFileThatCannotBeCreatedIsARuntimeError) {
  // A directory already holding the name makes creating the file fail.
  std::filesystem::create_directory("Ann");
  try {
    WriteGoalsFile("Ann", Goals({}));
    ADD_FAILURE() << "no run-time error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.code, kErrAccessDenied);
  }
}

}  // namespace
