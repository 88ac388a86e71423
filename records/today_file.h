// The file of the program's own beside a food file (".flb", ".lib"), holding what the
// 184-byte records cannot: each food's figures in today's units. The food file keeps
// its layout, so it reads the same with or without it; a food file without one, or a
// food it does not hold (a food changed since), has its today's figures estimated.
//
// Layout, little-endian, no padding:
//   header    8 bytes "MTTODAY1", then the food count as 4 bytes
//   per food  the food's 184-byte record exactly as its food file holds it (the key: a
//             food matches only when every byte is equal), the five figures of
//             TodayFigures as Real48, then one byte of the figures that are estimates
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/food_record.h"

inline constexpr char kTodayFileMagic[] = "MTTODAY1";

// The name of the file beside a food file: its extension's first two characters and
// "x" ("sample.flb" has "sample.flx", "fruits.lib" "fruits.lix"); empty when that would
// be the food file's own name.
std::string TodayFileName(std::string_view foodFileName);

// The bytes for these foods (file form, each with its Today known); foods whose figures
// are not known are left out. Empty when a figure is beyond the Real48 range.
std::vector<uint8_t> EncodeTodayFile(std::span<const FoodRecord> foods);

// Gives each food (file form) whose record bytes an entry of the file holds its
// figures; the others keep theirs. Bytes that are not such a file give nothing.
void ApplyTodayFile(std::span<const uint8_t> bytes, std::span<FoodRecord> foods);

// Reads the file beside the food file of that name, if any, into the foods.
void ReadTodayFile(std::string_view foodFileName, std::span<FoodRecord> foods);

// Writes (or replaces) the file beside the food file of that name, through the
// program's writer; nothing when no name is free for it.
void WriteTodayFile(std::string_view foodFileName, std::span<const FoodRecord> foods);
