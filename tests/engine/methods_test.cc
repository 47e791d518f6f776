// SPDX-License-Identifier: GPL-3.0-or-later
// The solving methods on small crafted boards: a solved grid with a few cells opened up.
#include "engine/methods.h"
#include "engine/solver.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "test_board.h"

namespace zentha {
namespace {

using testing::Candidates;
using testing::CellAt;
using testing::SetCandidates;

// Rows of a valid solved grid:
//   A 123456789  B 456789123  C 789123456  D 234567891  E 567891234
//   F 891234567  G 345678912  H 678912345  I 912345678
class MethodTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board_.ResetBoard();
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        board_.set_mask(board_.geometry().RowCol(r, c), DigitBit((r * 3 + r / 3 + c) % 9));
      }
    }
    board_.set_current_method(kMethodGivens);
    board_.record().set_last_logged_method(kMethodGivens);
  }
  bool Has(const std::string& text) const {
    return board_.record().solve_log().find(text) != std::string::npos;
  }
  Board board_{3};
};

TEST_F(MethodTest, HiddenSingleInABlockIsLoggedAndPlaced) {
  SetCandidates(board_, {{"B4", "89"}, {"B5", "789"}, {"B6", "89"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodHiddenSingles));
  EXPECT_TRUE(
      Has("Solving using method 2\r\nNumber 7 appearce only once at [B5] in block [A4]\r\n"
          "Set cell [B5] to 7: Removing 7 from related row, column & block (80 to go)\r\n"));
  EXPECT_EQ(Candidates(board_, "B5"), "7");
  EXPECT_EQ(board_.record().method_trace(), "2");
  while (ApplyMethod(board_, kMethodHiddenSingles)) {
  }
  // Nothing left to find: no entries, no points, no trace.
  const std::string log = board_.record().solve_log();
  const int score = board_.record().difficulty_score();
  EXPECT_FALSE(ApplyMethod(board_, kMethodHiddenSingles));
  EXPECT_EQ(board_.record().solve_log(), log);
  EXPECT_EQ(board_.record().difficulty_score(), score);
  EXPECT_EQ(board_.record().method_trace(), "2");
}

TEST_F(MethodTest, TwoHiddenSinglesInOneCellAreBothPlaced) {
  // 7 and 8 are each possible only in B4: both are placed there, the second overwriting.
  SetCandidates(board_, {{"B4", "78"}, {"B5", "39"}, {"B6", "39"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodHiddenSingles));
  EXPECT_TRUE(Has("Set cell [B4] to 7: Removing 7"));
  EXPECT_TRUE(Has("Set cell [B4] to 8: Removing 8 from related row, column & block (79 to go)"));
  EXPECT_EQ(Candidates(board_, "B4"), "8");
}

TEST_F(MethodTest, ClaimingStrikesTheRestOfTheBlock) {
  // In row B, 4 remains only in B7 and B9 (top-right block); A8 and C7 hold it too. Row A
  // allows 4 in two blocks, so it claims nothing.
  SetCandidates(board_, {{"A1", "14"}, {"B7", "14"}, {"B9", "34"}, {"A8", "48"}, {"C7", "46"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodClaiming));
  EXPECT_TRUE(
      Has("Solving using method 3\r\nNumber 4 could only exist in block [A7] in row B\r\n"
          "Removing 4 from [A8] leaves only 8\r\n"
          "Set cell [A8] to 8: Removing 8 from related row, column & block (80 to go)\r\n"
          "Removing 4 from [C7] leaves only 6\r\n"));
  EXPECT_EQ(board_.record().solve_log().find("in row A"), std::string::npos);
}

TEST_F(MethodTest, PointingStrikesAlongTheRowOutsideTheBlock) {
  SetCandidates(board_, {{"A1", "15"}, {"A3", "35"}, {"A7", "57"}, {"A8", "568"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodPointing));
  EXPECT_TRUE(
      Has("in block [A1] number 5 could only be in row A\r\n"
          "removing 5 from [A7] leaves only 7\r\n"
          "Set cell [A7] to 7: Removing 7 from related row, column & block (80 to go)\r\n"
          "removing 5 from [A8] leaves 68\r\n"));
  EXPECT_EQ(board_.record().difficulty_score(), 200 + 100 + 100);
}

// Hidden subsets of two, three and four digits in a row or column: each subset's digits
// stand only in its cells there, which hold other digits too.
TEST_F(MethodTest, HiddenSubsetsOfTwoThreeAndFourAreAppliedOnceInTheirUnit) {
  using Cells = std::initializer_list<std::pair<const char*, const char*>>;
  struct Case {
    const char* name;
    Cells cells;
    const char* sentence;
    std::vector<const char*> subset;  // the cells, afterwards holding only the subset's digits
    const char* digits;
  };
  const Case cases[] = {
      {"pair", {{"B4", "1347"}, {"B9", "379"}, {"B1", "14"}, {"B2", "19"}},
       "The values 3 and 7 are set to field [B4] and [B9]\r\n", {"B4", "B9"}, "37"},
      {"triple", {{"B7", "1235"}, {"B8", "123"}, {"B9", "123"}},
       "The values 1 and 2 and 3 are set to field [B7] and [B8] and [B9]\r\n",
       {"B7", "B8", "B9"}, "123"},
      // In column 2 (258369471); H1 also holds 1, so that block G1 has no hidden pair of 1
      // and 4 in G2 and I2.
      {"quad", {{"A2", "12345"}, {"D2", "1234"}, {"G2", "1234"}, {"I2", "1234"}, {"H1", "16"}},
       "The values 1 and 2 and 3 and 4 are set to field [A2] and [D2] and [G2] and [I2]\r\n",
       {"A2", "D2", "G2", "I2"}, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetCandidates(board_, c.cells);
    EXPECT_TRUE(ApplyMethod(board_, kMethodHiddenSubsets));
    EXPECT_TRUE(Has(c.sentence)) << board_.record().solve_log();
    for (const char* ref : c.subset) EXPECT_EQ(Candidates(board_, ref), c.digits) << ref;
    EXPECT_EQ(board_.record().difficulty_score(), 80);
    // Already applied: skipped from now on.
    const std::string log = board_.record().solve_log();
    EXPECT_FALSE(ApplyMethod(board_, kMethodHiddenSubsets));
    EXPECT_EQ(board_.record().solve_log(), log);
  }
}

TEST_F(MethodTest, SquareInOneBandDoublesTheSolutionCount) {
  SetCandidates(board_, {{"A1", "27"}, {"A5", "27"}, {"B1", "27"}, {"B5", "27"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodSquares));
  EXPECT_TRUE(Has("Found square from [A1] to [B5]\r\nSet cell [A1] to 2"));
  EXPECT_EQ(board_.record().solution_count(), 2);
  for (const char* ref : {"A1", "B5"}) EXPECT_EQ(Candidates(board_, ref), "2");
  for (const char* ref : {"A5", "B1"}) EXPECT_EQ(Candidates(board_, ref), "7");
}

TEST_F(MethodTest, RectangleAcrossBandsAndStacksIsNoSquare) {
  SetCandidates(board_, {{"A1", "27"}, {"A5", "27"}, {"D1", "27"}, {"D5", "27"}});
  EXPECT_FALSE(ApplyMethod(board_, kMethodSquares));
  EXPECT_EQ(board_.record().solve_log(), "");
}

TEST_F(MethodTest, NakedPairClearsItsRowTwiceForACellHoldingBoth) {
  SetCandidates(board_, {{"A3", "38"}, {"A8", "38"}, {"A4", "1358"}});
  EXPECT_TRUE(ApplyMethod(board_, kMethodNakedPairs));
  EXPECT_TRUE(
      Has("found 38 in cell [A3] and [A8] in row A\r\n"
          "removing 3 from [A4] leaves 158\r\nremoving 8 from [A4] leaves 15\r\n"));
  EXPECT_EQ(board_.record().difficulty_score(), 50);
}

// A method that looked and found nothing passes over units that have not changed since: every
// way the candidates can change must make it look again.
TEST_F(MethodTest, MethodsLookAgainWhereTheCandidatesChanged) {
  using Cells = std::initializer_list<std::pair<const char*, const char*>>;
  struct Case {
    const char* name;
    int method;
    Cells cells;
  };
  const Case cases[] = {
      {"hidden singles", kMethodHiddenSingles, {{"B4", "89"}, {"B5", "789"}, {"B6", "89"}}},
      {"claiming", kMethodClaiming,
       {{"A1", "14"}, {"B7", "14"}, {"B9", "34"}, {"A8", "48"}, {"C7", "46"}}},
      {"pointing", kMethodPointing, {{"A1", "15"}, {"A3", "35"}, {"A7", "57"}, {"A8", "568"}}},
      {"hidden subsets", kMethodHiddenSubsets,
       {{"B4", "1347"}, {"B9", "379"}, {"B1", "14"}, {"B2", "19"}}},
      {"squares", kMethodSquares, {{"A1", "27"}, {"A5", "27"}, {"B1", "27"}, {"B5", "27"}}},
      {"naked pairs", kMethodNakedPairs, {{"A3", "38"}, {"A8", "38"}, {"A4", "1358"}}},
  };
  enum class Change { kSetMask, kSetCandidates, kRestoreSnapshot };
  for (const Case& c : cases) {
    for (Change change : {Change::kSetMask, Change::kSetCandidates, Change::kRestoreSnapshot}) {
      SCOPED_TRACE(std::string(c.name) + ", change " + std::to_string(static_cast<int>(change)));
      SetUp();
      const std::vector<DigitMask> solved = board_.candidates();
      SetCandidates(board_, c.cells);
      Board::Snapshot opened;
      board_.SaveSnapshot(opened);
      const std::vector<DigitMask> opened_candidates = board_.candidates();
      board_.set_candidates(solved);
      ASSERT_FALSE(ApplyMethod(board_, c.method));
      switch (change) {
        case Change::kSetMask:
          SetCandidates(board_, c.cells);
          break;
        case Change::kSetCandidates:
          board_.set_candidates(opened_candidates);
          break;
        case Change::kRestoreSnapshot:
          board_.RestoreSnapshot(opened);
          break;
      }
      EXPECT_TRUE(ApplyMethod(board_, c.method));
    }
  }
}

TEST(AttemptsTest, NothingFoundLeavesTheBoardButMarksTheTrace) {
  for (bool last_mark_was_placement : {false, true}) {
    Board board(3);
    board.ResetBoard();
    board.set_current_method(kMethodSquares);
    board.Narrow(0, board.mask(0));  // the trace is "6", the last mark method 6's change
    if (last_mark_was_placement) {
      board.set_mask(0, DigitBit(0));
      board.PlaceValue(0);
    }
    const std::vector<DigitMask> before = board.candidates();
    const std::string log = board.record().solve_log();
    const int score = board.record().difficulty_score();
    board.set_current_method(kMethodNakedPairs);
    EXPECT_FALSE(ApplyMethod(board, kMethodAttempts));
    EXPECT_EQ(board.candidates(), before);
    EXPECT_EQ(board.record().solve_log(), log);
    EXPECT_EQ(board.record().difficulty_score(), score);
    // The attempts' placements mark the trace under method 7 only when the last mark was
    // not a placement's; afterwards the last mark is a placement's either way.
    EXPECT_EQ(board.record().method_trace(), last_mark_was_placement ? "6" : "67");
    EXPECT_EQ(board.record().last_trace_mark(), SolveRecord::TraceMark::kPlacement);
    EXPECT_EQ(board.record().last_logged_method(), kMethodNakedPairs);
  }
}

// What placement attempts find, worked out the plain way: every digit of a cell placed in
// turn on a copy and carried through the grid over each placed cell's peers in the walk's
// order, last decided first; a cell of several digits that every attempt leaves with the same
// one digit agrees. The first tried cell with an agreeing cell gives the lowest such cell.
struct AttemptFinding {
  int tried = -1;
  int cell = -1;  // none
  DigitMask value = 0;
};
AttemptFinding FindByPlainAttempts(const Board& board) {
  const Geometry& g = board.geometry();
  const std::vector<DigitMask>& start = board.candidates();
  for (int tried = 0; tried < board.cell_count(); ++tried) {
    if (!HasSeveral(start[tried])) continue;
    std::vector<DigitMask> agreed;  // the first attempt's outcome, 0 where it disagrees
    for (DigitMask rest = start[tried]; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      std::vector<DigitMask> masks = start;
      masks[tried] = static_cast<DigitMask>(rest & -rest);
      std::vector<int> pending = {tried};
      while (!pending.empty()) {
        const int cell = pending.back();
        pending.pop_back();
        const DigitMask placed = masks[cell];
        for (int i = 0; i < g.peer_count(); ++i) {
          const int other = g.Peers(cell)[i];
          if ((masks[other] & placed) == 0 || !HasSeveral(masks[other])) continue;
          masks[other] = static_cast<DigitMask>(masks[other] & ~placed);
          if (IsSingle(masks[other])) pending.push_back(other);
        }
      }
      for (int cell = 0; cell < board.cell_count(); ++cell) {
        const bool decided = cell != tried && HasSeveral(start[cell]) && IsSingle(masks[cell]);
        if (agreed.empty()) {
          masks[cell] = decided ? masks[cell] : 0;
        } else if (!decided || masks[cell] != agreed[cell]) {
          masks[cell] = 0;
        } else {
          masks[cell] = agreed[cell];
        }
      }
      agreed = masks;
    }
    for (int cell = 0; cell < board.cell_count(); ++cell) {
      if (agreed[cell] != 0) return {tried, cell, agreed[cell]};
    }
  }
  return {};
}

// Random boards of one to four digits a cell, most of them contradictory, where the order in
// which an attempt decides cells decides their digits.
TEST(AttemptsTest, FindWhatThePlainWayFinds) {
  std::mt19937 random(7);
  int found = 0;
  for (const int grid_size : {3, 4}) {
    for (int round = 0; round < 300; ++round) {
      Board board(grid_size);
      board.ResetBoard();
      const int side = board.grid_side();
      for (int cell = 0; cell < board.cell_count(); ++cell) {
        DigitMask mask = 0;
        const int digits = 1 + static_cast<int>(random() % 4);
        while (CountDigits(mask) < digits) mask |= DigitBit(static_cast<int>(random() % side));
        board.set_mask(cell, mask);
      }
      const AttemptFinding expected = FindByPlainAttempts(board);
      const std::vector<DigitMask> before = board.candidates();
      board.set_current_method(kMethodNakedPairs);
      const bool changed = ApplyMethod(board, kMethodAttempts);
      SCOPED_TRACE(::testing::Message() << "size " << grid_size << " round " << round);
      ASSERT_EQ(changed, expected.cell >= 0);
      if (!changed) {
        EXPECT_EQ(board.candidates(), before);
        continue;
      }
      ++found;
      const SolveStep& step = board.record().steps().front();
      EXPECT_EQ(step.kind, StepKind::kAttempt);
      EXPECT_EQ(step.cells[1], expected.tried);
      EXPECT_EQ(step.cells[0], expected.cell);
      EXPECT_EQ(DigitBit(step.digit), expected.value);
    }
  }
  EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace zentha
