// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "book/mersenne_twister.h"

namespace zentha {

// The run's one source of random numbers. The program seeds it once from the clock at
// start-up; tests and `zsudoku --seed` give a seed so that a run can be repeated.
class RandomSource {
 public:
  // Seeded from the clock.
  RandomSource();
  explicit RandomSource(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  void SeedFromClock();
  std::uint64_t seed() const { return seed_; }

  // One draw, uniform in [0, 1): the top 53 bits make a double with every value equally
  // likely. Inline, as the shuffles of a rating draw hundreds at a time.
  double Rnd() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // True when a draw is above one half, compared in single precision.
  bool RndAboveHalf() { return static_cast<float>(Rnd()) > 0.5f; }
  // True when a draw is at most one half, compared in single precision.
  bool RndAtMostHalf() { return static_cast<float>(Rnd()) <= 0.5f; }
  // A uniform integer from low to high (both included): low + Int(Rnd x (high - low + 1)).
  int UniformInt(int low, int high) {
    if (high <= low) return low;
    const int span = high - low + 1;
    int offset = static_cast<int>(Rnd() * span);
    if (offset >= span) offset = span - 1;  // guards against rounding up to span
    return low + offset;
  }

 private:
  MersenneTwister64 engine_;
  std::uint64_t seed_ = 0;
};

}  // namespace zentha
