// The 184-byte food record of pantry (".flb") and library (".lib") files, and the two
// forms of its saturated fat: percent of the food's fat in every file, grams per serving
// in memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/store.h"

inline constexpr int kFoodRecordSize = 184;
using FoodRecordBytes = std::array<uint8_t, kFoodRecordSize>;

// Where the fields sit in a record: name, serving text, then nutrient j at
// kNutrientOffset + 6 * (j - 1).
inline constexpr int kNameOffset = 0;
inline constexpr int kServingOffset = 26;
inline constexpr int kNutrientOffset = 52;

// One food: its name, the text of one serving and 22 values per serving, [1..22] in
// catalogue order. Whether Nutrient[5] is percent or grams depends on where the record
// is: file form (as read, as LibraryList keeps it) or working form (pantry, WorkRecords).
struct FoodRecord {
  FoodText Name;
  FoodText Serving;
  NutrientRow Nutrient{};
  // Its figures in today's units, which the 184 bytes do not hold: from the file of the
  // program's own beside a food file, the food table, or a recipe's ingredients; not
  // Known for a record read from bytes alone.
  TodayFigures Today;

  // Equal records are the same food as its file holds it: today's figures, which come
  // from beside the file, are compared apart where they matter.
  friend bool operator==(const FoodRecord& a, const FoodRecord& b) {
    return a.Name == b.Name && a.Serving == b.Serving && a.Nutrient == b.Nutrient;
  }
};

// The record's bytes, values rounded to the nearest Real48 and the bytes after each
// text cleared. Nothing when a value lies beyond the Real48 range or is not a number.
std::optional<FoodRecordBytes> EncodeFoodRecord(const FoodRecord& record);

// The record in those bytes; values are exact. A length byte above 25 (which the system
// never writes) is read as 25.
FoodRecord DecodeFoodRecord(const uint8_t* bytes);
inline FoodRecord DecodeFoodRecord(const FoodRecordBytes& bytes) {
  return DecodeFoodRecord(bytes.data());
}

// File form to grams: (percent x fat) / 100, the multiplication first. A fat of 0 gives
// 0 g whatever the percentage.
double SaturatedFatGrams(double percent, double fat);

// Grams to file form: (100 x grams) / fat, the multiplication first, when fat > 0;
// otherwise the grams are kept unchanged.
double SaturatedFatPercent(double grams, double fat);

// A whole record from one form to the other. ToFileForm divides by the fat as the file
// will hold it (rounded to Real48), so that reading the record back gives the grams
// that were meant, and a food read and written again keeps its bytes.
FoodRecord ToWorkingForm(const FoodRecord& fileForm);
FoodRecord ToFileForm(const FoodRecord& workingForm);
