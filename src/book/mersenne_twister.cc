// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/mersenne_twister.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

void MersenneTwister64::Renew() {
  std::uint64_t* x = state_.data();
  // Word k takes the word kShift places on: in the first half, words not renewed yet; in the
  // second half, words of the first half already renewed. Two neighbouring words never
  // depend on each other, so they are renewed together.
  auto renew_range = [x](std::size_t begin, std::size_t end, std::ptrdiff_t far) {
    std::size_t k = begin;
#if defined(__SSE2__)
    const __m128i upper = _mm_set1_epi64x(static_cast<long long>(kUpper));
    const __m128i lower = _mm_set1_epi64x(static_cast<long long>(kLower));
    const __m128i matrix = _mm_set1_epi64x(static_cast<long long>(kMatrix));
    const __m128i one = _mm_set1_epi64x(1);
    for (; k + 2 <= end; k += 2) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k + 1));
      const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k + far));
      const __m128i y = _mm_or_si128(_mm_and_si128(here, upper), _mm_and_si128(next, lower));
      const __m128i odd = _mm_sub_epi64(_mm_setzero_si128(), _mm_and_si128(y, one));
      const __m128i renewed =
          _mm_xor_si128(_mm_xor_si128(words, _mm_srli_epi64(y, 1)), _mm_and_si128(odd, matrix));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(x + k), renewed);
    }
#endif
    for (; k < end; ++k) x[k] = Twist(x[k + far], x[k], x[k + 1]);
  };
  renew_range(0, kWords - kShift, static_cast<std::ptrdiff_t>(kShift));
  renew_range(kWords - kShift, kWords - 1, -static_cast<std::ptrdiff_t>(kWords - kShift));
  x[kWords - 1] = Twist(x[kShift - 1], x[kWords - 1], x[0]);

  std::uint64_t* out = tempered_.data();
  std::size_t k = 0;
#if defined(__SSE2__)
  const __m128i mask29 = _mm_set1_epi64x(static_cast<long long>(0x5555555555555555ULL));
  const __m128i mask17 = _mm_set1_epi64x(static_cast<long long>(0x71D67FFFEDA60000ULL));
  const __m128i mask37 = _mm_set1_epi64x(static_cast<long long>(0xFFF7EEE000000000ULL));
  for (; k + 2 <= kWords; k += 2) {
    __m128i z = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k));
    z = _mm_xor_si128(z, _mm_and_si128(_mm_srli_epi64(z, 29), mask29));
    z = _mm_xor_si128(z, _mm_and_si128(_mm_slli_epi64(z, 17), mask17));
    z = _mm_xor_si128(z, _mm_and_si128(_mm_slli_epi64(z, 37), mask37));
    z = _mm_xor_si128(z, _mm_srli_epi64(z, 43));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), z);
  }
#endif
  for (; k < kWords; ++k) {
    std::uint64_t z = x[k];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    out[k] = z;
  }
  index_ = 0;
}

}  // namespace zentha
