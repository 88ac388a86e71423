// libFuzzer harness: Real48 decoding and encoding, and ParseAmount on any text. Every
// decoded value must encode back to the same bytes (modulo the ignored bytes of a zero),
// and ParseAmount must give a finite value within the Real48 range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/parse_amount.h"
#include "core/real48.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 6) {
    const double v = DecodeReal48(data);
    const auto again = EncodeReal48(v);
    if (!again) std::abort();
    if (data[0] != 0 && DecodeReal48(*again) != v) std::abort();
  }
  int errorPos = 0;
  const double amount =
      ParseAmount(std::string_view(reinterpret_cast<const char*>(data), size), errorPos);
  if (!std::isfinite(amount) || std::fabs(amount) > kReal48Max) std::abort();
  if (errorPos != 0 && amount != 0) std::abort();
  return 0;
}
