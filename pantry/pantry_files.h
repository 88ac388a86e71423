// Loading the pantry from a ".flb" file (the sample pantry when the person has none),
// reading a library into memory, and writing both kinds of food file back.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"
#include "core/store.h"
#include "platform/files.h"
#include "records/food_record.h"

// The foods of one library file, entries [1..LibraryCount], exactly as read: saturated
// fat still in percent of fat. One slot beyond the capacity takes an insertion.
struct LibraryList {
  int LibraryCount = 0;
  std::array<FoodRecord, LibraryCapacity + 2> Entries{};
};

// Replaces the pantry with the foods of the file named by InputLine. When it does not
// open, shows the sample-pantry notice, waits 10 s and loads "sample.flb" instead. The
// goals, TestDiet and ProgramDiet are not touched; nothing is written.
void LoadPantry(Store& store, Console& con);

// Reads the library file the caller opened into list (at most 50 entries; the screen says
// when more were left out). Clears the screen first.
void ReadLibrary(Console& con, InFile& file, LibraryList& list);

// Entry k of the list as a working record: saturated fat in grams.
FoodRecord TakeLibraryFood(const LibraryList& list, int k);

// Writes pantry foods 1..FoodCount to the file the caller created, saturated fat back in
// percent, and closes it.
void WritePantryFile(const Store& store, OutFile& file);

// Creates (or replaces) the library file and writes entries 1..LibraryCount as they are.
// A file that cannot be created is the run-time error of its cause.
void WriteLibraryFile(std::string_view fileName, const LibraryList& list);
