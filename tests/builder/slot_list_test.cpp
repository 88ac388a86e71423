/*
 * Runs ListNonZero and ListPositive over one aligned array of 16 entries with different last
 * slots, and compares the slot numbers they write, up to the count they return, with the expected
 * lists.
 */
#include "builder/slot_list.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  const char* what;
  int last;
  std::vector<int> nonZero, positive;
};

// Slot 0 and the slots past `last` hold entries that must not be listed.
TEST(SlotListTest, ListsTheSlotsThatPass) {
  // Slot 5 is in neither list, as -0.0 == 0. The NaN in slot 6 counts as non-zero (NaN != 0) but
  // not as positive (NaN > 0 is false).
  alignas(64) std::array<double, 16> entries = {5,      0, -2, 0, 3,  -0.0, kNaN, 0,
                                                1e-300, 0, 0,  0, -1, 7,    9,    4};
  const Case cases[] = {
      {"all", 15, {2, 4, 6, 8, 12, 13, 14, 15}, {4, 8, 13, 14, 15}},
      {"inside a group", 13, {2, 4, 6, 8, 12, 13}, {4, 8, 13}},
      {"a group's end", 11, {2, 4, 6, 8}, {4, 8}},
      {"the first slot", 1, {}, {}},
      {"none", 0, {}, {}},
  };
  for (const Case& c : cases) {
    std::array<int, 19> out{};
    std::vector<int> got(out.begin(),
                         out.begin() + ListNonZero(entries.data(), c.last, out.data()));
    EXPECT_EQ(got, c.nonZero) << c.what;
    got.assign(out.begin(),
               out.begin() + ListPositive(entries.data(), c.last, out.data()));
    EXPECT_EQ(got, c.positive) << c.what;
  }
}

}  // namespace
