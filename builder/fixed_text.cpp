#include "builder/fixed_text.h"

#include <cmath>
#include <limits>

#include "core/format.h"

std::string FixedTwo(double x, int width) {
  // With a 64-bit significand, x * 100 is exact (100 = 25 * 4 and 25 * 2^53 < 2^64), so
  // rounding it to an integer rounds x to two decimals exactly as printf does, ties to
  // even included. Elsewhere, and for large or odd values, FormatReal does it.
  constexpr bool kExactHundreds = std::numeric_limits<long double>::digits >= 64;
  if (!kExactHundreds || !(std::fabs(x) < 1e15)) return FormatReal(x, width, 2);
  // To the nearest integer, ties to even: the rounding of the default mode.
  long long n = std::llrint(static_cast<long double>(x) * 100);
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
  std::string text(width > length ? width - length : 0, ' ');
  for (int i = length - 1; i >= 0; --i) text.push_back(digits[i]);
  return text;
}
