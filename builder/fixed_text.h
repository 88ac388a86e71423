// Reals with two decimals for the search's screen, written as FormatReal writes them
// ("%.2f", right-aligned, "--" for a value that is not finite) but without going
// through printf: the search writes twenty of them after every exchange.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Room for the text of any real with two decimals (a double has at most 309 digits
// before the point).
inline constexpr std::size_t kFixedTwoRoom = 400;
using FixedTwoRoom = std::array<char, kFixedTwoRoom>;

// x with 2 decimals, right-aligned in `width`; the same text as FormatReal(x, width, 2).
std::string FixedTwo(double x, int width);
// The same text in `room`, without allocating; the view lasts as long as the room. A
// width beyond the room is taken as the room's size.
std::string_view FixedTwoInto(double x, int width, FixedTwoRoom& room);
