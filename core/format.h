// Numbers as the screens and reports write them: fixed point, right-aligned in a field
// of a given width; a value that needs more room takes it.
#pragma once

#include <string>

// x with `decimals` decimals, right-aligned in `width`. The double is rounded to the
// nearest figure, an exact half away from zero (0.125 at 2 decimals is "0.13", 2.5 at 0
// is "3", -0.125 is "-0.13"); a negative value that rounds to zero is written without
// its sign ("0.00"). A value that is not finite is written as "--" (no "nan" or "inf"
// ever reaches a screen or paper).
std::string FormatReal(double x, int width, int decimals);

// An integer in its natural width, or right-aligned in `width`.
std::string FormatInt(long n, int width = 0);

// A count as a sentence writes it, thousands set apart by commas: 339, 8,463.
std::string FormatCount(long n);
