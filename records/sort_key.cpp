/*
 * Orders food names by a key of at most 25 bytes, so names that differ only in the case of their
 * first letter, or past the 25th byte, tie and neither sorts before the other.
 */
#include "records/sort_key.h"

#include <algorithm>
#include <string>

CountedString<25> SortKey(std::string_view name) {
  std::string key = CutTo(name, 25);
  if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') key[0] = key[0] - 'a' + 'A';
  return key;
}

int CompareSortKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Without the casts, bytes from 0x80 up could compare as negative and sort before the letters.
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SortsBefore(std::string_view a, std::string_view b) {
  return CompareSortKeys(SortKey(a), SortKey(b)) < 0;
}
