// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: busy window, guessing, exhaustion, and inputs that contradict themselves.
#include <gtest/gtest.h>

#include <vector>

#include "test_board.h"

namespace zentha {
namespace {

struct RecordingHost : SilentHost {
  std::vector<std::string> calls;
  void ShowBusy(BusyWindow) override { calls.push_back("show"); }
  void CloseBusy(BusyWindow) override { calls.push_back("close"); }
  void ProcessEvents() override { calls.push_back("events"); }
};

const char kExpert[] =
    ".......1...6...83..1..34276.7.2.6....45...1......4.....3..6.4..1....7..34.7...62.";

// The driver passes over a row without a look: every method but the givens must have one.
TEST(DriverTest, EveryMethodButTheGivensHasItsLook) {
  for (const SolvingMethod& method : kSolvingMethods) {
    EXPECT_EQ(method.look != nullptr, method.number != kMethodGivens) << method.name;
  }
}

TEST(DriverTest, BusyWindowOnlyWhenNotQuiet) {
  for (bool quiet : {true, false}) {
    Board board(3);
    testing::EnterPuzzle(board, kExpert);
    RecordingHost host;
    SolvePuzzle(board, SolveOptions{quiet, true}, host);
    const std::vector<std::string> expected =
        quiet ? std::vector<std::string>()
              : std::vector<std::string>{"show", "events", "close", "events"};
    EXPECT_EQ(host.calls, expected);
  }
}

TEST(DriverTest, GuessingSucceedsWhereTheMethodsStick) {
  Board without(3), with(3);
  EXPECT_FALSE(testing::Solve(without, kExpert, false));
  EXPECT_TRUE(testing::Solve(with, kExpert, true));
  // The procedure keeps everything up to the stuck point, then only the successful attempt.
  const std::string& stuck_log = without.record().solve_log();
  const std::string prefix = stuck_log.substr(0, stuck_log.rfind("\r\nminimum possible"));
  EXPECT_EQ(with.record().solve_log().substr(0, prefix.size()), prefix);
  EXPECT_NE(with.record().solve_log().find("Solving using guessing\r\nGuessing "), std::string::npos);
  EXPECT_NE(with.record().solve_log().find("\r\nminimum possible solution is 1\r\nLast status"),
            std::string::npos);
  EXPECT_EQ(with.record().solve_log().find("number of possible"), std::string::npos);
}

TEST(DriverTest, ExhaustedGuessingSetsTheProcedureBackAndWritesNoSummary) {
  // Two 1s in row A: the given is placed although the first 1 struck it, and no attempt can
  // solve the grid.
  const std::string puzzle = "11" + std::string(79, '0');
  Board without(3), with(3);
  EXPECT_FALSE(testing::Solve(without, puzzle, false));
  EXPECT_FALSE(testing::Solve(with, puzzle, true));
  const std::string& stuck_log = without.record().solve_log();
  EXPECT_EQ(with.record().solve_log(), stuck_log.substr(0, stuck_log.rfind("\r\nminimum possible")));
  EXPECT_EQ(with.record().difficulty_score(), without.record().difficulty_score());
  EXPECT_EQ(with.record().last_logged_method(), kMethodNone);
  // The last attempt was in the grid's last cell, so the board stays as that attempt left it.
  EXPECT_GT(without.CandidateCount(80), 1);
  EXPECT_EQ(with.CandidateCount(80), 1);
}

TEST(DriverTest, ContradictoryGivensAlwaysFinish) {
  struct Case {
    std::string puzzle;
    bool guessing;
    bool solved = false;
  };
  const std::string full_but_one_wrong =
      "123456789456789123789123456234567891567891234891234567345678912678912345912345677";
  const std::vector<Case> cases = {
      {"111111111" + std::string(72, '0'), true},
      {std::string(81, '0'), true},
      // The wrong last given is not placed, its cell being decided by the others already; the
      // grid is valid but does not keep that given, so the puzzle is not solved.
      {full_but_one_wrong, true},
      {full_but_one_wrong, false},
      // Found by fuzzing: two 5s and two 8s in the bottom rows, overruled the same way.
      {"147398256682475193539612748378249561915867324264531987796154832855930400804095800", false},
      {"12345678000000000"
       "9" +
           std::string(63, '0'),
       true},
      {std::string(256, '0'), false},
      {"1" + std::string(15, '0') + "1" + std::string(239, '0'), false},
  };
  for (const Case& c : cases) {
    Board board(c.puzzle.size() == 256 ? 4 : 3);
    const bool solved = testing::Solve(board, c.puzzle, c.guessing);
    EXPECT_EQ(solved, c.solved) << c.puzzle;
  }
}

}  // namespace
}  // namespace zentha
