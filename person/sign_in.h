// Signing in: the person's name, from the command line or typed, cleaned into the short
// PersonName that names the person's files.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "core/store.h"

// Deletes every blank and every ".", keeps the first 8 characters.
std::string CleanPersonName(std::string_view typed);

// A cleaned name can name the person's files: not empty and a valid DOS file name.
bool IsUsablePersonName(std::string_view cleaned);

void SignIn(Store& store, Console& con, bool useCommandLine);
