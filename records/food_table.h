// The food table file: every food of the USDA Standard Reference as a food record, with
// what a search needs (its NDB number, long description and food group). The food tool
// makes it at build time; the program reads it on the first search, never at start-up.
//
// Layout, little-endian, no padding:
//   header   8 bytes "MTFTBL03", then the food count as 4 bytes
//   per food 4 bytes NDB number, 1 byte of flags (kCommonlyEatenFood), the 184-byte
//            food record in file form (as a library holds it: saturated fat in percent
//            of fat), then the long description and the food group description, each
//            as one length byte and that many bytes; then the measures a person may
//            take as the serving: their count (1 byte, at most kTableMeasureCapacity),
//            the one the record is of (1 byte, below the count; 0 when there are none),
//            and per measure its grams as an 8-byte IEEE double (finite, above 0) and
//            its serving text as one length byte (at most 25) and that many bytes; the
//            record's serving text is that of its measure
//   then     8 bytes "MTTODAY1" and per food, in the same order, its figures in today's
//            units (TodayFigures): five Real48 and one byte of those that are estimates
//            (0x80: none is known), for the record's measure. A table without this
//            block reads too; its foods' figures are then estimated.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/food_record.h"

inline constexpr char kFoodTableMagic[] = "MTFTBL03";
inline constexpr int kFoodTableHeaderSize = 12;

// The table's file in the data directory (an 8.3 name, as every file of the system).
inline constexpr char kFoodTableFileName[] = "usdasr26.tbl";

// A flag of a table food: one the national food survey uses, a commonly eaten food
// (FOOD_DES.txt's Survey field).
inline constexpr uint8_t kCommonlyEatenFood = 1;

// A household measure as a serving: "1 cup slices=135 g." and its weight.
struct TableMeasure {
  std::string Serving;  // at most FoodText::kCapacity characters
  double Grams = 0;

  friend bool operator==(const TableMeasure&, const TableMeasure&) = default;
};
// The most measures a food offers (the USDA table gives at most 16, with 100 g and a
// library's own serving 18), so that they fit one screen.
inline constexpr int kTableMeasureCapacity = 19;

struct TableFood {
  uint32_t Ndb = 0;
  uint8_t Flags = 0;
  FoodRecord Record;  // file form, one serving of Measures[Measure] when there are any
  std::string Description;
  std::string Group;
  std::vector<TableMeasure> Measures;  // in the order they are offered
  uint8_t Measure = 0;                 // the one Record is of: the default serving

  friend bool operator==(const TableFood&, const TableFood&) = default;
};

// An NDB number as the USDA files write it: five digits, zeros in front ("01001").
std::string NdbText(uint32_t ndb);

enum class FoodTableFault {
  kNone,
  kNotATable,   // too short for the header, or the header is not the table's
  kTruncated,   // the file ends inside a food, or holds fewer foods than the count
  kTrailing,    // bytes after the last counted food
  kBadRecord,   // a text longer than 255 bytes or a value outside the Real48 range
                // (encode)
  kBadMeasure,  // a measure count above kTableMeasureCapacity, a serving text above 25
                // characters, grams that are not a number above 0, or the record's
                // measure not among them or not of the record's serving text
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

// The food with its serving taken as measure m of its Measures: the record's serving
// text is the measure's and every figure is scaled by the measure's grams over those of
// the measure the record is of (saturated fat stays a percent of the fat). The one place
// where a table food's figures follow a chosen serving. A measure outside Measures gives
// the food as it is.
TableFood AtMeasure(const TableFood& food, int m);
