// libFuzzer harness: the search over the shipped food table (found through
// MENUTROVE_DATA, as run-all sets it) on any typed text. Every food found is found
// once, and a slip forgiven says which words were searched.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/food_table_load.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FoodTableLoad table = LoadFoodTable();
  Check(table.Index.has_value());
  const FoodIndex& index = *table.Index;
  const FoodSearch search =
      SearchFoods(index, std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<int> foods = search.Foods;
  std::sort(foods.begin(), foods.end());
  Check(std::adjacent_find(foods.begin(), foods.end()) == foods.end());
  Check(std::all_of(foods.begin(), foods.end(), [&](int k) {
    return k >= 0 && k < static_cast<int>(index.Foods.size());
  }));
  Check(search.Searched.empty() || !search.Foods.empty());
  return 0;
}
