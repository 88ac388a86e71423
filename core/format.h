// Numbers as the screens and reports write them: fixed point, right-aligned in a field
// of a given width; a value that needs more room takes it.
#pragma once

#include <string>

// x with `decimals` decimals, right-aligned in `width`. A value that is not finite is
// written as "--" (no "nan" or "inf" ever reaches a screen or paper).
std::string FormatReal(double x, int width, int decimals);

// An integer in its natural width, or right-aligned in `width`.
std::string FormatInt(long n, int width = 0);
