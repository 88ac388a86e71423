// A full disk (or a write-protected directory) while saving must not end the run and
// take the user's work in memory with it. Every write goes through a temporary file, so
// the old file is still intact: the dialogue says so and goes on. Nor may a save that
// keeps failing hold the user: once a try has failed, its name question says why and
// lets the user leave with Esc.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

// Runs write. Nothing when it finished; when it failed with a run-time error, the
// system's reason (an errno value, 0 when none is known).
std::optional<int> TryWrite(const std::function<void()>& write);

// Runs write. True when it finished; false when it failed with a run-time error, after a
// framed message and a key press.
bool WriteOrReport(Console& con, const std::function<void()>& write);

// The system's reason (an errno value) why a file could not be created or written, in
// plain words: "a folder of that name is in the way", "the disk is full", ...
std::string WriteFailureReason(int cause);

// The system's reason (an errno value) why a file could not be opened for reading, in
// plain words: "no permission to read it", "it is gone", ...
std::string ReadFailureReason(int cause);

// Why a try failed, for the name question asked again: the file could not be created
// (error as OutFile::Create reports it, cause the errno it left), or it could not be
// written.
std::string CannotCreateText(std::string_view name, int error, int cause);
std::string NotWrittenText(std::string_view name);

// The name question of a save, asked again after a try that failed (why not empty): why
// on row 22 and the way out on row 23, the cursor left where it was. The line is then
// read with Esc leaving (nothing returned); before any failure Esc is not taken.
std::optional<std::string> ReadSaveName(Console& con, int maxLength,
                                        std::string_view why);
// Clears rows 22 and 23 once a name was taken.
void ClearRetryNotice(Console& con);
