#include "builder/fixed_text.h"

#include <limits>

#include "core/format.h"

std::string_view FixedTwoRest(double x, int width, FixedTwoRoom& room) {
  // With a 64-bit significand, x * 100 is exact (100 = 25 * 4 and 25 * 2^53 < 2^64), so
  // rounding it to an integer rounds x to two decimals exactly as FormatReal does, an
  // exact half away from zero. Elsewhere, and for large or odd values, FormatReal.
  constexpr bool kExactHundreds = std::numeric_limits<long double>::digits >= 64;
  const long double hundreds = std::fabs(static_cast<long double>(x) * 100);
  if (kExactHundreds && hundreds < 2147483648.0L) {
    const auto n = static_cast<std::uint32_t>(std::llround(hundreds));
    return HundredthsText(n, x < 0 && n != 0, width, room);
  }
  const std::string text = FormatReal(x, width, 2);
  const std::size_t length = std::min(text.size(), room.size());
  std::memcpy(room.data(), text.data(), length);
  return {room.data(), length};
}

std::string FixedTwo(double x, int width) {
  FixedTwoRoom room;
  return std::string(FixedTwoInto(x, width, room));
}
