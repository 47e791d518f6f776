// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/mersenne_twister.h"

#include <cstring>

namespace zentha {
namespace {

constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ULL;  // the upper 33 bits
constexpr std::uint64_t kLower = 0x000000007FFFFFFFULL;  // the lower 31 bits
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;

// The new word at k, from the word `far` places on and the two words at k and k + 1.
std::uint64_t Twist(std::uint64_t far, std::uint64_t here, std::uint64_t next) {
  const std::uint64_t y = (here & kUpper) | (next & kLower);
  return far ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

}  // namespace

void MersenneTwister64::seed(result_type value) {
  state_[0] = value;
  for (std::size_t i = 1; i < kWords; ++i) {
    const std::uint64_t previous = state_[i - 1];
    state_[i] = 6364136223846793005ULL * (previous ^ (previous >> 62)) + i;
  }
  index_ = kWords;
}

namespace {

// Four words at once, as the processor allows: two 128-bit halves on baseline x86-64, one
// 256-bit register where AVX2 is there (chosen when the program starts).
using Four = std::uint64_t __attribute__((vector_size(32)));

// Renews the words of the state in place and writes their tempered values to out.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#else
__attribute__((noinline))
#endif
void RenewWords(std::uint64_t* x, std::uint64_t* out, std::size_t words, std::size_t shift) {
  // Word k takes the word `shift` places on: in the first part, words not renewed yet; in the
  // second, words of the first part already renewed. Neighbouring words never depend on each
  // other's new values, so four are renewed together.
  auto renew_range = [x](std::size_t begin, std::size_t end, std::ptrdiff_t far) {
    std::size_t k = begin;
    for (; k + 4 <= end; k += 4) {
      Four here, next, words;
      std::memcpy(&here, x + k, sizeof here);
      std::memcpy(&next, x + k + 1, sizeof next);
      std::memcpy(&words, x + k + far, sizeof words);
      const Four y = (here & kUpper) | (next & kLower);
      const Four odd = Four{} - (y & 1);
      const Four renewed = words ^ (y >> 1) ^ (odd & kMatrix);
      std::memcpy(x + k, &renewed, sizeof renewed);
    }
    for (; k < end; ++k) x[k] = Twist(x[k + far], x[k], x[k + 1]);
  };
  renew_range(0, words - shift, static_cast<std::ptrdiff_t>(shift));
  renew_range(words - shift, words - 1, -static_cast<std::ptrdiff_t>(words - shift));
  x[words - 1] = Twist(x[shift - 1], x[words - 1], x[0]);

  std::size_t k = 0;
  for (; k + 4 <= words; k += 4) {
    Four z;
    std::memcpy(&z, x + k, sizeof z);
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    std::memcpy(out + k, &z, sizeof z);
  }
  for (; k < words; ++k) {
    std::uint64_t z = x[k];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    out[k] = z;
  }
}

}  // namespace

void MersenneTwister64::Renew() {
  RenewWords(state_.data(), tempered_.data(), kWords, kShift);
  index_ = 0;
}

}  // namespace zentha
