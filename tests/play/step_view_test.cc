// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a solve replayed on the grid: the board before each step and what it places,
// strikes and rests on.
#include "play/step_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/board.h"
#include "engine/solver.h"

namespace zentha::play {
namespace {

// Takes the puzzle by value, so turning '.' into '0' leaves the caller's string alone and lets
// both spellings of an empty cell be loaded. The tests ignore the returned bool: what they read
// afterwards is the record the solve leaves in the board.
bool Solve(Board& board, std::string puzzle, bool guessing) {
  std::replace(puzzle.begin(), puzzle.end(), '.', '0');
  board.LoadPuzzle(puzzle);
  SilentHost host;
  return SolvePuzzle(board, SolveOptions{true, guessing}, host);
}

// Splits at CR LF only. What follows the last line break is pushed too, even when empty:
// "a\r\nb\r\n" gives "a", "b" and "". The index into the result is the line number that
// SentenceLine and ShowLine work with, so dropping empty lines here would shift every later line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Every status grid the procedure writes is the replayed board of its moment, every line a step
// writes for itself is its sentence, and the scores add up to the solve's.
void CheckReplay(const std::string& puzzle, bool guessing) {
  // Whole files of puzzles run through this function, and the trace makes a failure name the
  // puzzle it came from.
  SCOPED_TRACE(puzzle);
  // A text of 256 characters is a 16 x 16 puzzle with blocks of side 4; any other length is taken
  // as 9 x 9 with side 3.
  Board board(puzzle.size() == 256 ? 4 : 3);
  Solve(board, puzzle, guessing);
  const SolveRecord& record = board.record();
  const StepReplay replay(record);
  const std::vector<std::string> lines = Lines(record.solve_log());
  const auto steps = record.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    // A negative line number becomes a huge value in the cast, so the range check below catches it
    // as well as a number past the end.
    const auto line = static_cast<size_t>(replay.SentenceLine(i));
    // A failing ASSERT leaves only CheckReplay, so the calling test still goes on to its next
    // puzzle.
    ASSERT_LT(line, lines.size());
    ASSERT_EQ(lines[line], StepLine(record, steps[i])) << "step " << i;
    const std::span<const DigitMask> grid = record.status_grid(steps[i]);
    // Steps without a status grid have only their sentence checked. The last step goes on
    // regardless, because its view is needed for the final score.
    if (grid.empty() && i + 1 != steps.size()) continue;
    const std::optional<StepView> view = replay.Show(i);
    ASSERT_TRUE(view);
    if (!grid.empty()) {
      ASSERT_TRUE(std::equal(grid.begin(), grid.end(), view->candidates.begin()))
          << "status grid before step " << i;
    }
    if (i + 1 == steps.size()) {
      EXPECT_EQ(view->score, record.difficulty_score());
    }
  }
  // Step indices run from 0 to size - 1, and one past the end must give no view.
  EXPECT_FALSE(replay.Show(steps.size()));
}

// The first step of a kind in a solve, as the grid shows it: the sentence, then the cells it
// names and the cells that prove it with their candidates before the step, the candidates it
// strikes, the candidates that prove it, the units lit and the digit placed.
std::string FirstStepOfKind(const std::string& puzzle, bool guessing, StepKind kind) {
  Board board(puzzle.size() == 256 ? 4 : 3);
  Solve(board, puzzle, guessing);
  const SolveRecord& record = board.record();
  const Geometry& g = record.geometry();
  const auto steps = record.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind != kind) continue;
    // The StepReplay is a temporary that ends with this statement; the loops below work on the
    // StepView copied out of it.
    const StepView view = *StepReplay(record).Show(i);
    std::ostringstream out;
    out << StepLine(record, steps[i]) << " | named";
    // Named cells, like the reasons below, keep the order the view lists them in. The struck and
    // proving candidates are gathered by cell index instead, so the expected strings have them in
    // board order.
    for (int c : view.named)
      out << ' ' << g.CellRef(c) << '=' << board.MaskString(view.candidates[c]);
    out << " | reasons";
    for (int c : view.reasons)
      out << ' ' << g.CellRef(c) << '=' << board.MaskString(view.candidates[c]);
    out << " | struck";
    for (int c = 0; c < g.cell_count(); ++c) {
      if (view.struck[c] != 0)
        out << ' ' << g.CellRef(c) << ':' << board.MaskString(view.struck[c]);
    }
    out << " | proving";
    for (int c = 0; c < g.cell_count(); ++c) {
      if (view.proving[c] != 0)
        out << ' ' << g.CellRef(c) << ':' << board.MaskString(view.proving[c]);
    }
    out << " | units";
    for (const StepUnit& unit : view.units) {
      // A unit is written by its first cell, whatever its kind: the block holding A8 appears as
      // "block A7" and the column through A8 as "column A8".
      const int first = g.UnitCells(unit.kind, unit.index)[0];
      out << (unit.kind == UnitKind::kRow      ? " row "
              : unit.kind == UnitKind::kColumn ? " column "
                                               : " block ")
          << g.CellRef(first);
    }
    out << " | placed";
    // A negative cell means that the step places nothing, and the text then ends at "placed".
    if (view.placed_cell >= 0)
      out << ' ' << g.CellRef(view.placed_cell) << '=' << kAllDigits[view.placed_digit];
    // The lit places agree with the lists.
    for (int c : view.named) EXPECT_EQ(view.places[c], StepPlace::kNamed);
    // A reason only has to be lit in some way, while a named cell must be lit as exactly that.
    for (int c : view.reasons) EXPECT_NE(view.places[c], StepPlace::kNone);
    return out.str();
  }
  // This matches no expected text, so a puzzle that stops producing a kind of step fails the
  // comparison.
  return "no such step";
}

// A puzzle with a pointing step and a hidden subset; one with naked pairs, attempts and a guess;
// a solved grid without the four corners of a rectangle, which leave a square; a 16 x 16 one.
constexpr const char* kPointingPuzzle =
    ".......1...6...83..1..34276.7.2.6....45...1......4.....3..6.4..1....7..34.7...62.";
constexpr const char* kPairPuzzle =
    "000000000530209076000706000700000004040502080150030069460895032800020005000000000";
// The zeros stand in D1, D6, F1 and F6. Rows D and F both lack just 6 and 8, so all four cells
// hold the candidates 68.
constexpr const char* kSquarePuzzle =
    "384672915726915834519834276071250349245793168093140752932561487168427593457389621";
// The adjacent literals join into one string, which must keep exactly 256 characters for
// FirstStepOfKind to choose the 16 x 16 board.
constexpr const char* kSixteen =
    "07400E000200100000A0700000000EG0E00B50D0C9002008300186A0E0G09C400D00A720000GC090F40000"
    "0E0000001000BED800009000207A20009C8310000000E01A08GFC07060006000C008000D0BG90F00E00702"
    "003100082400050000C90000E00D0076A000208A6070105000FC0E5D32000GF009769070C0000080005E";

struct KindCase {
  const char* puzzle;
  StepKind kind;
  const char* expected;
};

// The expected texts show candidates as they were before the step. In the kPeerLeftOne case C3 is
// still 89: 8 is struck because A2 holds it, and the 9 left over is placed. In the kSquare case
// all four corners prove the step, yet only D1 loses its 8 and receives 6.
TEST(StepReplay, EveryKindOfStepOnTheGrid) {
  const KindCase cases[] = {
      {kPointingPuzzle, StepKind::kPlaced,
       "Set cell [A8] to 1: Removing 1 from related row, column & block (80 to go) | named A8=1 "
       "| reasons | struck A1:1 A2:1 A3:1 A4:1 A5:1 A6:1 A7:1 A9:1 B7:1 B8:1 B9:1 C7:1 C8:1 C9:1 "
       "D8:1 E8:1 F8:1 G8:1 H8:1 I8:1 | proving | units block A7 row A1 column A8 | placed A8=1"},
      {kPointingPuzzle, StepKind::kPeerLeftOne,
       "Removing 8 from [C3] leaves only 9 | named C3=89 | reasons A2=8 | struck C3:8 | proving "
       "A2:8 | units block A1 | placed C3=9"},
      {kPointingPuzzle, StepKind::kHiddenSingle,
       "Number 4 appearce only once at [A3] in block [A1] | named A3=23489 | reasons C6=4 E2=4 "
       "I1=4 | struck A3:2389 | proving A3:4 C6:4 E2:4 I1:4 | units block A1 | placed A3=4"},
      {kPointingPuzzle, StepKind::kClaimed,
       "Number 5 could only exist in block [G7] in row H | named H7=59 H8=589 | reasons | struck "
       "G8:5 | proving H7:5 H8:5 | units row H1 block G7 | placed"},
      {kPointingPuzzle, StepKind::kPointed,
       "in block [A7] number 5 could only be in row A | named A7=59 A9=59 | reasons | struck A2:5 "
       "A6:5 | proving A7:5 A9:5 | units row A1 block A7 | placed"},
      {kPointingPuzzle, StepKind::kPointStrike,
       "removing 5 from [A2] leaves 289 | named A2=2589 | reasons A7=59 A9=59 | struck A2:5 | "
       "proving A7:5 A9:5 | units row A1 block A7 | placed"},
      {kPointingPuzzle, StepKind::kHiddenSubset,
       "The values 2 and 6 are set to field [E1] and [F1] | named E1=2689 F1=2689 | reasons | "
       "struck E1:89 F1:89 | proving E1:26 F1:26 | units column A1 | placed"},
      {kPairPuzzle, StepKind::kNakedPair,
       "found 28 in cell [D2] and [F3] in Block D1 | named D2=28 F3=28 | reasons | struck D3:28 | "
       "proving D2:28 F3:28 | units block D1 | placed"},
      {kPairPuzzle, StepKind::kPairStrike,
       "removing 2 from [D3] leaves 368 | named D3=2368 | reasons D2=28 F3=28 | struck D3:2 | "
       "proving D2:28 F3:28 | units block D1 | placed"},
      {kPairPuzzle, StepKind::kAttempt,
       "Putting 1 or 2 or 9 in [I2] gives 4 in [B7] | named B7=148 | reasons I2=129 | struck "
       "B7:18 | proving B7:4 I2:129 | units | placed B7=4"},
      {kPairPuzzle, StepKind::kGuess,
       "Guessing 7 at position [A2] | named A2=12789 | reasons | struck A2:1289 | proving A2:7 | "
       "units | placed A2=7"},
      {kSquarePuzzle, StepKind::kSquare,
       "Found square from [D1] to [F6] | named D1=68 F6=68 | reasons D6=68 F1=68 | struck D1:8 | "
       "proving D1:68 D6:68 F1:68 F6:68 | units | placed D1=6"},
      {kSixteen, StepKind::kPointed,
       "in block [M9] number 3 could only be in column 12 | named N12=3BDE P12=3ABD | reasons | "
       "struck B12:3 C12:3 J12:3 L12:3 | proving N12:3 P12:3 | units column A12 block M9 | placed"},
  };
  for (const KindCase& c : cases) {
    // EXPECT rather than ASSERT lets the remaining kinds run after a mismatch, and the kind's name
    // tells which one failed.
    EXPECT_EQ(FirstStepOfKind(c.puzzle, true, c.kind), c.expected) << StepKindName(c.kind);
  }
}

TEST(StepReplay, LinesThatAreNoStepShowTheBoardOfTheirMoment) {
  Board board;
  Solve(board, kPointingPuzzle, true);
  const StepReplay replay(board.record());
  // The first lines: an empty line and the header of the givens, then the first placement.
  EXPECT_EQ(replay.SentenceLine(0), 2);
  for (int line : {0, 1}) {
    const std::optional<StepView> view = replay.ShowLine(line);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->step, 0u);
    EXPECT_FALSE(view->marked);
    EXPECT_EQ(view->placed_cell, -1);
    EXPECT_TRUE(view->named.empty());
  }
  const std::optional<StepView> first = replay.ShowLine(2);
  ASSERT_TRUE(first && first->marked);
  EXPECT_EQ(first->placed_cell, 7);
  // A method's header: the score before its first step.
  const auto steps = board.record().steps();
  // Starts at 1 because the step before is read below.
  for (size_t i = 1; i < steps.size(); ++i) {
    if (steps[i].kind != StepKind::kHiddenSingle) continue;
    // The line just above the first hidden single's sentence is its method's header. It must show
    // the score reached by step i - 1, without marks; the view of step i already includes the 30
    // points that step adds.
    const std::optional<StepView> header = replay.ShowLine(replay.SentenceLine(i) - 1);
    ASSERT_TRUE(header && !header->marked);
    EXPECT_EQ(header->score, replay.Show(i - 1)->score);
    EXPECT_EQ(replay.Show(i)->score, header->score + 30);
    // Only the first hidden single is looked at, since a later one need not have a header directly
    // above it.
    break;
  }
  // The close's lines show the end state; nothing follows the procedure's last line.
  const int lines = static_cast<int>(Lines(board.record().solve_log()).size());
  // Lines also counts the piece after the final line break, so lines - 2 is the last line that
  // still shows a board and lines - 1 shows none.
  const std::optional<StepView> last = replay.ShowLine(lines - 2);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->step, replay.step_count() - 1);
  // The board has been through the whole solve, so its present candidates are the end state the
  // last view must match.
  EXPECT_EQ(last->candidates, board.candidates());
  EXPECT_FALSE(replay.ShowLine(lines - 1));
}

TEST(StepReplay, EveryStatusGridAndSentenceOfTheReferenceSolves) {
  for (const char* name : {"sudoku9.guessing.jsonl", "sudoku9.no-guessing.jsonl",
                           "sudoku16.guessing.jsonl", "sudoku16.no-guessing.jsonl"}) {
    std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/reference/" + name);
    ASSERT_TRUE(in) << name;
    // Every file name contains "guessing", so only the longer "no-guessing" tells the two sorts
    // apart.
    const bool guessing = std::string_view(name).find("no-guessing") == std::string_view::npos;
    for (std::string text; std::getline(in, text);) {
      // Each line of the file is a JSON document of its own, parsed separately; only its puzzle is
      // used, and the replay is checked against a fresh solve.
      CheckReplay(nlohmann::json::parse(text)["puzzle"], guessing);
    }
  }
}

TEST(StepReplay, EveryStatusGridOfHardPuzzles) {
  for (const char* name : {"sudoku9-diabolical.txt", "sudoku16-110.txt"}) {
    std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/" + name);
    ASSERT_TRUE(in) << name;
    for (std::string text; std::getline(in, text);) {
      // Blank lines are skipped, since an empty text would otherwise be taken for a 9 x 9 puzzle.
      if (!text.empty()) CheckReplay(text, true);
    }
  }
}

}  // namespace
}  // namespace zentha::play
