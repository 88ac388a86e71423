// libFuzzer harness for the pick lists of extract and make: what is accepted names foods
// by number, with texts that fit a record and a serving that weighs something.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/food_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextError error;
  const auto picks = ReadPickList(text, error);
  if (!picks) {
    Check(error.line >= 1 && !error.message.empty());
    return 0;
  }
  int line = 1;
  for (const UsdaFood& pick : *picks) {
    Check(pick.line > line);
    line = pick.line;
    Check(!pick.ndb.empty() &&
          pick.ndb.find_first_not_of("0123456789") == std::string::npos);
    Check(pick.name.size() <= 25 && pick.serving.size() <= 25);
    Check(pick.grams > 0 && std::isfinite(pick.grams));
  }
  return 0;
}
