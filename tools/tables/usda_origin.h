// Whether a food of the Standard Reference is of animal origin, which decides how its
// vitamin A is taken from international units (3.33 IU per µg retinol for an animal
// food, 10 IU per µg retinol equivalent for a plant food). Origin follows the food group
// (FOOD_DES.txt's FdGrp_Cd), and beyond the animal groups a short list of the animal
// foods of other groups whose vitamin A the table gives in IU only.
#pragma once

#include <string_view>

// The animal groups: dairy and egg (0100), poultry (0500), sausages and luncheon meats
// (0700), pork (1000), beef (1300), fish and shellfish (1500), lamb, veal and game
// (1700).
bool IsAnimalFoodGroup(std::string_view group);

// The food of that group and NDB number: of an animal group, or one of the animal foods
// of other groups (the game, fish, organs, animal oils and the dishes made of them of
// the American Indian/Alaska Native group, cod liver oil, restaurant steaks).
bool IsAnimalFood(std::string_view group, std::string_view ndb);

// The group the NDB number's first two digits stand for ("23" is beef, "13" of group
// 1300), for a pick list that does not give the group; for every food of release 26 it
// is of the same origin as the food's own group.
std::string_view GroupOfNumber(std::string_view ndb);
