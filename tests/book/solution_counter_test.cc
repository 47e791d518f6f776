// SPDX-License-Identifier: GPL-3.0-or-later
// The one-solution check and the built-in solved grids the generator starts from.
#include "book/solution_counter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "book/generator.h"
#include "recording_host.h"
#include "slow_grid.h"

namespace zentha {
namespace {

TEST(SeedSolutionsTest, TenDistinctValidGridsPerSize) {
  EXPECT_EQ(SeedSolutions(3)[0],
            "147398256682475193539612748378249561915867324264531987796154832853726419421983675");
  for (int grid_size : {3, 4}) {
    std::set<std::string_view> distinct;
    for (std::string_view grid : SeedSolutions(grid_size)) {
      EXPECT_TRUE(testing::IsValidSolvedGrid(grid, grid_size)) << grid;
      distinct.insert(grid);
    }
    EXPECT_EQ(distinct.size(), 10u);
  }
}

// Empties the four cells of a rectangle over two blocks whose digits can be swapped: the
// classic puzzle with two solutions.
std::string WithSwappableRectangle(std::string grid, int n, int a) {
  for (int r1 = 0; r1 < n; ++r1)
    for (int r2 = r1 + 1; r2 < n; ++r2)
      for (int c1 = 0; c1 < n; ++c1)
        for (int c2 = c1 + 1; c2 < n; ++c2) {
          const bool two_blocks = (r1 / a == r2 / a) != (c1 / a == c2 / a);
          auto at = [&](int r, int c) -> char& { return grid[static_cast<size_t>(r * n + c)]; };
          if (two_blocks && at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
            at(r1, c1) = at(r1, c2) = at(r2, c1) = at(r2, c2) = '0';
            return grid;
          }
        }
  return "";
}

std::vector<std::string> FirstPuzzles(const std::string& file, size_t count) {
  std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/" + file);
  std::vector<std::string> puzzles;
  std::string line;
  while (puzzles.size() < count && std::getline(in, line)) {
    if (line.size() == 81 || line.size() == 256) puzzles.push_back(line);
  }
  return puzzles;
}

TEST(SolutionCounterTest, CountsUpToTwo) {
  const std::string grid9(SeedSolutions(3)[0]);
  const std::string grid16(SeedSolutions(4)[0]);
  std::string clash = grid9;
  clash[0] = '0';
  clash[1] = grid9[2];  // the same digit twice in row A
  clash[2] = grid9[2];
  const std::string rectangle9 = WithSwappableRectangle(grid9, 9, 3);
  const std::string rectangle16 = WithSwappableRectangle(grid16, 16, 4);
  ASSERT_FALSE(rectangle9.empty());
  ASSERT_FALSE(rectangle16.empty());
  struct Case {
    std::string puzzle;
    int solutions;
  };
  const Case cases[] = {
      {grid9, 1},
      {"0" + grid9.substr(1), 1},
      {std::string(81, '0'), 2},
      {std::string(81, '.'), 2},
      {clash, 0},
      {rectangle9, 2},
      {grid16, 1},
      {std::string(256, '0'), 2},
      {rectangle16, 2},
      {"12345", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountSolutions(c.puzzle), c.solutions) << c.puzzle;
  EXPECT_EQ(CountSolutions(std::string(81, '0'), 5), 5);
}

TEST(SolutionCounterTest, PuzzlesKnownToHaveOneSolution) {
  for (const auto& [file, count] : {std::pair<std::string, size_t>{"sudoku9-diabolical.txt", 40},
                                    {"sudoku9-expert.txt", 20},
                                    {"sudoku16-110.txt", 5}}) {
    const auto puzzles = FirstPuzzles(file, count);
    ASSERT_EQ(puzzles.size(), count) << file;
    for (const std::string& puzzle : puzzles) EXPECT_TRUE(HasOneSolution(puzzle)) << puzzle;
  }
}

// Grids that take a search branching badly, or any search, minutes: each check that counts
// solutions decides them or gives up within its budget. The 9x9 grid is decided by branching
// on the cell with the fewest digits; the 16x16 one is not decided within the budget, and says
// so. Puzzles are decided well within it.
TEST(SolutionCounterTest, SlowGridsAreDecidedOrGivenUpWithinTheBudget) {
  const std::string many9 =
      "000000000000000000000000000700200000400000000200008030000642100070000000090000000";
  EXPECT_EQ(CountSolutions(many9, 2, kCheckNodeBudget), 2);
  std::string solution;
  EXPECT_EQ(CountSolutions(many9, 2, &solution, kCheckNodeBudget), 2);
  EXPECT_EQ(CountSolutions(testing::kSlowToCount16, 2, kCheckNodeBudget), kUndecided);
  EXPECT_EQ(CountSolutions(testing::kSlowToCount16, 2, &solution, kCheckNodeBudget), kUndecided);
  for (const char* file : {"sudoku9-diabolical.txt", "sudoku16-140.txt"}) {
    for (const std::string& puzzle : FirstPuzzles(file, 10)) {
      EXPECT_EQ(CountSolutions(puzzle, 2, kCheckNodeBudget), 1) << puzzle;
    }
  }
}

// The 9x9 count on bit boards against the general search (which a wanted first solution
// takes): given puzzles, and the same with clues taken away until many solutions are left or
// with a clash put in.
TEST(SolutionCounterTest, BitBoardCountAgreesWithTheGeneralSearch) {
  for (const char* file : {"sudoku9-expert.txt", "sudoku9-easy.txt"}) {
    for (std::string puzzle : FirstPuzzles(file, 15)) {
      for (int step = 0; step < 6; ++step) {
        std::string clash = puzzle;
        const size_t first = clash.find_first_not_of('0');
        clash[(first + 1) % 81] = clash[first];  // the same digit twice in a row, mostly
        for (const std::string& p : {puzzle, clash}) {
          for (int limit : {1, 2, 3}) {
            std::string solution;
            EXPECT_EQ(CountSolutions(p, limit), CountSolutions(p, limit, &solution))
                << p << " limit " << limit;
          }
        }
        for (size_t cell = static_cast<size_t>(step) * 5, removed = 0; removed < 3; cell += 13) {
          if (puzzle[cell % 81] != '0') puzzle[cell % 81] = '0', ++removed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zentha
