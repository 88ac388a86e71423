// The pseudo-random generator, seeded from the clock (or by a test).
#pragma once

#include <cstdint>
#include <random>

class Random {
 public:
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // An integer in 0..n-1 (0 when n <= 0).
  int Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(engine_));
  }
  // A real in [0, 1).
  double Real() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_{1};
};
