// SPDX-License-Identifier: GPL-3.0-or-later
// The run's random numbers: the same stream as the standard library's 64-bit Mersenne Twister,
// across several renewals of its state, so that a seed gives the puzzles it always gave.
#include "book/mersenne_twister.h"

#include <gtest/gtest.h>

#include <random>

#include "book/random_source.h"

namespace zentha {
namespace {

TEST(MersenneTwisterTest, DrawsWhatTheStandardEngineDraws) {
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489},
                             std::uint64_t{20261216}, ~std::uint64_t{0}}) {
    SCOPED_TRACE(seed);
    MersenneTwister64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int draw = 0; draw < 2000; ++draw) ASSERT_EQ(ours(), standard()) << "draw " << draw;
    // Seeding again starts the stream over.
    ours.seed(seed);
    standard.seed(seed);
    ASSERT_EQ(ours(), standard());
  }
}

TEST(MersenneTwisterTest, RandomSourceDrawsFromTheSameStream) {
  RandomSource source(11);
  std::mt19937_64 standard(11);
  for (int draw = 0; draw < 1000; ++draw) {
    ASSERT_EQ(source.Rnd(), static_cast<double>(standard() >> 11) * 0x1.0p-53);
  }
}

// Words read in a run, one draw at a time in between: every word of the stream once, in
// order, across renewals of the state (312 words each), and the words a run leaves unread
// are the next draws.
TEST(MersenneTwisterTest, WordsInARunKeepTheStream) {
  RandomSource source(7);
  std::mt19937_64 standard(7);
  for (int run = 0; run < 40; ++run) {
    {
      RandomSource::Words words(source);
      for (int i = 0; i < run * 37 % 500; ++i) ASSERT_EQ(words.Next(), standard()) << run;
    }
    for (int i = 0; i < run % 3; ++i) {
      ASSERT_EQ(source.Rnd(), RandomSource::RndOf(standard())) << run;
    }
  }
}

}  // namespace
}  // namespace zentha
