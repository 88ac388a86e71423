#include "console/parse_amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

constexpr int kAnyError = -1;  // the case only needs some non-zero position

struct AmountCase {
  const char* text;
  double result;
  int errorPos;  // kAnyError: any position but 0
};

std::ostream& operator<<(std::ostream& os, const AmountCase& c) {
  return os << '"' << c.text << "\" -> " << c.result << " pos " << c.errorPos;
}

void ExpectOutcome(double result, int errorPos, const AmountCase& c) {
  EXPECT_EQ(result, c.result);
  EXPECT_FALSE(std::signbit(result) && result == 0) << "a zero must not be -0";
  if (c.errorPos == kAnyError)
    EXPECT_NE(errorPos, 0);
  else
    EXPECT_EQ(errorPos, c.errorPos);
}

class ParseAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ParseAmountTest, GivesValueAndErrorPosition) {
  const AmountCase& c = GetParam();
  int pos = 77;  // stale value of an earlier conversion
  const double result = ParseAmount(c.text, pos);
  ExpectOutcome(result, pos, c);
}

const AmountCase kAmountCases[] = {
    // The documented edge cases.
    {"2", 2, 0},
    {"1 . 5", 1.5, 0},
    {".5", 0.5, 0},
    {"-.25", -0.25, 0},
    {"1/3", 1.0 / 3.0, 0},
    {"3/0", 0, 0},
    {"1 1/2", 5.5, 0},
    {"1/2/3", 0, kAnyError},
    {"2x", 0, 2},
    {"1e2", 100, 0},
    {"1,5", 0, 2},
    {"", 0, kAnyError},
    // Signs, points and exponents.
    {"-3", -3, 0},
    {"+2", 2, 0},
    {"-1/2", -0.5, 0},
    {"5.", 5, 0},
    {".", 0, 0},
    {"-.", 0, 0},
    {"0.125", 0.125, 0},
    {"1e-2", 0.01, 0},
    {"2.5E+3", 2500, 0},
    {"1e+37", 1e37, 0},
    {"1e-63", 0, 0},
    {"1e64", 0, 4},
    {"1e-64", 0, 5},
    {"1e", 0, 3},
    {"-", 0, 2},
    {"--1", 0, 2},
    {"+-1", 0, 2},
    {"1.2.3", 0, 4},
    {"e5", 0, 1},
    {"1 e 2", 100, 0},
    {"-0", 0, 0},
    // Fractions.
    {"1/0.5", 2, 0},
    {"1/.5", 2, 0},
    {"1/-.5", -2, 0},
    {"3/4 ", 0.75, 0},
    {"/2", 0, 1},
    {"2/", 0, 1},
    {"2/x", 0, 1},
    {"x/2", 0, 1},
    {"0/5", 0, 0},
    {"0/-5", 0, 0},
    // The range of a Real48: 1.7e38 at most; what is too small to hold is 0.
    {"1.7e38", 1.7e38, 0},
    {"1.8e38", 0, 6},
    {"1e39", 0, 4},
    {"1e-50", 0, 0},
    {"1e38/1e-38", 0, 5},
    {"1e-30/1e30", 0, 0},
    // Blanks go before anything else is looked at.
    {"  .5", 0.5, 0},
    {"- .5", -0.5, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseAmountTest, ::testing::ValuesIn(kAmountCases));

TEST(ParseAmount, LoneCarriageReturnLeavesTheErrorPosition) {
  for (const char* text : {"\r", " \r ", "\r  "}) {
    SCOPED_TRACE(testing::PrintToString(text));
    int pos = 7;
    EXPECT_EQ(ParseAmount(text, pos), 0);
    EXPECT_EQ(pos, 7);
  }
  int pos = 7;
  EXPECT_EQ(ParseAmount("\r\r", pos), 0);
  EXPECT_EQ(pos, 1) << "two carriage returns are ordinary bad text";
}

TEST(ParseAmount, WorksOnTheFirst255Characters) {
  // The 256th character would be an error, but it lies beyond the working copy.
  std::string text = std::string(254, '0') + "7x";
  int pos = 0;
  EXPECT_EQ(ParseAmount(text, pos), 7);
  EXPECT_EQ(pos, 0);
}

TEST(ParseAmount, LongDigitRunsConvertExactly) {
  // 250 digits are far beyond a Real48 but still a plain, well-formed number.
  int pos = 0;
  EXPECT_EQ(ParseAmount("0." + std::string(248, '0') + "1", pos), 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(ParseAmount(std::string(250, '9'), pos), 0);
  EXPECT_EQ(pos, 250);
}

class ValTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ValTest, MatchesThePieceCompletely) {
  const AmountCase& c = GetParam();
  int pos = 77;
  const double result = Val(c.text, pos);
  ExpectOutcome(result, pos, c);
}

// Val itself sees no blanks removed and no "0" put in front.
const AmountCase kValCases[] = {
    {"", 0, 1},       {" 1", 0, 1},     {"1 ", 0, 2},     {".5", 0.5, 0},
    {"-.5", -0.5, 0}, {"+.", 0, 0},     {"1/2", 0, 2},    {"12e+", 0, 5},
    {"3e07", 3e7, 0}, {"1e0064", 0, 6}, {"7E-0", 7, 0},   {"1e100", 0, 5},
    {"42", 42, 0},    {"-0.0", 0, 0},   {"1.5e1x", 0, 6}, {"\r", 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, ValTest, ::testing::ValuesIn(kValCases));

TEST(Val, DigitsConvertToTheNearestDouble) {
  int pos = 1;
  EXPECT_EQ(Val("0.1", pos), 0.1);
  EXPECT_EQ(Val("123456.789", pos), 123456.789);
  EXPECT_EQ(Val("2.5e-3", pos), 2.5e-3);
  EXPECT_EQ(pos, 0);
}

}  // namespace
