// The order of pantry and library foods: by SortKey, the name with its first letter in
// upper case, compared byte by byte as unsigned codes.
#pragma once

#include <string_view>

#include "core/counted_string.h"

// The name with its first character turned to upper case (only "a" to "z" change).
CountedString<25> SortKey(std::string_view name);

// Below zero, zero or above zero as key a sorts before, with or after key b: bytes as
// unsigned codes from the left, a key that is a prefix of the other first.
int CompareSortKeys(std::string_view a, std::string_view b);

// True when the food named a belongs before the food named b.
bool SortsBefore(std::string_view a, std::string_view b);
