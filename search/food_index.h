// The search over the food table. Every food's words (its long description, its food
// group and its short name) are kept folded to lower case; a food matches when each
// typed word begins one of its words, and the matches are ranked so that the food a
// person most likely means comes first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_table.h"

// The words of a text, folded to lower case: runs of letters and digits (bytes above
// 127 count as letters); an apostrophe within a word is dropped, so "McDonald's" and
// "dr's'g" read as "mcdonalds" and "drsg", typed or stored.
std::vector<std::string> SearchWords(std::string_view text);

// Where a word of a food stands.
enum class WordPlace : uint8_t { kDescription, kName, kGroup };

struct FoodWord {
  uint32_t Word = 0;  // in FoodIndex::Words
  WordPlace Place = WordPlace::kDescription;
  uint8_t Segment = 0;  // comma-separated part of the description it stands in, from 0
};

struct FoodIndex {
  std::vector<TableFood> Foods;
  // Every distinct word of the table, sorted, so that the words a typed word begins are
  // one run of them.
  std::vector<std::string> Words;
  std::vector<uint8_t> WordKind;  // per word: one of the kinds below
  // Food k's words are FoodWords[FirstWord[k] .. FirstWord[k + 1]); description words
  // first, in their order, then the name's and the group's.
  std::vector<FoodWord> FoodWords;
  std::vector<uint32_t> FirstWord;
  std::vector<uint8_t> FoodTraits;  // per food: kSideGroupFood, kBrandedFood, kCommonFood
};

inline constexpr uint8_t kOrdinaryWord = 0;
inline constexpr uint8_t kPreparedWord = 1;  // cooked, canned, frozen, dried, ...
inline constexpr uint8_t kPlainWord = 2;     // whole, plain, fresh
inline constexpr uint8_t kRawWord = 3;
inline constexpr uint8_t kStandInWord = 4;    // imitation, meatless, substitute, ...
inline constexpr uint8_t kSideGroupFood = 1;  // dishes, processed meats, special diets
inline constexpr uint8_t kBrandedFood = 2;    // a maker's food
inline constexpr uint8_t kCommonFood = 4;  // a commonly eaten food (kCommonlyEatenFood)

FoodIndex BuildFoodIndex(std::vector<TableFood> foods);

// What a search found: the foods (indexes into Foods) that match, best first, and the
// words searched when they are not those typed (a slip forgiven), for the screen to say.
struct FoodSearch {
  std::vector<int> Foods;
  std::string Searched;  // empty when the words typed were searched
};

// The foods that match the typed words. Nothing when the text holds no word.
FoodSearch SearchFoods(const FoodIndex& index, std::string_view typed);
