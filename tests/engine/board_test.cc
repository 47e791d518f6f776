// SPDX-License-Identifier: GPL-3.0-or-later
// Grid geometry, givens, placement and the solved check.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "test_board.h"

namespace zentha {
namespace {

using testing::CellAt;

TEST(GeometryTest, UnitTableAndDigits) {
  const Geometry nine(0);  // 0 is read as 3
  EXPECT_EQ(nine.grid_side(), 9);
  EXPECT_EQ(nine.cell_count(), 81);
  EXPECT_EQ(nine.digit_set(), "123456789");
  std::vector<int> block4;
  for (int p = 0; p < 9; ++p) block4.push_back(nine.BlockCell(4, p));
  EXPECT_EQ(block4, (std::vector<int>{30, 31, 32, 39, 40, 41, 48, 49, 50}));
  EXPECT_EQ(nine.BlockCell(2, 0), 6);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(nine.RowCol(r, 8), 9 * r + 8);
  EXPECT_EQ(nine.CellRef(0), "A1");
  EXPECT_EQ(nine.CellRef(80), "I9");

  const Geometry sixteen(4);
  EXPECT_EQ(sixteen.digit_set(), "123456789ABCDEFG");
  EXPECT_EQ(sixteen.cell_count(), 256);
  EXPECT_EQ(sixteen.BlockCell(5, 0), 68);
  EXPECT_EQ(sixteen.BlockCell(5, 15), 119);
  EXPECT_EQ(sixteen.CellRef(255), "P16");
  for (int cell = 0; cell < 256; ++cell) {
    EXPECT_EQ(sixteen.BlockCell(sixteen.Block(cell), 0) <= cell, true);
  }
}

TEST(BoardTest, SetCellTextRecordsThePuzzleString) {
  Board board(3);
  board.ResetBoard();
  board.SetCellText(4, "7");
  EXPECT_EQ(board.GetPuzzleString(), std::string(4, '0') + "7" + std::string(76, '0'));
  board.SetCellText(4, "");
  EXPECT_EQ(board.GetPuzzleString()[4], '7');
  EXPECT_EQ(board.Given(4), '\0');
  board.ResetBoard();
  EXPECT_EQ(board.GetPuzzleString(), std::string(81, '0'));
}

TEST(PlacementTest, GivenOnEmptyBoardStrikesItsTwentyPeers) {
  Board board(3);
  board.ResetBoard();
  board.set_current_method(kMethodGivens);
  const int cell = CellAt(board, "E5");
  board.set_mask(cell, DigitBit(0));
  board.PlaceValue(cell);
  EXPECT_EQ(board.record().solve_log(),
            "\r\nSolving using method 1\r\n"
            "Set cell [E5] to 1: Removing 1 from related row, column & block (80 to go)\r\n");
  int peers_with_eight = 0;
  for (int other = 0; other < 81; ++other) {
    if (board.CandidateCount(other) == 8) ++peers_with_eight;
  }
  EXPECT_EQ(peers_with_eight, 20);
  EXPECT_EQ(board.record().method_trace(), "1");
}

TEST(PlacementTest, CellsLeftWithOneDigitArePlacedLastStruckFirst) {
  // Placing 1 in A1 leaves B2 (its block) and A5 (its row) with one digit: both strike
  // entries come first, then A5 is placed with its chain, and only then B2.
  Board board(3);
  board.ResetBoard();
  board.set_current_method(kMethodGivens);
  testing::SetCandidates(board, {{"A1", "1"}, {"B2", "12"}, {"A5", "13"}, {"B3", "23"}});
  board.PlaceValue(CellAt(board, "A1"));
  EXPECT_EQ(board.record().solve_log(),
            "\r\nSolving using method 1\r\n"
            "Set cell [A1] to 1: Removing 1 from related row, column & block (80 to go)\r\n"
            "Removing 1 from [B2] leaves only 2\r\n"
            "Removing 1 from [A5] leaves only 3\r\n"
            "Set cell [A5] to 3: Removing 3 from related row, column & block (79 to go)\r\n"
            "Set cell [B2] to 2: Removing 2 from related row, column & block (78 to go)\r\n"
            "Removing 2 from [B3] leaves only 3\r\n"
            "Set cell [B3] to 3: Removing 3 from related row, column & block (77 to go)\r\n");
  EXPECT_EQ(board.record().difficulty_score(), 3);
}

// A solved grid, rows shifted so that every unit holds each digit once.
std::string SolvedGrid() {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) grid += static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
  }
  return grid;
}

void Fill(Board& board, const std::string& grid) {
  board.ResetBoard();
  for (int cell = 0; cell < 81; ++cell) board.set_mask(cell, DigitBit(grid[cell] - '1'));
}

// A solved grid of block side a: the pattern grid with its digits relabelled and its rows
// moved within their bands.
std::string PatternGrid(int a, std::mt19937& random) {
  const int n = a * a;
  std::vector<int> digits(static_cast<size_t>(n));
  for (int d = 0; d < n; ++d) digits[static_cast<size_t>(d)] = d;
  std::shuffle(digits.begin(), digits.end(), random);
  std::string grid;
  for (int band = 0; band < a; ++band) {
    std::vector<int> rows(static_cast<size_t>(a));
    for (int i = 0; i < a; ++i) rows[static_cast<size_t>(i)] = band * a + i;
    std::shuffle(rows.begin(), rows.end(), random);
    for (int r : rows) {
      for (int c = 0; c < n; ++c) {
        grid += kAllDigits[digits[static_cast<size_t>((a * (r % a) + r / a + c) % n)]];
      }
    }
  }
  return grid;
}

// Without steps kept, the givens are placed on sets of cells per digit: the board ends with
// the same candidates, score, cells to go and trace as when every placement is written,
// also where digits clash or cells stay open; on grids from nearly full (where the strikes
// of earlier givens decide later givens' cells) to sparse, a digit changed in every third.
TEST(PlacementTest, QuietGivensPlaceWhatWrittenOnesDo) {
  std::mt19937 random(33);
  for (int grid_size : {3, 4}) {
    Board written(grid_size), quiet(grid_size), part(grid_size);
    quiet.record().set_record_steps(false);
    part.record().set_record_steps(false);
    const int side = grid_size * grid_size;
    for (int trial = 0; trial < 150; ++trial) {
      std::string puzzle = PatternGrid(grid_size, random);
      const int empty_percent = trial % 75;
      for (char& ch : puzzle) {
        if (static_cast<int>(random() % 100) < empty_percent) ch = '0';
      }
      if (trial % 3 == 2) puzzle[random() % puzzle.size()] = kAllDigits[random() % side];
      SCOPED_TRACE(puzzle);
      written.LoadPuzzle(puzzle);
      PlaceGivens(written);
      quiet.LoadPuzzle(puzzle);
      PlaceGivens(quiet);
      EXPECT_EQ(quiet.candidates(), written.candidates());
      EXPECT_EQ(quiet.record().difficulty_score(), written.record().difficulty_score());
      EXPECT_EQ(quiet.record().cells_to_go(), written.record().cells_to_go());
      EXPECT_EQ(quiet.record().method_trace(), written.record().method_trace());
      EXPECT_EQ(quiet.record().last_logged_method(), written.record().last_logged_method());
      // Stopped after 20 givens placed at their turn: as many placements as far as that.
      part.LoadPuzzle(puzzle);
      part.set_current_method(kMethodGivens);
      const int placed = part.PlaceGivensQuietly(20);
      // The givens placed at their turn: placements of cells that no strike decided first.
      int given_placements = 0;
      std::vector<bool> struck(puzzle.size());
      for (const SolveStep& step : written.record().steps()) {
        const auto cell = static_cast<size_t>(step.cells[0]);
        if (step.kind == StepKind::kPeerLeftOne) struck[cell] = true;
        if (step.kind == StepKind::kPlaced && !struck[cell]) ++given_placements;
      }
      EXPECT_EQ(placed, std::min(20, given_placements));
    }
  }
}

TEST(IsSolvedTest, EveryRowColumnAndBlockMustHoldEachDigitOnce) {
  Board board(3);
  Fill(board, SolvedGrid());
  EXPECT_TRUE(board.IsSolved());

  // Every row correct, but each column holds one digit nine times.
  std::string same_rows;
  for (int r = 0; r < 9; ++r) same_rows += "123456789";
  Fill(board, same_rows);
  EXPECT_FALSE(board.IsSolved());

  // Rows and columns correct (a Latin square), blocks not.
  std::string latin;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) latin += static_cast<char>('1' + (r + c) % 9);
  }
  Fill(board, latin);
  EXPECT_FALSE(board.IsSolved());

  // An undecided or an empty cell.
  Fill(board, SolvedGrid());
  board.set_mask(39, 3);
  EXPECT_FALSE(board.IsSolved());
  board.set_mask(39, 0);
  EXPECT_FALSE(board.IsSolved());

  // A valid grid that does not keep a given.
  Fill(board, SolvedGrid());
  board.SetCellText(0, std::string(1, SolvedGrid()[0]));
  EXPECT_TRUE(board.IsSolved());
  board.SetCellText(1, std::string(1, SolvedGrid()[0]));
  EXPECT_FALSE(board.IsSolved());
}

}  // namespace
}  // namespace zentha
