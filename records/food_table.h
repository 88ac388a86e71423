// The food table file: every food of the USDA Standard Reference as a food record, with
// what a search needs (its NDB number, long description and food group). The food tool
// makes it at build time; the program reads it on the first search, never at start-up.
//
// Layout, little-endian, no padding:
//   header   8 bytes "MTFTBL02", then the food count as 4 bytes
//   per food 4 bytes NDB number, 1 byte of flags (kCommonlyEatenFood), the 184-byte
//            food record in file form (as a library holds it: saturated fat in percent
//            of fat), then the long description and the food group description, each
//            as one length byte and that many bytes
//   then     8 bytes "MTTODAY1" and per food, in the same order, its figures in today's
//            units (TodayFigures): five Real48 and one byte of those that are estimates
//            (0x80: none is known).
//            A table without this block reads too; its foods' figures are then
//            estimated.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/food_record.h"

inline constexpr char kFoodTableMagic[] = "MTFTBL02";
inline constexpr int kFoodTableHeaderSize = 12;

// The table's file in the data directory (an 8.3 name, as every file of the system).
inline constexpr char kFoodTableFileName[] = "usdasr26.tbl";

// A flag of a table food: one the national food survey uses, a commonly eaten food
// (FOOD_DES.txt's Survey field).
inline constexpr uint8_t kCommonlyEatenFood = 1;

struct TableFood {
  uint32_t Ndb = 0;
  uint8_t Flags = 0;
  FoodRecord Record;  // file form
  std::string Description;
  std::string Group;

  friend bool operator==(const TableFood&, const TableFood&) = default;
};

enum class FoodTableFault {
  kNone,
  kNotATable,  // too short for the header, or the header is not the table's
  kTruncated,  // the file ends inside a food, or holds fewer foods than the count
  kTrailing,   // bytes after the last counted food
  kBadRecord,  // a text longer than 255 bytes or a value outside the Real48 range
               // (encode)
};

struct FoodTableRead {
  std::vector<TableFood> Foods;
  FoodTableFault Fault = FoodTableFault::kNone;
};

// The file's bytes. Fault kBadRecord (and no bytes) when a food cannot be written.
struct FoodTableBytes {
  std::vector<uint8_t> Bytes;
  FoodTableFault Fault = FoodTableFault::kNone;
};
FoodTableBytes EncodeFoodTable(const std::vector<TableFood>& foods);

// The foods in those bytes. On a fault, Foods holds the whole foods read before it.
FoodTableRead DecodeFoodTable(std::span<const uint8_t> bytes);
