// SPDX-License-Identifier: GPL-3.0-or-later
// The givens and the single digits they leave, drawn to the end on bit boards.
#include "book/given_singles.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The givens placed in the board's order on bit boards score what the board's own placing
// scores, and are solved when it is, also when digits clash or cells stay open: on grids
// thinned from nearly full (where the strikes of earlier givens decide later givens' cells)
// to sparse, with a digit changed in every third.
TEST(GivenSinglesTest, PlacingInOrderScoresWhatTheBoardScores) {
  std::mt19937 random(33);
  for (int grid_size : {3, 4}) {
    Board board(grid_size);
    const int cells = grid_size == 3 ? 81 : 256;
    for (int trial = 0; trial < 150; ++trial) {
      std::string puzzle(SeedSolutions(grid_size)[static_cast<size_t>(trial % 10)]);
      const int empty_percent = trial % 75;
      for (char& ch : puzzle) {
        if (static_cast<int>(random() % 100) < empty_percent) ch = '0';
      }
      if (trial % 3 == 2) puzzle[random() % cells] = kAllDigits[random() % (grid_size * grid_size)];
      SCOPED_TRACE(puzzle);
      const GivensRun run = PlaceGivensInOrder(puzzle);
      board.LoadPuzzle(puzzle);
      PlaceGivens(board);
      EXPECT_EQ(run.solved, board.IsSolved());
      EXPECT_EQ(run.strikes, board.record().difficulty_score());
      // A solved run places every cell once: a given at its turn, or after a strike.
      if (run.solved) {
        EXPECT_EQ(run.givens_placed + run.strikes, cells);
      }
      EXPECT_EQ(PlaceGivensInOrder(puzzle, 20).givens_placed, std::min(20, run.givens_placed));
    }
  }
  EXPECT_FALSE(PlaceGivensInOrder("12345").solved);
}

}  // namespace
}  // namespace zentha
