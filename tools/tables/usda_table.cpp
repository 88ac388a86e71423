#include "tools/tables/usda_table.h"

#include <map>

#include "tools/tables/usda_names.h"
#include "tools/tables/usda_origin.h"

namespace {

// The map points into foods, so that vector must outlive it and not be resized meanwhile. Of foods
// with the same number, emplace keeps the first.
std::map<std::string, const UsdaFood*> ByNumber(const std::vector<UsdaFood>& foods) {
  std::map<std::string, const UsdaFood*> byNumber;
  for (const UsdaFood& food : foods) byNumber.emplace(food.ndb, &food);
  return byNumber;
}

}  // namespace

TableServings ServingsOfFood(const std::string& ndb, const FoodMeasures& measures,
                             const AbbrevTable& rows, const UsdaFood* library) {
  static const std::vector<UsdaMeasure> kNone;
  const auto found = measures.find(ndb);
  const std::vector<UsdaMeasure>& own = found == measures.end() ? kNone : found->second;
  if (library) return ServingsAfter({library->serving, library->grams}, own);
  const auto row = rows.find(ndb);
  const int kcalColumn = kSourceFields[0].column;  // Energ_Kcal
  const double kcal =
      row == rows.end() ? 0 : ParseDecimal(row->second[kcalColumn - 1]).value_or(0);
  return ServingsOfMeasures(own, kcal);
}

std::vector<UsdaFood> TablePicks(const std::vector<UsdaDescription>& descriptions,
                                 const FoodMeasures& measures, const AbbrevTable& rows,
                                 const std::vector<UsdaFood>& libraryFoods,
                                 const std::vector<ChosenName>& chosen) {
  const auto library = ByNumber(libraryFoods);
  std::map<std::string, std::string> fixed;
  for (const ChosenName& c : chosen) fixed.emplace(c.ndb, c.name);
  for (const UsdaFood& food : libraryFoods) fixed[food.ndb] = food.name;
  std::vector<NameRequest> requests;
  for (const UsdaDescription& food : descriptions) {
    const auto name = fixed.find(food.ndb);
    requests.push_back(
        {food.ndb, food.longDescription, name == fixed.end() ? "" : name->second});
  }
  const std::vector<std::string> names = TableNames(requests);
  std::vector<UsdaFood> picks;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    const std::string& ndb = descriptions[i].ndb;
    if (const auto shipped = library.find(ndb); shipped != library.end()) {
      picks.push_back(*shipped->second);
      continue;
    }
    const TableServings servings = ServingsOfFood(ndb, measures, rows, nullptr);
    const TableMeasure& serving = servings.measures[servings.chosen];
    UsdaFood pick;
    pick.ndb = ndb;
    pick.name = names[i];
    pick.serving = serving.Serving;
    pick.grams = serving.Grams;
    pick.animal = IsAnimalFood(descriptions[i].group, ndb);
    picks.push_back(std::move(pick));
  }
  return picks;
}

std::optional<std::vector<TableFood>> TableFoods(
    const std::vector<UsdaDescription>& descriptions, const FoodGroups& groups,
    const FoodMeasures& measures, const AbbrevTable& rows,
    const std::vector<UsdaFood>& libraryFoods, const std::vector<ChosenName>& chosen,
    std::string& error) {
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
  const std::vector<UsdaFood> picks =
      TablePicks(descriptions, measures, rows, libraryFoods, chosen);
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
    const auto shipped = library.find(description.ndb);
    const TableServings servings =
        ServingsOfFood(description.ndb, measures, rows,
                       shipped == library.end() ? nullptr : shipped->second);
    food.Measures = servings.measures;
    food.Measure = static_cast<uint8_t>(servings.chosen);
    if (shipped != library.end()) {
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
