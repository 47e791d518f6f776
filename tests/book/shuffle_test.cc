// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle keeps a puzzle equivalent: same characters, same units.
#include "book/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "book/generator.h"
#include "recording_host.h"

namespace zentha {
namespace {

// Where each cell went: the shuffle moves cells by their place alone, so two probes shuffled
// with the same seed reveal the permutation.
std::vector<int> CellPermutation(int grid_size, std::uint64_t seed) {
  // grid_size is the side of a block, so 3 gives 81 cells and 4 gives 256.
  const int cells = grid_size * grid_size * grid_size * grid_size;
  std::string high(static_cast<size_t>(cells), ' '), low(static_cast<size_t>(cells), ' ');
  // One character can't number 256 cells plainly, so each cell's index is split over two strings,
  // base 16: cell 37 gets 'c' (2) in high and 'f' (5) in low, and 2 * 16 + 5 is 37 again.
  for (int i = 0; i < cells; ++i) {
    high[i] = static_cast<char>('a' + i / 16);
    low[i] = static_cast<char>('a' + i % 16);
  }
  // Two sources, not one shared: the second probe has to see the same draws as the first, or the
  // halves read at one place would belong to different cells.
  RandomSource first(seed), second(seed);
  const std::string shuffled_high = ShufflePuzzle(high, grid_size, first);
  const std::string shuffled_low = ShufflePuzzle(low, grid_size, second);
  // A cell that turns up nowhere in the shuffled probes keeps -1, which the caller's permutation
  // check catches.
  std::vector<int> to(static_cast<size_t>(cells), -1);
  for (int j = 0; j < cells; ++j) {
    const int from = (shuffled_high[j] - 'a') * 16 + (shuffled_low[j] - 'a');
    to[from] = j;
  }
  return to;
}

TEST(ShuffleTest, KeepsCharactersSolvedGridsAndUnits) {
  for (int grid_size : {3, 4}) {
    const int n = grid_size * grid_size;
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
      const std::string grid(SeedSolutions(grid_size)[seed % 10]);
      std::string puzzle = grid;
      for (size_t i = 0; i < puzzle.size(); i += 3) puzzle[i] = '0';
      // The two shuffles below draw on from one source, so each result is compared with its own
      // input and not with the other.
      RandomSource random(seed);
      const std::string shuffled_grid = ShufflePuzzle(grid, grid_size, random);
      const std::string shuffled = ShufflePuzzle(puzzle, grid_size, random);
      // A shuffle that moved nothing would pass all the other checks here.
      EXPECT_NE(shuffled_grid, grid);
      EXPECT_TRUE(testing::IsValidSolvedGrid(shuffled_grid, grid_size));
      ASSERT_EQ(shuffled.size(), puzzle.size());
      std::string sorted_in = puzzle, sorted_out = shuffled;
      std::sort(sorted_in.begin(), sorted_in.end());
      std::sort(sorted_out.begin(), sorted_out.end());
      EXPECT_EQ(sorted_out, sorted_in) << "digits are never relabelled";

      const std::vector<int> to = CellPermutation(grid_size, seed);
      std::vector<int> sorted_to = to;
      std::sort(sorted_to.begin(), sorted_to.end());
      // Sorted, the targets must read 0, 1, 2 and so on; a cell lost or two cells sent to one
      // place breaks the run and ends the test before the pairs are tried.
      for (int i = 0; i < n * n; ++i) ASSERT_EQ(sorted_to[i], i) << "not a permutation";
      // Cells 10 and 20 of a 9x9 grid, at row 1 column 1 and row 2 column 2, share only the block.
      auto same_unit = [&](int a, int b) {
        const int ra = a / n, ca = a % n, rb = b / n, cb = b % n;
        return ra == rb || ca == cb ||
               (ra / grid_size == rb / grid_size && ca / grid_size == cb / grid_size);
      };
      // One direction is enough: a permutation keeps pairs distinct, so if all same-unit pairs
      // land on same-unit pairs, they use up all of those and no other pair can join a unit.
      for (int a = 0; a < n * n; ++a) {
        for (int b = a + 1; b < n * n; ++b) {
          if (same_unit(a, b)) {
            ASSERT_TRUE(same_unit(to[a], to[b])) << a << " " << b;
          }
        }
      }
    }
  }
}

// A seed gives the same shuffle on every machine and build: the book's seeded runs and
// ratings repeat.
TEST(ShuffleTest, SeededShufflesStayTheSame) {
  struct Case {
    int grid_size;
    std::uint64_t seed;
    const char* shuffled;  // of the first built-in solved grid
  };
  const Case cases[] = {
      {3, 1, "154679382983142765726385149249837651867591234531426897398714526475268913612953478"},
      {3, 2, "421567398853941672796283415915432786378156924264798153682319547539874261147625839"},
      {4, 1,
       "E159B8G23FA7D46C6A4791FD2CBGE583B28D35C76E419AGFFG3CE4A658D9172BG7EF4A93D218BC568B9A1E2GC7"
       "56F34D54638D7CB9GFA21EDC21F65BE43AG87996FB5C81AG7E4D32237GA964FD8BC1E5A8C4DGBE152369F715DE"
       "273F96C48BAG39B6CF187AE25GD44D1562EAG39C7FB87FA8G3D94B652EC1CEG27B4581FD369A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid_size) + " seed " + std::to_string(c.seed));
    // A fresh source for each case keeps its expected string independent of the cases before it.
    RandomSource random(c.seed);
    EXPECT_EQ(ShufflePuzzle(SeedSolutions(c.grid_size)[0], c.grid_size, random), c.shuffled);
  }
}

TEST(ShuffleTest, StringOfAnotherLengthComesBackUnchanged) {
  RandomSource random(1);
  EXPECT_EQ(ShufflePuzzle("12345", 3, random), "12345");
  // 81 characters fit grid size 3, but grid size 4 has 256 cells, so this length is wrong too.
  EXPECT_EQ(ShufflePuzzle(std::string(81, '1'), 4, random), std::string(81, '1'));
}

}  // namespace
}  // namespace zentha
