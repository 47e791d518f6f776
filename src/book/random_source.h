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
  // True when a draw is above one half, compared in single precision: the draw rounded to a
  // float is above 0.5 exactly when it is above 0.5 + 2^-25 (the midpoint rounds to 0.5, the
  // even one), which the draw's 53 bits tell without a conversion.
  bool RndAboveHalf() { return (engine_() >> 11) > kAboveHalfInFloat; }
  // True when a draw is at most one half, compared in single precision.
  bool RndAtMostHalf() { return !RndAboveHalf(); }
  // A uniform integer from low to high (both included): low + Int(Rnd x (high - low + 1)).
  int UniformInt(int low, int high) {
    if (high <= low) return low;
    const int span = high - low + 1;
    int offset = static_cast<int>(Rnd() * span);
    if (offset >= span) offset = span - 1;  // guards against rounding up to span
    return low + offset;
  }

 private:
  static constexpr std::uint64_t kAboveHalfInFloat = (std::uint64_t{1} << 52) + (std::uint64_t{1} << 28);
  MersenneTwister64 engine_;
  std::uint64_t seed_ = 0;
};

}  // namespace zentha
