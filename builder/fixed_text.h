// Reals with two decimals for the search's screen, written as FormatReal writes them
// ("%.2f", right-aligned, "--" for a value that is not finite) but without going
// through printf: the search writes twenty of them after every exchange.
#pragma once

#include <string>

// x with 2 decimals, right-aligned in `width`; the same text as FormatReal(x, width, 2).
std::string FixedTwo(double x, int width);
