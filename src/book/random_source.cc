#include "book/random_source.h"

#include <chrono>

namespace zentha {

RandomSource::RandomSource() { SeedFromClock(); }

void RandomSource::Seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

void RandomSource::SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double RandomSource::Rnd() {
  // The top 53 bits make a double in [0, 1) with every value equally likely.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomSource::UniformInt(int low, int high) {
  if (high <= low) return low;
  const int span = high - low + 1;
  int offset = static_cast<int>(Rnd() * span);
  if (offset >= span) offset = span - 1;  // guards against rounding up to span
  return low + offset;
}

}  // namespace zentha
