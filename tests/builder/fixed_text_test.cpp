/*
 * Compares FixedTwo and FixedTwoInto with FormatReal at two decimals, which serves as the
 * reference. One vector gathers hand-picked numbers, random draws, a grid of half hundredths and
 * close neighbours of ties; the last loop runs it at three widths and stops at the first
 * difference.
 */
#include "builder/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/format.h"

namespace {

TEST(FixedTextTest, SameTextAsFormatReal) {
  std::vector<double> values = {0,
                                -0.0,
                                0.005,
                                0.015,
                                0.125,
                                0.375,
                                1.005,
                                2.675,
                                -0.001,
                                -0.005,
                                -0.125,
                                99.995,
                                1e14,
                                -1e14,
                                999999.995,
                                1e15,
                                1e300,
                                std::numeric_limits<double>::infinity(),
                                std::nan(""),
                                5e-324,
                                123.456,
                                0.994999999999999};
  // The fixed seed repeats the same draws from run to run, so a failure can be reproduced.
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> wide(-1e7, 1e7), narrow(0, 30);
  for (int i = 0; i < 20000; ++i) values.push_back(i % 2 ? wide(rng) : narrow(rng));
  // Odd i give half hundredths (1 gives 0.005, 19999 gives 99.995), even i whole hundredths.
  for (int i = 0; i < 20000; ++i) values.push_back(i / 200.0);  // every exact tie
  // Next to a half hundredth, where the product x * 100 rounds onto or across it.
  for (double tie : {0.005, 0.015, 2.675, 1.125, 99.995, 12345.675, 21474836.465}) {
    double below = tie, above = tie;
    for (int step = 0; step < 40; ++step) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e9);
      values.insert(values.end(), {below, above, -below, -above});
    }
  }
  // One room is reused for the whole loop, so characters left by a longer text would show up in a
  // later, shorter one.
  FixedTwoRoom room;
  for (double x : values)
    for (int width : {1, 5, 8}) {
      const std::string want = FormatReal(x, width, 2);
      ASSERT_EQ(FixedTwo(x, width), want) << x;
      ASSERT_EQ(FixedTwoInto(x, width, room), want) << x;
    }
}

}  // namespace
