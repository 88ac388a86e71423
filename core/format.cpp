#include "core/format.h"

#include <charconv>
#include <cmath>

namespace {

std::string PadLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// x written exactly as the double it is, rounded to `decimals` decimals to nearest
// (to_chars, like printf, takes an exact half to the even figure).
std::string FixedText(double x, int decimals) {
  char buf[400];  // 309 digits before the point at most, and the decimals
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("--");
}

// True when x lies exactly halfway between two figures of `decimals` decimals. Such a
// half ends in a 5 at decimal decimals + 1; for a double that means x * 2^(decimals + 1)
// is an odd integer (1.005 is not one: its double lies just below the half).
bool IsExactHalf(double x, int decimals) {
  const double scaled = std::ldexp(x, decimals + 1);  // exact, or infinite
  return std::isfinite(scaled) && std::fabs(std::fmod(scaled, 2.0)) == 1.0;
}

// An exact half rounded away from zero: its exact text with one decimal more, the final
// 5 dropped and one added in the last place kept.
std::string HalfAwayFromZero(double half, int decimals) {
  std::string s = FixedText(half, decimals + 1);
  s.pop_back();
  if (s.back() == '.') s.pop_back();
  int i = static_cast<int>(s.size()) - 1;
  for (; i >= 0 && s[i] != '-'; --i) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return s;
    }
    s[i] = '0';
  }
  s.insert(i + 1, "1");  // all nines: one digit more
  return s;
}

}  // namespace

std::string FormatReal(double x, int width, int decimals) {
  if (!std::isfinite(x)) return PadLeft("--", width);
  std::string s =
      IsExactHalf(x, decimals) ? HalfAwayFromZero(x, decimals) : FixedText(x, decimals);
  // A tiny negative value rounds to zero; write it without the sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return PadLeft(s, width);
}

std::string FormatInt(long n, int width) { return PadLeft(std::to_string(n), width); }

std::string FormatCount(long n) {
  const std::string digits = std::to_string(n);
  const size_t first = digits[0] == '-' ? 1 : 0;
  std::string text = digits.substr(0, first);
  for (size_t at = first; at < digits.size(); ++at) {
    if (at > first && (digits.size() - at) % 3 == 0) text += ',';
    text += digits[at];
  }
  return text;
}
