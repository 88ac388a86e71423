// Four reals worked on at once, for the builder's inner loops. On x86-64 those loops
// are also built for AVX2 and chosen when the processor has it; they multiply and
// subtract without fusing, so every build gives the same bits.
#pragma once

#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define MENUTROVE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MENUTROVE_VECTOR_CLONES
#endif

// Two SSE2 registers or one AVX register.
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
// What comparing two Lanes gives: all bits set in a lane where it holds.
using LaneMask = long long __attribute__((vector_size(4 * sizeof(long long))));

// Lanes are moved with memcpy: the memory need not be aligned, and no function passes a
// vector by value (its calling convention differs with and without AVX).
#define LOAD_LANES(v, from) std::memcpy(&(v), (from), sizeof(Lanes))
#define STORE_LANES(to, v) std::memcpy((to), &(v), sizeof(Lanes))
