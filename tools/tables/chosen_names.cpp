#include "tools/tables/chosen_names.h"

#include <map>
#include <set>

#include "tools/tables/usda_name_parts.h"
#include "tools/tables/usda_names.h"

namespace {

bool IsNdb(std::string_view text) {
  if (text.size() != 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Why a name cannot stand in the table, or "".
std::string NameFault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kNameCapacity)
    return "the name has " + std::to_string(name.size()) + " characters, more than 25";
  for (char c : name) {
    if (c < ' ' || c > '~')
      return "the name holds a byte that is not a printable character";
  }
  if (name.front() == ' ' || name.back() == ' ')
    return "the name begins or ends in a blank";
  for (size_t at = name.find(','); at != std::string_view::npos;
       at = name.find(',', at + 1)) {
    if (at + 1 == name.size() || name[at + 1] != ' ')
      return "a comma in the name has no blank after it";
  }
  return "";
}

}  // namespace

std::optional<std::vector<ChosenName>> ReadChosenNames(std::string_view text,
                                                       TextError& error) {
  std::vector<ChosenName> names;
  const bool read = ForEachLine(text, [&](std::string_view row, int line) {
    if (row.empty() || row.front() == '#') return true;
    const size_t tab = row.find('\t');
    if (tab == std::string_view::npos) {
      error = {line, "a line without a tab between the NDB number and the name"};
      return false;
    }
    const std::string_view ndb = row.substr(0, tab);
    const std::string_view name = row.substr(tab + 1);
    if (!IsNdb(ndb)) {
      error = {line, "the NDB number is not five digits"};
      return false;
    }
    if (const std::string fault = NameFault(name); !fault.empty()) {
      error = {line, fault};
      return false;
    }
    names.push_back({line, std::string(ndb), std::string(name)});
    return true;
  });
  if (!read) return std::nullopt;
  return names;
}

std::optional<ChosenNameFault> ChosenNamesFault(
    const std::vector<ChosenName>& chosen,
    const std::vector<UsdaDescription>& descriptions,
    const std::vector<UsdaFood>& libraryFoods) {
  std::map<std::string, const UsdaDescription*> described;
  for (const UsdaDescription& food : descriptions) described.emplace(food.ndb, &food);
  std::map<std::string, std::string> names;  // by NameKey: whose name it is
  std::set<std::string> library;
  for (const UsdaFood& food : libraryFoods) {
    library.insert(food.ndb);
    names.emplace(NameKey(food.name), "the library food " + food.ndb);
  }
  std::set<std::string> named;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const ChosenName& c = chosen[i];
    const auto food = described.find(c.ndb);
    if (food == described.end())
      return ChosenNameFault{i, "no food of the table is numbered " + c.ndb};
    if (library.contains(c.ndb))
      return ChosenNameFault{i, c.ndb + " is a library food, which keeps its name"};
    if (!named.insert(c.ndb).second) return ChosenNameFault{i, c.ndb + " is named twice"};
    const auto [owner, fresh] = names.emplace(NameKey(c.name), "food " + c.ndb);
    if (!fresh)
      return ChosenNameFault{i, "\"" + c.name + "\" is the name of " + owner->second};
    if (c.name.find(", str") != std::string::npos &&
        Lower(food->second->longDescription).find("strained") == std::string::npos)
      return ChosenNameFault{
          i, "\", str\" reads as strained, which " + c.ndb + " is not: write Str"};
  }
  return std::nullopt;
}
