#include "core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct RoundingCase {
  double x;
  int width, decimals;
  const char* text;
};

TEST(FormatReal, AnExactHalfRoundsAwayFromZero) {
  const RoundingCase cases[] = {
      // Exact halves of the last decimal kept.
      {0.125, 0, 2, "0.13"},
      {0.375, 0, 2, "0.38"},
      {0.625, 0, 2, "0.63"},
      {0.875, 5, 2, " 0.88"},
      {2.5, 0, 0, "3"},
      {0.5, 0, 0, "1"},
      {1.5, 0, 0, "2"},
      {12.25, 0, 1, "12.3"},
      {0.75, 6, 1, "   0.8"},
      {0.0625, 0, 3, "0.063"},
      {-0.125, 0, 2, "-0.13"},
      {-2.5, 0, 0, "-3"},
      {-0.5, 0, 0, "-1"},
      {-12.25, 7, 1, "  -12.3"},
      // The carry runs through nines and can add a digit.
      {9.5, 0, 0, "10"},
      {999.5, 0, 0, "1000"},
      {-99.5, 5, 0, " -100"},
      {19.5, 0, 0, "20"},
      // Halves among large figures, where the neighbouring doubles lie far apart.
      {2251799813685248.5, 0, 0, "2251799813685249"},
      {1125899906842624.25, 0, 1, "1125899906842624.3"},
      // Decimal halves whose doubles lie below the half: rounded down.
      {1.005, 0, 2, "1.00"},
      {1.015, 0, 2, "1.01"},
      {2.675, 0, 2, "2.67"},
      {0.045, 0, 2, "0.04"},
      {0.15, 0, 1, "0.1"},
      // ... and above it: rounded up.
      {0.035, 0, 2, "0.04"},
      {1.55, 0, 1, "1.6"},
      {-0.005, 0, 2, "-0.01"},
      // Not a half at all.
      {0.124, 0, 2, "0.12"},
      {2.4999, 0, 0, "2"},
      // A negative value that rounds to zero is written without its sign.
      {-0.001, 6, 2, "  0.00"},
      {-0.004, 0, 2, "0.00"},
      {-0.0, 0, 2, "0.00"},
      {-0.25, 0, 0, "0"},
      {-0.04, 0, 1, "0.0"},
      {0.0, 4, 2, "0.00"},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals << " decimals");
    EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.text);
  }
}

// Every eighth from -250 to 250, with two decimals: i/8 is 12.5 i hundredths, so an odd
// i is an exact half, to be rounded away from zero.
TEST(FormatReal, EveryEighthAgainstIntegerRounding) {
  for (int i = -2000; i <= 2000; ++i) {
    const long hundredths = (25L * std::labs(i) + 1) / 2;
    char want[32];
    std::snprintf(want, sizeof want, "%s%ld.%02ld", i < 0 ? "-" : "", hundredths / 100,
                  hundredths % 100);
    ASSERT_EQ(FormatReal(i / 8.0, 0, 2), want) << i << "/8";
  }
}

// Values that are not exact halves round as printf rounds them: to the nearest figure of
// the exact binary value.
TEST(FormatReal, AnythingButAHalfRoundsAsPrintfDoes) {
  std::vector<double> values;
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> wide(-1e6, 1e6), narrow(-3, 3);
  for (int i = 0; i < 5000; ++i) values.push_back(i % 2 ? wide(rng) : narrow(rng));
  // Next to the halves, on either side.
  for (double half : {0.125, 2.5, 12.25, 0.005, 1.005, 99.995}) {
    double below = half, above = half;
    for (int step = 0; step < 20; ++step) {
      below = std::nextafter(below, -1e9);
      above = std::nextafter(above, 1e9);
      values.insert(values.end(), {below, above, -below, -above});
    }
  }
  for (double x : values)
    for (int decimals : {0, 1, 2, 3}) {
      const double scaled = std::ldexp(x, decimals + 1);
      if (std::fmod(scaled, 2.0) == 1.0 || std::fmod(scaled, 2.0) == -1.0) continue;
      char want[400];
      std::snprintf(want, sizeof want, "%.*f", decimals, x);
      std::string text = want;
      if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
      ASSERT_EQ(FormatReal(x, 0, decimals), text) << x << " with " << decimals;
    }
}

}  // namespace

TEST(FormatCount, CommasSetApartThousandsOnly) {
  const std::pair<long, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {50, "50"},
      {339, "339"},
      {999, "999"},
      {1000, "1,000"},
      {8463, "8,463"},
      {12345, "12,345"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatCount(n), text) << n;
}
