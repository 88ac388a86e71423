#include "core/format.h"

#include <cmath>
#include <cstdio>

namespace {
std::string PadLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}
}  // namespace

std::string FormatReal(double x, int width, int decimals) {
  if (!std::isfinite(x)) return PadLeft("--", width);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  // A tiny negative value rounds to zero; write it without the sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return PadLeft(s, width);
}

std::string FormatInt(long n, int width) { return PadLeft(std::to_string(n), width); }
