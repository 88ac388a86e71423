// Reals with two decimals for the search's screen, written as FormatReal writes them
// (nearest, an exact half away from zero, right-aligned, "--" for a value that is not
// finite) but quicker: the search writes twenty of them after every exchange.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Room for the text of any real with two decimals (a double has at most 309 digits
// before the point).
inline constexpr std::size_t kFixedTwoRoom = 400;
using FixedTwoRoom = std::array<char, kFixedTwoRoom>;

// x with 2 decimals, right-aligned in `width`; the same text as FormatReal(x, width, 2).
std::string FixedTwo(double x, int width);

// The same text in `room`, without allocating; the view lasts as long as the room. A
// width beyond the room is taken as the room's size. Inline, so that a run of them
// overlaps in the processor.
inline std::string_view FixedTwoInto(double x, int width, FixedTwoRoom& room);

// FixedTwoInto for the values the inline part leaves: large ones, those whose
// hundredths lie next to a half, and those that are not finite.
std::string_view FixedTwoRest(double x, int width, FixedTwoRoom& room);

// The digits of n hundredths, right-aligned in `width`, a '-' before them if negative.
inline std::string_view HundredthsText(std::uint32_t n, bool negative, int width,
                                       FixedTwoRoom& room) {
  char digits[16];
  char* const end = digits + sizeof digits;
  char* first = end;
  *--first = static_cast<char>('0' + n % 10);
  n /= 10;
  *--first = static_cast<char>('0' + n % 10);
  n /= 10;
  *--first = '.';
  do {
    *--first = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (negative) *--first = '-';
  const int length = static_cast<int>(end - first);
  const int pad = std::max(0, std::min(width, static_cast<int>(room.size())) - length);
  char* out = room.data();
  for (int i = 0; i < pad; ++i) out[i] = ' ';
  std::memcpy(out + pad, first, static_cast<std::size_t>(length));
  return {out, static_cast<std::size_t>(pad + length)};
}

// |x| * 100 to the nearest integer as FormatReal rounds it: unless the double product
// lies within a millionth of a half, the exact product (at most 2^-22 away for
// |x| < 2^31 / 100) is on the same side of every half, so both round alike. Others go
// to FixedTwoRest.
inline std::string_view FixedTwoInto(double x, int width, FixedTwoRoom& room) {
  const double magnitude = std::fabs(x * 100);
  if (!(magnitude < 2147483648.0)) return FixedTwoRest(x, width, room);
  const auto whole = static_cast<std::uint32_t>(magnitude);
  const double fraction = magnitude - whole;  // exact
  if (!(std::fabs(fraction - 0.5) > 1e-6)) return FixedTwoRest(x, width, room);
  const std::uint32_t n = whole + (fraction > 0.5);
  return HundredthsText(n, x < 0 && n != 0, width, room);  // 0.00 without a sign
}
