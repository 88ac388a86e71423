#include "builder/fixed_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/format.h"

namespace {

// x * 100 rounded to the nearest integer, ties to even, exactly as printf rounds x to
// two decimals; false when this cannot be had here. Mostly from the double product:
// unless it lies within a millionth of a half, the exact product (at most 2^-22 away
// for |x| < 2^31 / 100) is on the same side of every half, so both round alike. Near a
// half, with a 64-bit significand x * 100 is exact (100 = 25 * 4 and 25 * 2^53 < 2^64)
// and rint rounds it as printf does.
bool Hundredths(double x, long long& n) {
  const double y = x * 100;
  if (!(std::fabs(y) < 2147483648.0)) return false;
  const double magnitude = std::fabs(y);
  const long long whole = static_cast<long long>(magnitude);
  const double fraction = magnitude - static_cast<double>(whole);  // exact
  if (std::fabs(fraction - 0.5) > 1e-6) {
    n = whole + (fraction > 0.5);
    if (y < 0) n = -n;
    return true;
  }
  constexpr bool kExactHundreds = std::numeric_limits<long double>::digits >= 64;
  if (!kExactHundreds) return false;
  n = std::llrint(static_cast<long double>(x) * 100);
  return true;
}

std::string_view Put(std::string_view text, FixedTwoRoom& room) {
  const std::size_t length = std::min(text.size(), room.size());
  std::memcpy(room.data(), text.data(), length);
  return {room.data(), length};
}

}  // namespace

std::string_view FixedTwoInto(double x, int width, FixedTwoRoom& room) {
  long long n = 0;
  if (!Hundredths(x, n)) return Put(FormatReal(x, width, 2), room);
  const bool negative = n < 0;  // a value that rounds to 0 is written without its sign
  if (negative) n = -n;
  char digits[32];
  int length = 0;
  digits[length++] = static_cast<char>('0' + n % 10);
  digits[length++] = static_cast<char>('0' + n / 10 % 10);
  digits[length++] = '.';
  n /= 100;
  do {
    digits[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (negative) digits[length++] = '-';
  const int pad = std::max(0, std::min(width, static_cast<int>(room.size())) - length);
  char* out = room.data();
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  for (int i = 0; i < length; ++i) out[pad + i] = digits[length - 1 - i];
  return {out, static_cast<std::size_t>(pad + length)};
}

std::string FixedTwo(double x, int width) {
  FixedTwoRoom room;
  return std::string(FixedTwoInto(x, width, room));
}
