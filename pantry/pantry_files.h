// Loading the pantry from a ".flb" file (the sample pantry when the person has none) and
// reading a library into memory, with the notices and waits the person sees on the way.
#pragma once

#include "console/console.h"
#include "core/store.h"
#include "platform/files.h"
#include "records/food_file.h"

// Replaces the pantry with the foods of the file named by InputLine. When it does not
// open, shows the sample-pantry notice, waits 10 s and loads "sample.flb" instead. The
// goals, TestDiet and ProgramDiet are not touched; nothing is written.
void LoadPantry(Store& store, Console& con);

// Reads the library file the caller opened into list (at most 50 entries; the screen says
// when more were left out). Clears the screen first.
void ReadLibrary(Console& con, InFile& file, LibraryList& list);
