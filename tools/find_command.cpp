#include "tools/find_command.h"

#include <cstdio>

#include "platform/files.h"
#include "search/food_table_load.h"

namespace {

std::string Padded(std::string text, size_t width) {
  // Only lengthens: a text already wider than the column is kept whole.
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

std::string FoundFoodLine(const TableFood& food) {
  char calories[32];
  std::snprintf(calories, sizeof calories, "%8.1f kcal", food.Record.Nutrient[kCalories]);
  return NdbText(food.Ndb) + "  " + Padded(food.Record.Name.str(), FoodText::kCapacity) +
         "  " + Padded(food.Record.Serving.str(), FoodText::kCapacity) + calories;
}

int FindFoods(const std::vector<std::string>& words, std::ostream& out,
              std::ostream& err) {
  std::string typed;
  for (const std::string& word : words) typed += (typed.empty() ? "" : " ") + word;
  const FoodTableLoad table = LoadFoodTable();
  if (!table.Index) {
    err << "menutrove-foods: " << table.Problem
        << " (looked in the current directory and in " << DataDirectory() << ")\n";
    return 1;
  }
  const FoodSearch search = SearchFoods(*table.Index, typed);
  const std::vector<int>& found = search.Foods;
  if (!search.Searched.empty())
    err << "menutrove-foods: searched \"" << search.Searched << "\" for \"" << typed
        << "\"\n";
  if (found.empty()) {
    err << "menutrove-foods: no food of the table matches \"" << typed << "\"\n";
    return 1;
  }
  for (int k : found) out << FoundFoodLine(table.Index->Foods[k]) << "\n";
  out.flush();
  if (!out) {
    err << "menutrove-foods: cannot write to standard output\n";
    return 1;
  }
  return 0;
}
