// The 22 nutrients in their fixed order (files, lists and reports all use it), with
// names and units in code page 437 bytes.
#pragma once

#include <array>
#include <string_view>

inline constexpr int kNutrientCount = 22;

// Indexes 1..22; entry 0 is unused so that the system's numbering is kept.
extern const std::array<std::string_view, kNutrientCount + 1> NutrientNames;
extern const std::array<std::string_view, kNutrientCount + 1> NutrientUnits;

// Nutrient numbers the code refers to by name.
inline constexpr int kCalories = 1;
inline constexpr int kProtein = 2;
inline constexpr int kCarbohydrates = 3;
inline constexpr int kFat = 4;
inline constexpr int kSaturatedFat = 5;
inline constexpr int kCholesterol = 6;
inline constexpr int kVitaminA = 8;
inline constexpr int kVitaminC = 9;
inline constexpr int kThiamin = 10;
inline constexpr int kNiacin = 12;
inline constexpr int kVitaminB6 = 13;
inline constexpr int kFolacin = 15;
inline constexpr int kSodium = 16;
inline constexpr int kCalcium = 17;
inline constexpr int kIron = 18;
inline constexpr int kZinc = 20;
inline constexpr int kMagnesium = 21;
inline constexpr int kVitaminE = 22;

// Kilocalories per gram: 9 of fat, 4 of protein and of carbohydrates (j one of them).
constexpr double CaloriesPerGram(int j) { return j == kFat ? 9 : 4; }

// The nutrients the diet builder constrains, in the order of its rows: positions 1..18
// are the nutrient rows, 19 (sodium) and 20 (calories) are kept for totals only.
inline constexpr int kBuilderPositions = 20;
inline constexpr std::array<int, kBuilderPositions + 1> BuilderNutrientOrder = {
    0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 16, 1};
