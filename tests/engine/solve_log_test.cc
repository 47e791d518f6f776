// Entry texts, points, headers and the status grid of the solving procedure.
#include <gtest/gtest.h>

#include "test_board.h"

namespace zentha {
namespace {

struct EntryCase {
  int method;  // the method at work when the entry is written
  int kind;
  char unit;
  int cell;
  const char* text1;
  const char* text2;
  const char* text3;
  const char* text4;
  const char* expected;  // the entry's line, without the header
  int points;
};

using testing::MaskOf;

class EntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, TextAndPoints) {
  const EntryCase& c = GetParam();
  Board board(3);
  board.ResetBoard();
  board.set_mask(40, MaskOf(board, "129"));
  board.set_mask(23, MaskOf(board, "4"));
  board.set_current_method(c.method);
  board.set_last_logged_method(c.method);  // no header
  board.LogStep(c.kind, c.unit, c.cell, c.text1, c.text2, c.text3, c.text4);
  EXPECT_EQ(board.solve_log(), std::string(c.expected) + (*c.expected ? "\r\n" : ""));
  EXPECT_EQ(board.difficulty_score(), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryTest,
    ::testing::Values(
        EntryCase{2, 2, 'C', 23, "4", "", "", "", "Number 4 appearce only once at [C5] in column 5",
                  30},
        EntryCase{2, 2, 'R', 23, "4", "", "", "", "Number 4 appearce only once at [C5] in row C",
                  30},
        EntryCase{2, 2, 'B', 23, "4", "A4", "", "",
                  "Number 4 appearce only once at [C5] in block [A4]", 30},
        EntryCase{2, 2, '\0', 23, "4", "", "", "", "", 30},
        EntryCase{3, 3, 'R', 7, "4", "B", "", "",
                  "Number 4 could only exist in block [A7] in row B", 100},
        EntryCase{3, 3, 'C', 1, "4", "1", "", "",
                  "Number 4 could only exist in block [A1] in column 1", 100},
        EntryCase{3, 3, '\0', 23, "7", "", "", "", "Removing 7 from [C5] leaves only 4", 0},
        EntryCase{4, 4, 'r', 1, "5", "A", "", "", "in block [A1] number 5 could only be in row A",
                  200},
        EntryCase{4, 4, 'C', 1, "5", "1", "", "",
                  "in block [A1] number 5 could only be in column 1", 200},
        EntryCase{4, 4, '\0', 40, "5", "", "", "", "removing 5 from [E4] leaves 129", 100},
        EntryCase{4, 4, '\0', 23, "5", "", "", "", "removing 5 from [C5] leaves only 4", 100},
        EntryCase{4, 4, 'X', 23, "5", "", "", "", "", 100},
        EntryCase{5, 5, '\0', 1, "The values 3 and 7 are set to field [B4] and [B9]", "", "", "",
                  "The values 3 and 7 are set to field [B4] and [B9]", 80},
        EntryCase{6, 6, '\0', 1, "A1", "B5", "", "", "Found square from [A1] to [B5]", 50},
        EntryCase{7, 7, 'R', 0, "38", "A2", "A7", "", "found 38 in cell [A2] and [A7] in row A",
                  50},
        EntryCase{7, 7, 'C', 0, "38", "B12", "H12", "",
                  "found 38 in cell [B12] and [H12] in column 12", 50},
        EntryCase{7, 7, 'B', 0, "38", "A2", "B3", "A1",
                  "found 38 in cell [A2] and [B3] in Block A1", 50},
        EntryCase{7, 7, '\0', 40, "3", "", "", "", "removing 3 from [E4] leaves 129", 0},
        EntryCase{8, 8, '\0', 40, "7", "B3", "129", "",
                  "Putting 1 or 2 or 9 in [B3] gives 7 in [E4]", 200},
        EntryCase{99, 99, '\0', 40, "1", "", "", "", "Guessing 1 at position [E4]", 0},
        EntryCase{1, 1, 'B', 23, "7", "", "", "", "Removing 7 from [C5] leaves only 4", 1},
        EntryCase{2, 42, 'R', 23, "7", "", "", "", "", 0}));

TEST(SolveLogTest, HeaderComesWithTheStatusGridOfThePreviousMethod) {
  Board board(3);
  board.ResetBoard();
  for (int cell = 1; cell <= 81; ++cell) board.set_mask(cell, DigitBit((cell - 1) % 9));
  board.set_current_method(2);
  board.LogStep(2, 'R', 1, "1");
  board.set_current_method(3);
  board.LogStep(3, '\0', 1, "2");
  const std::string row = "A|   1     2     3     4     5     6     7     8     9  \r\n";
  const std::string expected =
      "\r\nSolving using method 2\r\nNumber 1 appearce only once at [A1] in row A\r\n"
      "\r\n |   1     2     3     4     5     6     7     8     9  \r\n" +
      std::string(54, '-') + "\r\n" + row;
  EXPECT_EQ(board.solve_log().substr(0, expected.size()), expected);
  EXPECT_NE(board.solve_log().find("\r\nSolving using method 3\r\nRemoving 2 from [A1]"),
            std::string::npos);
}

TEST(SolveLogTest, SixteenDigitCandidatesFillTheirWholeField) {
  Board board(4);
  board.ResetBoard();
  board.set_current_method(2);
  board.set_last_logged_method(1);
  board.LogStep(2, '\0', 1);
  const std::string& log = board.solve_log();
  // Width 16, half 8: the heading puts each number at offset 8 of its field.
  const std::string heading = "\r\n |" + std::string(8, ' ') + "1" + std::string(7 + 8, ' ') + "2";
  EXPECT_EQ(log.substr(0, heading.size()), heading);
  const auto row_a = log.find("A|");
  ASSERT_NE(row_a, std::string::npos);
  std::string full_row = "A|";
  for (int k = 0; k < 16; ++k) full_row += "123456789ABCDEFG";
  EXPECT_EQ(log.substr(row_a, full_row.size() + 2), full_row + "\r\n");
}

TEST(SolveLogTest, SummaryWordsFollowSolvedAndGuessing) {
  // A full valid grid as givens: solved without any method.
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) grid += static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
  }
  Board board(3);
  ASSERT_TRUE(testing::Solve(board, grid, true));
  const std::string& log = board.solve_log();
  EXPECT_EQ(board.method_trace(), "1");
  EXPECT_EQ(log.find("Solving using method 2"), std::string::npos);
  EXPECT_NE(log.find("\r\n\r\nnumber of possible solution is 1\r\nLast status\r\n\r\n |"),
            std::string::npos);
  EXPECT_NE(log.find("(0 to go)"), std::string::npos);

  // Too few givens for the methods, no guessing: not solved.
  Board stuck(3);
  EXPECT_FALSE(testing::Solve(stuck, "1" + std::string(80, '0'), false));
  EXPECT_NE(stuck.solve_log().find("minimum possible solution is 1\r\nLast status"),
            std::string::npos);
}

}  // namespace
}  // namespace zentha

namespace zentha {
namespace {

TEST(SolveLogTest, SolutionCountDoublesPerSquareAndStopsAtTheLargestValue) {
  Board board(3);
  board.ResetBoard();
  board.StartSolve();
  board.set_current_method(kMethodSquares);
  board.LogStep(kMethodSquares, '\0', 1, "A1", "B5");
  board.LogStep(kMethodSquares, '\0', 1, "A1", "B5");
  EXPECT_EQ(board.solution_count(), 4);
  for (int i = 0; i < 40; ++i) board.LogStep(kMethodSquares, '\0', 1, "A1", "B5");
  EXPECT_EQ(board.solution_count(), 2147483647);
}

}  // namespace
}  // namespace zentha
