// SPDX-License-Identifier: GPL-3.0-or-later
// The givens and the single digits they leave, drawn to the end on bit boards.
#include "book/given_singles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "book/generator.h"
#include "engine/board.h"
#include "engine/solver.h"

namespace zentha {
namespace {

std::string Without(std::string_view grid, std::initializer_list<int> cells) {
  std::string puzzle(grid);
  for (int cell : cells) puzzle[static_cast<size_t>(cell)] = '0';
  return puzzle;
}

TEST(GivenSinglesTest, SolvedOpenOrContradiction) {
  const std::string_view solved9 = SeedSolutions(3)[0];
  const std::string_view solved16 = SeedSolutions(4)[0];
  struct Case {
    std::string puzzle;
    GivenSingles expected;
  };
  const Case cases[] = {
      {std::string(solved9), GivenSingles::kSolved},
      {Without(solved9, {0, 10, 40, 80}), GivenSingles::kSolved},
      {std::string(81, '0'), GivenSingles::kOpen},
      {"009000000100000040067901500700005060051000000023000000000002073302017400000390005",
       GivenSingles::kOpen},
      // Two 1s in row A.
      {"110000000" + std::string(72, '0'), GivenSingles::kContradiction},
      // A9 would need a 9, which column 9 already has.
      {"12345678." + std::string(8, '.') + "9" + std::string(63, '.'),
       GivenSingles::kContradiction},
      // B8's 9 leaves A8 and A9 both with 8, decided in the same round.
      {"1234567.." + std::string(7, '.') + "9." + std::string(63, '.'),
       GivenSingles::kContradiction},
      {std::string(solved16), GivenSingles::kSolved},
      {Without(solved16, {0, 17, 100, 255}), GivenSingles::kSolved},
      {std::string(256, '0'), GivenSingles::kOpen},
      {"12345", GivenSingles::kContradiction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle);
    EXPECT_EQ(PlaceGivenSingles(c.puzzle), c.expected);
  }
}

// Without a contradiction, the board's own placing of the givens and their single digits, in
// its cell order, decides every cell exactly when the bit boards do.
TEST(GivenSinglesTest, AgreesWithTheBoardOnThinnedGrids) {
  std::mt19937 random(20261216);
  for (int grid_size : {3, 4}) {
    Board board(grid_size);
    for (int trial = 0; trial < 200; ++trial) {
      std::string puzzle(SeedSolutions(grid_size)[static_cast<size_t>(trial % 10)]);
      const int keep_percent = 20 + trial % 60;
      for (char& ch : puzzle) {
        if (static_cast<int>(random() % 100) >= keep_percent) ch = '0';
      }
      SCOPED_TRACE(puzzle);
      const GivenSingles singles = PlaceGivenSingles(puzzle);
      ASSERT_NE(singles, GivenSingles::kContradiction);
      board.LoadPuzzle(puzzle);
      PlaceGivens(board);
      EXPECT_EQ(singles == GivenSingles::kSolved, board.IsSolved());
    }
  }
}

}  // namespace
}  // namespace zentha
