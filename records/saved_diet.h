// Saved test diets (".std"): a description record, then one record per pantry food with
// servings, 32 bytes each. Foods are named, not numbered, so a diet can be retrieved into
// any pantry that has foods of the same names.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/store.h"

inline constexpr int kSavedDietRecordSize = 32;
using SavedDietBytes = std::array<uint8_t, kSavedDietRecordSize>;

// Where the fields sit: the text (length byte and 25 characters), then the servings.
inline constexpr int kDietTextOffset = 0;
inline constexpr int kDietServingsOffset = 26;

// The first record holds the description and 0 servings; every other one a food's name
// and its servings.
struct SavedDietRecord {
  FoodText Text;
  double Servings = 0;

  friend bool operator==(const SavedDietRecord&, const SavedDietRecord&) = default;
};

// The record's bytes: the bytes after the text cleared, the servings rounded to the
// nearest Real48 (a value beyond the range as the largest of its sign, not a number as
// 0).
SavedDietBytes EncodeSavedDietRecord(const SavedDietRecord& record);

// The record in those bytes, the servings exact. A length byte above 25 reads as 25.
SavedDietRecord DecodeSavedDietRecord(const uint8_t* bytes);
inline SavedDietRecord DecodeSavedDietRecord(const SavedDietBytes& bytes) {
  return DecodeSavedDietRecord(bytes.data());
}

// The records of a saved diet: its whole records, the description first. A damaged file
// whose last bytes are not a whole record gives the whole records before them.
struct SavedDietContents {
  std::vector<SavedDietRecord> Records;  // the description first, then the foods
  bool Whole = true;   // false: not whole records, or not even the description
  long PartBytes = 0;  // the bytes at the end that make no whole record, not taken
};
SavedDietContents DecodeSavedDiet(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeSavedDiet(std::span<const SavedDietRecord> records);

// What saving writes: the description, then the pantry foods 1..FoodCount whose TestDiet
// servings are above 0, in pantry order.
std::vector<SavedDietRecord> SavedDietOf(const Store& store, const FoodText& description);

// The pantry food of exactly this name (length and characters, case counts), looked for
// from FoodCount down, so that of two foods sharing a name the later one is found; 0 when
// none has it.
int LastFoodNamed(const Store& store, const FoodText& name);

// Adds a saved food's servings to the test diet food of its name. False, and nothing
// changed, when the pantry has no food of that name. Servings below 0, which no saved
// diet holds, add nothing: the test diet never goes negative.
bool AddSavedServings(Store& store, const SavedDietRecord& food);
