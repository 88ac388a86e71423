#include "core/real48.h"

#include <cmath>

namespace {
constexpr int kBias = 129;
constexpr double kFractionScale = 549755813888.0;  // 2^39
}  // namespace

double DecodeReal48(const uint8_t* b) {
  if (b[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
  fraction &= (uint64_t{1} << 39) - 1;
  const bool negative = (b[5] & 0x80) != 0;
  // value = 2^(e-129) * (1 + f/2^39); a double holds the 40-bit mantissa exactly.
  const double magnitude =
      std::ldexp(1.0 + static_cast<double>(fraction) / kFractionScale, b[0] - kBias);
  return negative ? -magnitude : magnitude;
}

std::optional<Real48Bytes> EncodeReal48(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  Real48Bytes out{};
  if (value == 0.0) return out;
  const bool negative = value < 0;
  int exp2 = 0;
  const double m =
      std::frexp(std::fabs(value), &exp2);  // |value| = m * 2^exp2, m in [0.5, 1)
  // |value| = (2m) * 2^(exp2-1), so the biased exponent is exp2 - 1 + 129.
  int e = exp2 + kBias - 1;
  // (2m - 1) * 2^39 is exact in a double; rounding it gives the nearest Real48.
  double f = std::nearbyint((2.0 * m - 1.0) * kFractionScale);
  if (f >= kFractionScale) {
    f = 0;
    ++e;
  }
  if (e > 255) return std::nullopt;
  if (e < 1) return out;  // below the smallest Real48: 0
  uint64_t fraction = static_cast<uint64_t>(f);
  out[0] = static_cast<uint8_t>(e);
  for (int i = 1; i <= 5; ++i) {
    out[i] = static_cast<uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) out[5] |= 0x80;
  return out;
}

double RoundToReal48(double value) {
  auto bytes = EncodeReal48(value);
  return bytes ? DecodeReal48(*bytes) : 0.0;
}
