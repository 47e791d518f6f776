// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/random_source.h"

#include <chrono>

namespace zentha {

// Seeds from the clock and from callers both go through Seed, which restarts the engine's
// sequence.
RandomSource::RandomSource() { SeedFromClock(); }

void RandomSource::Seed(std::uint64_t seed) {
  // Kept so that seed() also reports a clock value, with which the same draws can be repeated.
  seed_ = seed;
  engine_.seed(seed);
}

void RandomSource::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace zentha
