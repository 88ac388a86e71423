#include "console/parse_amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "core/real48.h"

namespace {

constexpr size_t kTypedTextCapacity = 255;  // the working copy of a typed amount
constexpr int kExponentLimit = 64;          // exponents must stay below this magnitude
constexpr char kCarriageReturn = 13;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// What a Real48 can hold of value: nothing when it is too large (or not finite), 0 when
// it is too small, else the value itself. A zero is always +0, so it never shows as -0.
std::optional<double> HeldValue(double value) {
  if (!EncodeReal48(value)) return std::nullopt;
  const double smallest = std::ldexp(1.0, -128);  // exponent byte 1, fraction 0
  if (std::fabs(value) < smallest) return 0.0;
  return value;
}

// The decimal order of the digits: positive for a number of at least 1, negative or zero
// below. Only its sign is used, to tell an overflow from an underflow.
int DecimalOrder(std::string_view intDigits, std::string_view fracDigits, int exponent) {
  const size_t lead = intDigits.find_first_not_of('0');
  if (lead != std::string_view::npos)
    return static_cast<int>(intDigits.size() - lead) + exponent;
  const size_t zeros = std::min(fracDigits.find_first_not_of('0'), fracDigits.size());
  return exponent - static_cast<int>(zeros);
}

}  // namespace

double Val(std::string_view piece, int& errorPos) {
  const size_t n = piece.size();
  // The error position is 1-based; i is the 0-based index of the offending character.
  auto fail = [&errorPos](size_t i) {
    errorPos = static_cast<int>(i + 1);
    return 0.0;
  };

  size_t i = 0;
  bool negative = false;
  if (i < n && IsSign(piece[i])) negative = piece[i++] == '-';

  const size_t intStart = i;
  while (i < n && IsDigit(piece[i])) ++i;
  const std::string_view intDigits = piece.substr(intStart, i - intStart);
  bool point = false;
  std::string_view fracDigits;
  if (i < n && piece[i] == '.') {
    point = true;
    const size_t fracStart = ++i;
    while (i < n && IsDigit(piece[i])) ++i;
    fracDigits = piece.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && !point) return fail(i);

  int exponent = 0;
  if (i < n && (piece[i] == 'E' || piece[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && IsSign(piece[i])) negativeExponent = piece[i++] == '-';
    if (i == n || !IsDigit(piece[i])) return fail(i);
    for (; i < n && IsDigit(piece[i]); ++i) {
      exponent = exponent * 10 + (piece[i] - '0');
      if (exponent >= kExponentLimit) return fail(i);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i < n) return fail(i);

  // The syntax is checked; the digits are converted without regard to the locale.
  std::string text(intDigits.empty() ? std::string_view("0") : intDigits);
  if (!fracDigits.empty()) text.append(".").append(fracDigits);
  text.append("e").append(std::to_string(exponent));
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (DecimalOrder(intDigits, fracDigits, exponent) > 0) return fail(n - 1);
    value = 0;
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return fail(n - 1);  // cannot happen after the check above; refused all the same
  }
  const std::optional<double> held = HeldValue(negative ? -value : value);
  if (!held) return fail(n - 1);
  errorPos = 0;
  return *held;
}

double ParseAmount(std::string_view text, int& valErrorPos) {
  std::string copy(text.substr(0, std::min(text.size(), kTypedTextCapacity)));
  std::erase(copy, ' ');
  if (copy.size() == 1 && copy[0] == kCarriageReturn) return 0.0;
  if (!copy.empty() && copy[0] == '.') copy.insert(0, "0");
  for (size_t p; (p = copy.find("-.")) != std::string::npos;) copy.insert(p + 1, "0");

  const size_t slash = copy.find('/');
  if (slash == std::string::npos) {
    const double value = Val(copy, valErrorPos);
    return valErrorPos == 0 ? value : 0.0;
  }
  const double a = Val(std::string_view(copy).substr(0, slash), valErrorPos);
  if (valErrorPos != 0) return 0.0;
  const double b = Val(std::string_view(copy).substr(slash + 1), valErrorPos);
  if (valErrorPos != 0 || b == 0) return 0.0;  // a zero divisor is not an error
  // A quotient too large for a Real48 is refused at the "/".
  const std::optional<double> quotient = HeldValue(a / b);
  if (!quotient) {
    valErrorPos = static_cast<int>(slash + 1);
    return 0.0;
  }
  return *quotient;
}
