// The food tool's files and failures: each failure is reported once, where it is found,
// on standard error ("menutrove-foods: FILE:LINE: what is wrong"), and ends the command.
#pragma once

#include <string>

#include "tools/tables/csv_text.h"
#include "tools/tables/usda_abbrev.h"

struct Failure {};

[[noreturn]] void Fail(const std::string& message);
[[noreturn]] void Fail(const std::string& file, const TextError& error);

// The whole file at path, through the program's own reader.
std::string ReadWholeFile(const std::string& path);

// Writes through a temporary file beside the target, renamed into place, so a failed
// write never leaves a half file under the target's name.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// The wanted rows of the abbreviated table at path.
AbbrevTable ReadAbbrevFile(const std::string& path, const NdbSet& wanted);
