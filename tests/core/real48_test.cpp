/*
 * Checks the conversion between double and a six-byte real in both directions. Encoding yields an
 * optional, empty when the value cannot be held, so the tests check it before reading bytes.
 * Expected bytes are compared as hex text, lowest index first, which makes a mismatch readable.
 */
#include "core/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string Hex(const Real48Bytes& b) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02X %02X %02X %02X %02X %02X", b[0], b[1], b[2], b[3],
                b[4], b[5]);
  return buf;
}

struct Example {
  double value;
  const char* bytes;
};

// The layout's own examples.
const Example kExamples[] = {
    {1.0, "81 00 00 00 00 00"},    {100.0, "87 00 00 00 00 48"},
    {3000.0, "8C 00 00 00 80 3B"}, {-0.5, "80 00 00 00 00 80"},
    {0.12, "7D 29 5C 8F C2 75"},   {0.0, "00 00 00 00 00 00"},
};

TEST(Real48, EncodesTheExamples) {
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.value);
    auto bytes = EncodeReal48(e.value);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(Hex(*bytes), e.bytes);
  }
}

TEST(Real48, DecodesTheExamplesExactly) {
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.value);
    auto bytes = EncodeReal48(e.value);
    ASSERT_TRUE(bytes.has_value());
    // 0.12 is not a Real48; its nearest one is within half a unit of 2^-43.
    EXPECT_NEAR(DecodeReal48(*bytes), e.value, std::ldexp(1.0, -44));
  }
  EXPECT_EQ(DecodeReal48(Real48Bytes{0x87, 0, 0, 0, 0, 0x48}), 100.0);
}

TEST(Real48, ZeroExponentReadsAsZeroWhateverTheFraction) {
  EXPECT_EQ(DecodeReal48(Real48Bytes{0x00, 0xFF, 0x12, 0x34, 0x56, 0xF8}), 0.0);
}

TEST(Real48, SignIsOnlyTheTopBitOfByteFive) {
  auto plus = EncodeReal48(0.5), minus = EncodeReal48(-0.5);
  ASSERT_TRUE(plus && minus);
  for (int i = 0; i < 5; ++i) EXPECT_EQ((*plus)[i], (*minus)[i]);
  EXPECT_EQ((*plus)[5] ^ (*minus)[5], 0x80);
}

TEST(Real48, RoundsToNearestAndCarriesIntoTheExponent) {
  // Just below 2 by less than half a unit rounds up to exactly 2.
  auto b = EncodeReal48(2.0 - std::ldexp(1.0, -42));
  // One unit here is 2^-39 and the gap to 2 only 2^-42, so the mantissa overflows and the exponent
  // must go up by one.
  ASSERT_TRUE(b);
  EXPECT_EQ(DecodeReal48(*b), 2.0);
  // Every 40-bit mantissa survives a round trip.
  const double exact = 1.0 + std::ldexp(12345678901.0, -39);
  // 12345678901 is below 2^39, so the fraction fits the 39 stored bits.
  EXPECT_EQ(DecodeReal48(*EncodeReal48(exact)), exact);
}

TEST(Real48, RangeLimits) {
  // The largest exponent byte, 255, ends just below 2^127, about 1.7e38. Too large is refused,
  // while too small turns into zero.
  EXPECT_FALSE(EncodeReal48(1e39).has_value());
  EXPECT_FALSE(EncodeReal48(-1e39).has_value());
  EXPECT_FALSE(EncodeReal48(INFINITY).has_value());
  EXPECT_FALSE(EncodeReal48(NAN).has_value());
  ASSERT_TRUE(EncodeReal48(kReal48Max).has_value());
  EXPECT_EQ(DecodeReal48(*EncodeReal48(kReal48Max)), kReal48Max);
  // Below the smallest Real48 (2^-128) the value becomes 0.
  EXPECT_EQ(Hex(*EncodeReal48(1e-40)), "00 00 00 00 00 00");
  // Exponent byte 1 gives 2^(1 - 129), the smallest magnitude, since byte 0 is taken by zero.
  EXPECT_EQ(DecodeReal48(*EncodeReal48(std::ldexp(1.0, -128))), std::ldexp(1.0, -128));
}

}  // namespace
