#include "tools/tables/usda_origin.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view kAnimalGroups[] = {"0100", "0500", "0700", "1000",
                                              "1300", "1500", "1700"};

// Animal foods of the other groups whose vitamin A the table has in IU only (for the
// others origin changes no figure). Sorted, for the search.
constexpr std::string_view kAnimalFoodsOfOtherGroups[] = {
    "04589",  // Fish oil, cod liver
    "35001", "35003", "35007", "35008", "35013", "35016", "35021", "35022", "35023",
    "35024", "35025", "35026", "35034", "35039", "35041", "35042", "35046", "35047",
    "35048", "35051", "35056", "35057", "35059", "35060", "35064", "35065", "35066",
    "35067", "35068", "35069", "35070", "35071", "35072", "35073", "35075", "35079",
    "35081", "35082", "35083", "35084", "35086", "35087", "35088", "35089", "35164",
    "35225", "35231", "36000", "36011", "36013", "36608",  // restaurant sirloin steaks
};

}  // namespace

bool IsAnimalFoodGroup(std::string_view group) {
  return std::find(std::begin(kAnimalGroups), std::end(kAnimalGroups), group) !=
         std::end(kAnimalGroups);
}

bool IsAnimalFood(std::string_view group, std::string_view ndb) {
  static_assert(std::is_sorted(std::begin(kAnimalFoodsOfOtherGroups),
                               std::end(kAnimalFoodsOfOtherGroups)));
  return IsAnimalFoodGroup(group) ||
         std::binary_search(std::begin(kAnimalFoodsOfOtherGroups),
                            std::end(kAnimalFoodsOfOtherGroups), ndb);
}

std::string_view GroupOfNumber(std::string_view ndb) {
  const std::string_view prefix = ndb.substr(0, 2);
  if (prefix == "23") return "1300";  // beef products numbered apart
  for (std::string_view group : kAnimalGroups)
    if (group.substr(0, 2) == prefix) return group;
  return "";
}
