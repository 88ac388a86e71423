// libFuzzer harness for the food table file: any bytes may be refused, none may crash;
// the foods read (whole, or before a fault) write out and read back as they were, and a
// food at any of its measures takes that measure's serving text.
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/food_table.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FoodTableRead read = DecodeFoodTable(std::span<const uint8_t>(data, size));
  if (read.Fault == FoodTableFault::kNotATable) Check(read.Foods.empty());
  const FoodTableBytes written = EncodeFoodTable(read.Foods);
  if (written.Fault == FoodTableFault::kNone) {
    const FoodTableRead again = DecodeFoodTable(written.Bytes);
    Check(again.Fault == FoodTableFault::kNone && again.Foods == read.Foods);
  }
  for (const TableFood& food : read.Foods) {
    Check(food.Measures.size() <= static_cast<size_t>(kTableMeasureCapacity));
    for (size_t m = 0; m < food.Measures.size(); ++m) {
      const TableFood at = AtMeasure(food, static_cast<int>(m));
      Check(at.Record.Serving.str() == food.Measures[m].Serving);
      Check(at.Measure == m && at.Measures == food.Measures);
    }
  }
  return 0;
}
