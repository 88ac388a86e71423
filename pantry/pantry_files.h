// Loading the pantry from a ".flb" file (the sample pantry when the person has none) and
// reading a library into memory, with the notices and waits the person sees on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/store.h"
#include "platform/files.h"
#include "records/food_file.h"

// Replaces the pantry with the foods of the file named by InputLine. When it does not
// open, shows the sample-pantry notice, waits 10 s and loads "sample.flb" instead (after
// saying why, when the file is there but cannot be read). A damaged file gives its whole
// foods after a notice. The goals, TestDiet and ProgramDiet are not touched; nothing is
// written. Without the sample pantry too, the pantry is empty after a notice.
void LoadPantry(Store& store, Console& con);

// As LoadPantry for a pantry the person chose: a file that does not open (gone, or not
// readable) is said so, and the pantry is left as it was (false).
bool ChangeToPantryFile(Store& store, Console& con);

// Reads the library file the caller opened into list (at most 50 entries; the screen says
// when more were left out). Clears the screen first.
void ReadLibrary(Console& con, InFile& file, LibraryList& list);

// The name a notice gives a file found at path: its name in capitals, as DOS writes
// names ("JOE.FLB").
std::string NoticeName(const std::string& path);

// The framed notice of a file whose last bytes are not a whole record, until a key:
// "JOE.FLB is damaged: its last 84 bytes are not a whole food." (anyWhole: some whole
// records came before them; else "its 84 bytes"), then read ("63 foods were read.") and
// that the file was left as it is.
void ShowDamagedFile(Console& con, const std::string& path, long partBytes, bool anyWhole,
                     std::string_view what, const std::string& read);

// A framed notice of lines from row 10 (column 10), until a key.
void ShowFileNotice(Console& con, const std::vector<std::string>& lines);

// The framed notice of a file that could not be opened, with the reason, until a key.
void ShowUnreadableFile(Console& con, const std::string& path, const std::string& reason);
