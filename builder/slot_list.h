// Lists of the slots of a block whose entries pass a test, made four slots at a time,
// so that the loops after them visit only those. In the front nearly every slot
// passes, behind it nearly none, so a group without one is passed over at once.
#pragma once

// out[0..count - 1] := the slots 1..last, ascending, whose entry is not 0 (not a number
// included); returns count. `entries` is readable to the end of the group of four
// that holds `last`, and out holds last + 3 slots.
int ListNonZero(const double* entries, int last, int* out);

// The same for the entries above 0.
int ListPositive(const double* entries, int last, int* out);
