#include "builder/slot_list.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "builder/lanes.h"

namespace {

// For every set of four lanes (a bit each), where they are and how many.
using FourSlots = int __attribute__((vector_size(4 * sizeof(int))));

struct GroupOffsets {
  alignas(16) std::array<std::array<int, 4>, 16> at{};
  std::array<int, 16> count{};
};

constexpr GroupOffsets MakeGroupOffsets() {
  GroupOffsets g;
  for (int bits = 0; bits < 16; ++bits)
    for (int i = 0; i < 4; ++i)
      if (bits & (1 << i)) g.at[bits][g.count[bits]++] = i;
  return g;
}

constexpr GroupOffsets kGroupOffsets = MakeGroupOffsets();

// A bit for each of the four entries from `at` that passes: not 0, or above 0.
template <bool kPositive>
inline __attribute__((always_inline)) int PassingBits(const double* at) {
#if defined(__SSE2__)
  const __m128d zero = _mm_setzero_pd();
  const __m128d low = _mm_loadu_pd(at), high = _mm_loadu_pd(at + 2);
  if (kPositive)
    return _mm_movemask_pd(_mm_cmpgt_pd(low, zero)) |
           _mm_movemask_pd(_mm_cmpgt_pd(high, zero)) << 2;
  return _mm_movemask_pd(_mm_cmpneq_pd(low, zero)) |
         _mm_movemask_pd(_mm_cmpneq_pd(high, zero)) << 2;
#else
  int bits = 0;
  for (int i = 0; i < 4; ++i) bits |= (kPositive ? at[i] > 0 : at[i] != 0) << i;
  return bits;
#endif
}

template <bool kPositive>
inline __attribute__((always_inline)) int ListSlots(const double* entries, int last,
                                                    int* out) {
  int count = 0;
  for (int group = 0; group <= last; group += 4) {
    int bits = PassingBits<kPositive>(entries + group);
    if (group == 0) bits &= ~1;                                   // slot 0 is not a row
    if (group + 3 > last) bits &= (1 << (last - group + 1)) - 1;  // beyond the last
    if (bits == 0) continue;
    // All four written, the count moved on by those that pass.
    FourSlots at;
    std::memcpy(&at, kGroupOffsets.at[bits].data(), sizeof at);
    at += group;
    std::memcpy(out + count, &at, sizeof at);
    count += kGroupOffsets.count[bits];
  }
  return count;
}

}  // namespace

MENUTROVE_VECTOR_CLONES
int ListNonZero(const double* entries, int last, int* out) {
  return ListSlots<false>(entries, last, out);
}

MENUTROVE_VECTOR_CLONES
int ListPositive(const double* entries, int last, int* out) {
  return ListSlots<true>(entries, last, out);
}
