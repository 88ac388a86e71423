// Signing in: the person's name, from the command line or typed, cleaned into the short
// PersonName that names the person's files, and the person's goals loaded.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "core/store.h"

// Deletes every blank and every ".", keeps the first 8 characters.
std::string CleanPersonName(std::string_view typed);

// A cleaned name can name the person's files: not empty and a valid DOS file name.
bool IsUsablePersonName(std::string_view cleaned);

// Takes the name from the command line (when useCommandLine and there is one) or the
// prompt, sets PersonName and loads the goals from the goals file, running the
// questionnaire first when the person has none, and the person's choice of reference
// intakes; for the 1989 allowances the sodium goal is always 3000. A name that is a
// folder's or another file's here is said so and asked again. Ends with the cursor
// hidden and InputLine holding the cleaned name. False when the person leaves the name
// prompt with Esc: PersonName, the choice and the goals are then as they were.
bool SignIn(Store& store, Console& con, bool useCommandLine);
