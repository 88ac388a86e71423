// Whole food files (pantry ".flb" and library ".lib"): a sequence of 184-byte food
// records with no header. Turning their bytes into records and back, and reading and
// writing them, with what went wrong told to the caller, which decides what to show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/store.h"
#include "platform/files.h"
#include "records/food_record.h"

// What a food file held. Foods are in file form (saturated fat in percent of fat).
struct FoodFileContents {
  std::vector<FoodRecord> Foods;  // at most the capacity asked for, in file order
  long LeftOut = 0;               // whole records past the capacity, not taken
  bool Whole = true;              // false: the length is not a whole number of records
  long PartBytes = 0;             // the bytes at the end that make no whole record, not
                                  // taken (the whole records before them are)
  int OpenError = 0;              // the DOS code when the file did not open, else 0
  int OpenCause = 0;              // and the errno the system gave then
  std::string Path;               // where the file was found, for messages
};

// The foods in a food file's bytes, at most `capacity` of them. A damaged file whose
// last bytes are not a whole record gives the whole records before them.
FoodFileContents DecodeFoodFile(std::span<const uint8_t> bytes, int capacity);

// The bytes of a food file of these foods, in this order. Unstorable is the number
// (from 1) of the first food with a value no Real48 holds, and Bytes is then empty.
struct FoodFileBytes {
  std::vector<uint8_t> Bytes;
  int Unstorable = 0;
};
FoodFileBytes EncodeFoodFile(std::span<const FoodRecord> foods);

// A record whose values a file can hold: a value beyond the Real48 range becomes the
// largest of its sign, one that is not a number 0. The program writes every food this
// way, so that a recipe of huge amounts never makes a file unwritable.
FoodRecord StorableFoodRecord(FoodRecord record);

// Reads the whole of an open food file, or of the file of that name (looked for as
// InFile::Open looks).
FoodFileContents ReadFoodFile(InFile& file, int capacity);
FoodFileContents ReadFoodFile(std::string_view name, int capacity);

// Writes foods (file form) to a file the caller created, made storable first, and
// closes it.
void WriteFoodFile(OutFile& file, std::span<const FoodRecord> foods);

// The foods of one library file, entries [1..LibraryCount], exactly as read: saturated
// fat still in percent of fat. One slot beyond the capacity takes an insertion.
struct LibraryList {
  int LibraryCount = 0;
  std::array<FoodRecord, LibraryCapacity + 2> Entries{};
};

// Entry k of the list as a working record: saturated fat in grams.
FoodRecord TakeLibraryFood(const LibraryList& list, int k);

// Pantry food i as a working record: its 1989 figures, as its file holds them, and its
// figures in today's units.
FoodRecord PantryFood(const Store& store, int i);
// Puts a working record into pantry row i: name, serving and figures in the person's
// standard (column 0 of the row, which no file holds, is kept).
void PutPantryFood(Store& store, int i, const FoodRecord& working);

// Writes pantry foods 1..FoodCount to the file the caller created (named fileName),
// saturated fat back in percent, and closes it; then the file of today's figures beside
// it.
void WritePantryFile(const Store& store, OutFile& file, std::string_view fileName);

// The foods as WriteFoodFile writes them, with today's figures made storable alike, so
// that the file beside matches the food file byte for byte.
std::vector<FoodRecord> StorableToday(std::vector<FoodRecord> foods);

// Creates (or replaces) the library file and writes entries 1..LibraryCount as they are,
// then the file of today's figures beside it.
// A file that cannot be created is the run-time error of its cause.
void WriteLibraryFile(std::string_view fileName, const LibraryList& list);
