// Number entry: the conversion of a typed amount ("2", ".5", "-.25", "1/3", "1e2") to a
// value. It never fails loudly: text that is not a number gives 0, and the error position
// tells the caller whether the conversion worked.
#pragma once

#include <string_view>

// One decimal number that must fill the whole piece: an optional sign, a mantissa of
// digits with an optional "." and more digits (at least one character; "." alone is 0),
// and an optional exponent, "E" or "e" and an integer with optional sign of magnitude
// below 64. errorPos is 0 on success; otherwise it is the 1-based position of the first
// character that is not part of a valid number (length + 1 when the text ends too early,
// as in "-" or "1e", or is empty) and the result is 0. A value too large for a Real48 is
// refused at the position of its last character; one too small to hold is 0.
double Val(std::string_view piece, int& errorPos);

// A typed amount: blanks removed, ".5" and "-.5" read with a leading 0, and a first "/"
// dividing the number before it by the number after it. Callers pass
// store.ValErrorPos: it is set by the last conversion made, so a failed fraction reports
// the position within its failing part. A lone carriage return gives 0 and leaves
// valErrorPos as it was; a zero divisor gives 0 with valErrorPos 0; a quotient too large
// for a Real48 gives 0 with valErrorPos at the "/".
double ParseAmount(std::string_view text, int& valErrorPos);
