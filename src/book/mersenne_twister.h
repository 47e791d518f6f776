// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zentha {

// The 64-bit Mersenne Twister: for a seed, the same numbers as std::mt19937_64. Its state is
// renewed four words at a time (two and two on baseline x86-64, at once with AVX2), which
// makes a draw several times cheaper; the shuffles of the level rating draw hundreds of
// numbers for every rating.
class MersenneTwister64 {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type kDefaultSeed = 5489u;

  explicit MersenneTwister64(result_type value = kDefaultSeed) { seed(value); }

  void seed(result_type value);

  // The words are tempered when the state is renewed, all of them at once.
  result_type operator()() {
    if (index_ >= kWords) Renew();
    return tempered_[index_++];
  }

  // The words not drawn yet, at least one (the state is renewed when none is left), all
  // counted as drawn; GiveBack returns the last `count` of them undrawn. A caller that draws
  // many words in a row reads them from here instead of one call at a time.
  const result_type* TakeAll(std::size_t* count) {
    if (index_ >= kWords) Renew();
    *count = kWords - index_;
    const result_type* words = tempered_.data() + index_;
    index_ = kWords;
    return words;
  }
  void GiveBack(std::size_t count) { index_ -= count; }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

 private:
  static constexpr std::size_t kWords = 312;
  static constexpr std::size_t kShift = 156;

  // Computes the next 312 words of state and their tempered values.
  void Renew();

  std::array<result_type, kWords> state_{};
  std::array<result_type, kWords> tempered_{};
  std::size_t index_ = kWords;
};

}  // namespace zentha
