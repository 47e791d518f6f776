// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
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
  double Rnd() { return RndOf(engine_()); }
  // True when a draw is above one half, compared in single precision.
  bool RndAboveHalf() { return AboveHalf(engine_()); }
  // True when a draw is at most one half, compared in single precision.
  bool RndAtMostHalf() { return !RndAboveHalf(); }
  // A uniform integer from low to high (both included): low + Int(Rnd x (high - low + 1)).
  int UniformInt(int low, int high) {
    if (high <= low) return low;
    return UniformOf(engine_(), low, high);
  }

  // The same draws from a word of the random stream, for Words below.
  static double RndOf(std::uint64_t word) { return static_cast<double>(word >> 11) * 0x1.0p-53; }
  // The draw rounded to a float is above 0.5 exactly when it is above 0.5 + 2^-25 (the
  // midpoint rounds to 0.5, the even one), which the draw's 53 bits tell without a conversion.
  static bool AboveHalf(std::uint64_t word) { return (word >> 11) > kAboveHalfInFloat; }
  // For low below high.
  static int UniformOf(std::uint64_t word, int low, int high) {
    const int span = high - low + 1;
    int offset = static_cast<int>(RndOf(word) * span);
    if (offset >= span) offset = span - 1;  // guards against rounding up to span
    return low + offset;
  }

  // The stream's words one after the other, for a caller that draws many in a row: the
  // same words, in the same order, as one draw at a time, without a call for each. The
  // words not read go back to the source when this ends.
  class Words {
   public:
    explicit Words(RandomSource& source) : engine_(source.engine_) { Fill(); }
    ~Words() { engine_.GiveBack(static_cast<std::size_t>(end_ - next_)); }
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    std::uint64_t Next() {
      if (next_ == end_) Fill();
      return *next_++;
    }

   private:
    void Fill() {
      std::size_t count = 0;
      next_ = engine_.TakeAll(&count);
      end_ = next_ + count;
    }
    MersenneTwister64& engine_;
    const std::uint64_t* next_ = nullptr;
    const std::uint64_t* end_ = nullptr;
  };

 private:
  static constexpr std::uint64_t kAboveHalfInFloat = (std::uint64_t{1} << 52) + (std::uint64_t{1} << 28);
  MersenneTwister64 engine_;
  std::uint64_t seed_ = 0;
};

}  // namespace zentha
