// libFuzzer harness for the source CSV that build reads: what it accepts writes out as a
// source CSV it accepts again unchanged, and makes servings of no negative figure.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/food_record.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/tables/food_csv.h"
#include "tools/tables/usda_abbrev.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextError error;
  const auto foods = ReadSourceCsv(text, error);
  if (!foods) {
    Check(error.line >= 1 && !error.message.empty());
    return 0;
  }
  const std::string csv = WriteSourceCsv(*foods);
  const auto again = ReadSourceCsv(csv, error);
  Check(again.has_value() && WriteSourceCsv(*again) == csv);
  for (const UsdaFood& food : *foods) {
    Check(food.grams > 0 && std::isfinite(food.grams));
    const FoodRecord serving = ServingOf(food);
    for (int j = 1; j <= kNutrientCount; ++j)
      Check(serving.Nutrient[j] >= 0);  // NaN fails too
    (void)EncodeFoodRecord(ToFileForm(serving));
  }
  return 0;
}
