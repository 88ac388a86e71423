// The search over the food table. Every food's words (its long description, its food
// group and its short name) are kept folded to lower case, with the foods each word
// stands in (its postings), so that a search looks its words up instead of reading
// every food. A food matches when each typed word begins one of its words, is one of
// them with or without a plural ending, or is a word people type for them (a synonym,
// food_synonyms.h); a word that finds nothing is taken with one letter's slip forgiven
// (two in a long word).
// The matches are ranked so that the food a person most likely means comes first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_table.h"

// The words of a text, folded to lower case: runs of letters and digits (bytes above
// 127 count as letters); an apostrophe within a word is dropped, so "McDonald's" and
// "dr's'g" read as "mcdonalds" and "drsg", typed or stored, and so are the points of
// initials, so "T.G.I." reads as "tgi".
std::vector<std::string> SearchWords(std::string_view text);

// Where a word of a food stands.
enum class WordPlace : uint8_t { kDescription, kName, kGroup };

// What a word says of the food where it stands (one of the kinds below).
inline constexpr uint8_t kOrdinaryWord = 0;
inline constexpr uint8_t kPreparedWord = 1;  // cooked, canned, frozen, dried, ...
inline constexpr uint8_t kPlainWord = 2;     // whole, fresh, next to the food's name
inline constexpr uint8_t kRawWord = 3;       // raw, plain, wherever they stand
inline constexpr uint8_t kStandInWord = 4;   // imitation, meatless, liver, tripe, ...
inline constexpr uint8_t kVariantWord = 5;   // nonfat, reduced, low, light, dietary, ...

struct FoodWord {
  uint32_t Word = 0;  // in FoodIndex::Words
  WordPlace Place = WordPlace::kDescription;
  uint8_t Segment = 0;  // comma- or semicolon-separated part it stands in, from 0
  uint8_t Kind = kOrdinaryWord;
};

struct FoodIndex {
  std::vector<TableFood> Foods;
  // Every distinct word of the table, sorted, so that the words a typed word begins are
  // one run of them.
  std::vector<std::string> Words;
  // Word w stands in foods Postings[FirstPosting[w] .. FirstPosting[w + 1]), ascending.
  std::vector<uint32_t> Postings;
  std::vector<uint32_t> FirstPosting;
  // Food k's words are FoodWords[FirstWord[k] .. FirstWord[k + 1]); description words
  // first, in their order, then the name's and the group's.
  std::vector<FoodWord> FoodWords;
  std::vector<uint32_t> FirstWord;
  std::vector<uint8_t> FoodTraits;  // per food: kSideGroupFood, kBrandedFood, kCommonFood
  // Per food: the description's part that names the food: 1 when the first part is a
  // class ("Fast foods, hamburger", "Fish, salmon") or the maker, else 0.
  std::vector<uint8_t> HeadSegment;
};

inline constexpr uint8_t kSideGroupFood = 1;  // dishes, processed meats, special diets
inline constexpr uint8_t kBrandedFood = 2;    // a maker's food
inline constexpr uint8_t kCommonFood = 4;  // a commonly eaten food (kCommonlyEatenFood)

FoodIndex BuildFoodIndex(std::vector<TableFood> foods);

// Whether the description begins with a maker's name: the table writes it first, in
// capitals, however the maker spells it ("KEEBLER, ...", "McDONALD'S, ...",
// "T.G.I. FRIDAY'S ...", "V8 SPLASH ...").
bool IsMakersFood(std::string_view description);

// What a search found: the foods (indexes into Foods) that match, best first, and the
// words searched when they are not those typed (a slip forgiven), for the screen to say.
struct FoodSearch {
  std::vector<int> Foods;
  std::string Searched;  // empty when the words typed were searched
};

// The foods that match the typed words. Nothing when the text holds no word.
FoodSearch SearchFoods(const FoodIndex& index, std::string_view typed);
