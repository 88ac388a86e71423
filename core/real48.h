// The 6-byte real in which every amount, serving, goal and total is stored in files.
// Memory holds doubles; a Real48 is decoded exactly and encoded to the nearest value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

using Real48Bytes = std::array<uint8_t, 6>;

// Exact value of the six bytes (byte 0 = 0 means 0 whatever the rest holds).
double DecodeReal48(const uint8_t* bytes);
inline double DecodeReal48(const Real48Bytes& bytes) {
  return DecodeReal48(bytes.data());
}

// Nearest Real48; a value too small to represent becomes 0. Returns nothing for a value
// beyond the range (about 1.7e38), an infinity or a NaN.
std::optional<Real48Bytes> EncodeReal48(double value);

// The largest magnitude a Real48 holds.
inline constexpr double kReal48Max = 0x1.fffffffffep+126;  // 2^127 * (1 - 2^-40)

// value rounded to the nearest Real48 (what a file round trip gives); 0 when out of
// range.
double RoundToReal48(double value);
