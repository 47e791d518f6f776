// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-puzzle fixtures: every field of the solve must match the worked-out expectations.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "test_board.h"

namespace zentha {
namespace {

// Solves each puzzle of four JSON-lines fixtures and compares the solved flag, score, trace, grid
// and procedure text with the values stored beside it. The file's guessing flag goes into each of
// its solves. A second solve on a new board, with step recording off, must reach the same score
// and trace.
struct ReferenceFile {
  const char* name;
  bool guessing;
};

class ReferenceTest : public ::testing::TestWithParam<ReferenceFile> {};

// A cell with exactly one candidate gives its digit, any other stays '0', so unfinished solves can
// be compared too.
std::string GridOf(const Board& board) {
  std::string grid(static_cast<size_t>(board.cell_count()), '0');
  for (int cell = 0; cell < board.cell_count(); ++cell) {
    if (board.CandidateCount(cell) == 1) grid[cell] = kAllDigits[LowestDigit(board.mask(cell))];
  }
  return grid;
}

TEST_P(ReferenceTest, EveryFieldMatches) {
  std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/reference/" + GetParam().name);
  ASSERT_TRUE(in) << GetParam().name;
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    const auto expected = nlohmann::json::parse(line);
    const std::string puzzle = expected["puzzle"];
    // 256 characters make a 16x16 board of 4x4 blocks; any other length is taken as 9x9.
    Board board(puzzle.size() == 256 ? 4 : 3);
    const bool solved = testing::Solve(board, puzzle, GetParam().guessing);
    SCOPED_TRACE(puzzle);
    EXPECT_EQ(solved, expected["solved"].get<bool>());
    EXPECT_EQ(board.record().difficulty_score(), expected["score"].get<int>());
    EXPECT_EQ(board.record().method_trace(), expected["trace"].get<std::string>());
    EXPECT_EQ(GridOf(board), expected["grid"].get<std::string>());
    EXPECT_EQ(board.record().solve_log(), expected["procedure"].get<std::string>());
    // Written with escaped line ends, the procedure is its own JSON string's content.
    std::string procedure_json;
    board.record().AppendProcedure(procedure_json, "\\r\\n");
    EXPECT_EQ('"' + procedure_json + '"', nlohmann::json(board.record().solve_log()).dump());

    // Without the procedure text the score and trace are the same.
    Board quiet(puzzle.size() == 256 ? 4 : 3);
    // Recording is switched off before the solve, so that no step gets into the log.
    quiet.record().set_record_steps(false);
    testing::Solve(quiet, puzzle, GetParam().guessing);
    EXPECT_EQ(quiet.record().difficulty_score(), board.record().difficulty_score());
    EXPECT_EQ(quiet.record().method_trace(), board.record().method_trace());
    EXPECT_TRUE(quiet.record().solve_log().empty());
    ++checked;
  }
  // An empty fixture would otherwise pass without testing anything.
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ReferenceTest,
                         ::testing::Values(ReferenceFile{"sudoku9.guessing.jsonl", true},
                                           ReferenceFile{"sudoku9.no-guessing.jsonl", false},
                                           ReferenceFile{"sudoku16.guessing.jsonl", true},
                                           ReferenceFile{"sudoku16.no-guessing.jsonl", false}),
                         [](const auto& info) {
                           // gtest accepts only letters, digits and underscores here:
                           // "sudoku9.no-guessing.jsonl" becomes "sudoku9_no_guessing_jsonl".
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zentha
