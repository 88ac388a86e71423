#include "tools/tables/usda_table.h"

#include <map>

#include "tools/tables/usda_names.h"
#include "tools/tables/usda_origin.h"

namespace {

std::map<std::string, const UsdaFood*> ByNumber(const std::vector<UsdaFood>& foods) {
  std::map<std::string, const UsdaFood*> byNumber;
  for (const UsdaFood& food : foods) byNumber.emplace(food.ndb, &food);
  return byNumber;
}

}  // namespace

TableServing ServingOfMeasure(const FirstMeasures& measures, const std::string& ndb) {
  const auto measure = measures.find(ndb);
  if (measure == measures.end()) return {std::string(kHundredGrams), 100};
  return {ServingText(measure->second), measure->second.grams};
}

std::vector<UsdaFood> TablePicks(const std::vector<UsdaDescription>& descriptions,
                                 const FirstMeasures& measures,
                                 const std::vector<UsdaFood>& libraryFoods) {
  const auto library = ByNumber(libraryFoods);
  std::vector<NameRequest> requests;
  for (const UsdaDescription& food : descriptions) {
    const auto shipped = library.find(food.ndb);
    requests.push_back({food.ndb, food.longDescription,
                        shipped == library.end() ? "" : shipped->second->name});
  }
  const std::vector<std::string> names = TableNames(requests);
  std::vector<UsdaFood> picks;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const std::string& ndb = descriptions[i].ndb;
    if (const auto shipped = library.find(ndb); shipped != library.end()) {
      picks.push_back(*shipped->second);
      continue;
    }
    const TableServing serving = ServingOfMeasure(measures, ndb);
    UsdaFood pick;
    pick.ndb = ndb;
    pick.name = names[i];
    pick.serving = serving.text;
    pick.grams = serving.grams;
    pick.animal = IsAnimalFood(descriptions[i].group, ndb);
    picks.push_back(std::move(pick));
  }
  return picks;
}

std::optional<std::vector<TableFood>> TableFoods(
    const std::vector<UsdaDescription>& descriptions, const FoodGroups& groups,
    const FirstMeasures& measures, const AbbrevTable& rows,
    const std::vector<UsdaFood>& libraryFoods, std::string& error) {
  std::map<std::string, const UsdaFood*> library;
  for (const UsdaFood& food : libraryFoods) {
    const auto [at, fresh] = library.emplace(food.ndb, &food);
    if (!fresh && FoodFileRecord(*at->second) != FoodFileRecord(food)) {
      error = "the libraries hold two different foods numbered " + food.ndb;
      return std::nullopt;
    }
  }
  NdbSet described;
  for (const UsdaDescription& food : descriptions) described.insert(food.ndb);
  for (const auto& [ndb, food] : library) {
    if (!described.contains(ndb)) {
      error = "the library food " + food->name + " (" + ndb + ") is not in the table";
      return std::nullopt;
    }
  }
  const std::vector<UsdaFood> picks = TablePicks(descriptions, measures, libraryFoods);
  std::vector<TableFood> foods;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const UsdaDescription& description = descriptions[i];
    const auto group = groups.find(description.group);
    if (group == groups.end()) {
      error = "the food " + description.ndb + " is of no food group";
      return std::nullopt;
    }
    TableFood food;
    food.Ndb = static_cast<uint32_t>(std::stoul(description.ndb));
    food.Flags = description.survey ? kCommonlyEatenFood : 0;
    food.Description = description.longDescription;
    food.Group = group->second;
    if (library.contains(description.ndb)) {
      food.Record = FoodFileRecord(picks[i]);
    } else {
      const auto row = rows.find(description.ndb);
      if (row == rows.end()) {
        error = "the food " + description.ndb + " has no row in the abbreviated table";
        return std::nullopt;
      }
      food.Record = FoodFileRecord(FromAbbrevRow(picks[i], row->second));
    }
    foods.push_back(std::move(food));
  }
  return foods;
}
