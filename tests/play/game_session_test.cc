// SPDX-License-Identifier: GPL-3.0-or-later
// The game session without any window: what each command leaves in the grid, the notes and
// the undo history, and what it tells the player.
#include "play/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../book/recording_host.h"
#include "book/solution_counter.h"
#include "play/free_digits.h"
#include "play/hint.h"
#include "play/hint_check.h"
#include "slow_grid.h"
#include "test_folder.h"

namespace zentha::play {
namespace {

namespace fs = std::filesystem;
using zentha::testing::RecordingHost;

// One solution.
const std::string kEasy =
    "070003000090000000001002467000000024000007080004000910000400690968300000002000308";

// The digits of a note mask, in order.
std::string NoteDigits(DigitMask notes) {
  std::string digits;
  for (int d = 0; d < 16; ++d) {
    if (notes & DigitBit(d)) digits += kAllDigits[static_cast<size_t>(d)];
  }
  return digits;
}

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = zentha::testing::FreshTestFolder("session_");
    session_ = std::make_unique<GameSession>(host_, random_, BesideProgram(dir_));
  }
  void TearDown() override { fs::remove_all(dir_); }

  GameSession& s() { return *session_; }
  const Grid& grid() { return session_->grid(); }
  std::string Book() const {
    std::ostringstream bytes;
    bytes << std::ifstream(dir_ / "Sudokubook.sbk", std::ios::binary).rdbuf();
    return bytes.str();
  }

  fs::path dir_;
  RecordingHost host_;
  RandomSource random_{7};
  std::unique_ptr<GameSession> session_;
};

// A game played through the session: every command's grid, the notes of one cell and the
// undo history after it.
TEST_F(GameSessionTest, CommandsWithNotesAndUndo) {
  s().PasteText(kEasy + "\n");
  ASSERT_EQ(grid().PuzzleString(), kEasy);
  // A cell with a note to play with, and a peer in its row that may take one of its digits.
  const Geometry& g = s().board().geometry();
  const int cell = 0;
  const std::string free = FindCellFree(g, kEasy, cell);
  int peer = -1;
  char digit = '0';
  for (int column = 1; column < 9 && peer < 0; ++column) {
    const int other = g.RowCol(0, column);
    if (kEasy[static_cast<size_t>(other)] != '0') continue;
    for (char d : FindCellFree(g, kEasy, other)) {
      if (free.find(d) != std::string::npos) {
        peer = other;
        digit = d;
        break;
      }
    }
  }
  ASSERT_GE(peer, 0);
  std::string with_digit = kEasy;
  with_digit[static_cast<size_t>(peer)] = digit;
  const std::string one(1, digit);
  const std::string empty(81, '0');

  struct Step {
    const char* name;
    std::function<void()> command;
    std::string grid;   // afterwards
    std::string notes;  // of the cell, afterwards
    bool can_undo;
    bool can_redo;
    std::vector<std::string> told = {};
  };
  const std::vector<Step> steps = {
      {"a note", [&] { s().ToggleNote(cell, digit); }, kEasy, one, true, false},
      {"another key that is no digit", [&] { s().ToggleNote(cell, 'x'); }, kEasy, one, true, false},
      {"the note again takes it off", [&] { s().ToggleNote(cell, digit); }, kEasy, "", true, false},
      {"a given takes no notes", [&] { s().ToggleNote(1, '1'); }, kEasy, "", true, false},
      {"all notes", [&] { s().FillNotes(); }, kEasy, free, true, false},
      {"one undo takes all notes back", [&] { s().Undo(); }, kEasy, "", true, true},
      {"one redo brings them again", [&] { s().Redo(); }, kEasy, free, true, false},
      {"a digit in the row strikes its note", [&] { s().PlayerWrite(peer, one); }, with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true, false},
      {"undo brings the note back", [&] { s().Undo(); }, kEasy, free, true, true},
      {"redo", [&] { s().Redo(); }, with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true, false},
      {"a clashing digit is refused and the notes stay",
       [&] { s().PlayerWrite(cell, one); },
       with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true,
       false,
       {std::string("the digit ") + digit +
        " is not possible here.\r\nIt must already have been used in this row,column or 3x3 "
        "block"}},
      {"clearing the notes", [&] { s().ClearNotes(); }, with_digit, "", true, false},
      {"Clear", [&] { s().Clear(); }, empty, "", true, false},
      {"undo of Clear", [&] { s().Undo(); }, with_digit, "", true, true},
      {"undo of clearing the notes", [&] { s().Undo(); }, with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true, true},
      // A pasted grid, as a loaded one, records no givens for Reset grid to bring back.
      {"Reset grid", [&] { s().ResetGrid(); }, empty, "", true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    host_.Clear();
    step.command();
    EXPECT_EQ(grid().PuzzleString(), step.grid);
    EXPECT_EQ(NoteDigits(grid().notes(cell)), step.notes);
    EXPECT_EQ(grid().CanUndo(), step.can_undo);
    EXPECT_EQ(grid().CanRedo(), step.can_redo);
    EXPECT_EQ(host_.MessageTexts(), step.told);
  }
}

// The puzzle's own digits stay whatever the player does to them; the player's digits, and the
// digits typed into a cleared grid, stay the player's to change.
TEST_F(GameSessionTest, ThePuzzlesOwnDigitsStay) {
  const Geometry& g = s().board().geometry();
  const int given = 1;  // a 7 of the puzzle
  // An empty cell and a digit its units allow but the solution does not have there.
  std::string solution;
  ASSERT_EQ(CountSolutions(kEasy, 2, &solution), 1);
  int mine = -1;
  char wrong = '0';
  for (int n = 0; n < 81 && mine < 0; ++n) {
    if (kEasy[static_cast<size_t>(n)] != '0') continue;
    for (char d : FindCellFree(g, kEasy, n)) {
      if (d != solution[static_cast<size_t>(n)]) {
        mine = n;
        wrong = d;
        break;
      }
    }
  }
  ASSERT_GE(mine, 0);
  const char right = solution[static_cast<size_t>(mine)];
  const std::string other_than_given = "1";
  std::string with_mine = kEasy;
  with_mine[static_cast<size_t>(mine)] = wrong;
  std::string with_right = kEasy;
  with_right[static_cast<size_t>(mine)] = right;

  struct Case {
    const char* name;
    std::function<void()> command;
    std::string grid;  // afterwards
    int new_steps;     // undo steps the command left
    size_t told;       // messages and questions
  };
  const std::vector<Case> cases = {
      // On a given: nothing happens, nothing is said, there is nothing to undo.
      {"typing over a given", [&] { s().PlayerWrite(given, other_than_given); }, with_mine, 0, 0},
      {"another key on a given", [&] { s().PlayerWrite(given, "x"); }, with_mine, 0, 0},
      {"Delete on a given", [&] { s().PlayerWrite(given, ""); }, with_mine, 0, 0},
      {"the pop-up on a given",
       [&] {
         s().options().right_click_help = true;
         EXPECT_EQ(s().PopupDigits(given), "");
       },
       with_mine, 0, 0},
      // On the player's digit: Hint names it and takes it away, typing replaces it, Delete
      // empties it, the pop-up lists the cell's digits.
      {"Hint names the player's wrong digit", [&] { s().Hint(); }, kEasy, 1, 1},
      {"typing", [&] { s().PlayerWrite(mine, std::string(1, wrong)); }, with_mine, 1, 0},
      {"typing over the player's digit", [&] { s().PlayerWrite(mine, std::string(1, right)); },
       with_right, 1, 0},
      {"the pop-up on the player's digit",
       [&] { EXPECT_NE(s().PopupDigits(mine).find(right), std::string::npos); }, with_right, 0, 0},
      {"Delete on the player's digit", [&] { s().PlayerWrite(mine, ""); }, kEasy, 1, 0},
      // Hint's step goes into an empty cell; the givens stay.
      {"Hint's step", [&] { s().Hint(); }, "", 1, 1},
  };
  s().PasteText(kEasy);
  s().PlayerWrite(mine, std::string(1, wrong));
  host_.answer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.Clear();
    const size_t steps = grid().undo_steps();
    c.command();
    if (!c.grid.empty()) {
      EXPECT_EQ(grid().PuzzleString(), c.grid);
    }
    for (int n = 0; n < 81; ++n) {
      const char puzzle_digit = kEasy[static_cast<size_t>(n)];
      if (puzzle_digit != '0') {
        EXPECT_EQ(grid().entry(n), puzzle_digit) << n;
      }
    }
    EXPECT_EQ(grid().undo_steps(), steps + static_cast<size_t>(c.new_steps));
    EXPECT_EQ(host_.messages.size() + host_.questions.size(), c.told);
  }
  // Typed into a cleared grid, a puzzle stays the player's until Reset grid makes it the
  // puzzle: then its digits stay too.
  s().Clear();
  s().PlayerWrite(0, "5");
  s().PlayerWrite(0, "6");
  EXPECT_EQ(grid().entry(0), '6');
  s().Solve();
  s().ResetGrid();
  s().PlayerWrite(0, "");
  EXPECT_EQ(grid().entry(0), '6');
}

// "Puzzle solved succesfully." is said when a write finishes the grid, not on every later
// write to the solved grid.
TEST_F(GameSessionTest, FinishedMessageOnlyWhenAWriteSolvesTheGrid) {
  const auto start = std::chrono::steady_clock::time_point{};
  s().set_clock([start] { return start; });
  s().PasteText(kEasy);
  s().Solve();
  const std::string solved = grid().PuzzleString();
  ASSERT_EQ(solved.find('0'), std::string::npos);
  const std::string last(1, solved[0]);
  struct Step {
    const char* name;
    const char* text;
    std::vector<std::string> told;
  };
  const Step steps[] = {
      {"the same digit again", last.c_str(), {}},
      {"emptied", "", {}},
      {"the last digit",
       last.c_str(),
       {"Puzzle solved succesfully.\r\nTime: 0:00\r\nHints used: 0"}},
      {"and again", last.c_str(), {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    host_.Clear();
    s().PlayerWrite(0, step.text);
    EXPECT_EQ(host_.MessageTexts(), step.told);
  }
}

// The places a hint shows: its cell, the cells its step names and every cell of its unit,
// written out.
TEST(HintPlacesTest, TheCellTheStepsCellsAndTheUnit) {
  struct Case {
    const char* name;
    UnitKind unit;
    int index;
    std::vector<int> places;
  };
  const Case cases[] = {
      {"row B", UnitKind::kRow, 1, {3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 60}},
      {"column C", UnitKind::kColumn, 2, {2, 3, 11, 20, 29, 38, 47, 56, 60, 65, 74}},
      {"the middle block", UnitKind::kBlock, 4, {3, 30, 31, 32, 39, 40, 41, 48, 49, 50, 60}},
      {"no unit", UnitKind::kNone, 0, {3, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hint hint;
    hint.cell = 3;
    hint.step.cells = StepCells(60, 3);
    hint.step.unit = c.unit;
    hint.step.unit_index = static_cast<std::uint8_t>(c.index);
    EXPECT_EQ(HintPlaces(Geometry::Of(3), hint), c.places);
  }
}

// Save to book files only a grid with exactly one solution; anything else is told and the
// book stays byte for byte.
TEST_F(GameSessionTest, SaveToBookFilesOnlyPuzzles) {
  std::ofstream(dir_ / "Sudokubook.sbk") << "[3Easy]\n";
  const std::string before = Book();
  // The top right cell can take no digit, though no digit clashes with another.
  std::string unsolvable = "123456780" + std::string(72, '0');
  unsolvable[44] = '9';
  std::string three_digits(81, '0');
  three_digits[0] = '1';
  three_digits[40] = '5';
  three_digits[80] = '9';
  struct Case {
    const char* name;
    std::string grid;
    std::string told;
  };
  const std::vector<Case> refused = {
      {"no solution", unsolvable, std::string(kNoSolutionNotSaved)},
      {"three digits", three_digits, std::string(kSeveralSolutionsNotSaved)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    s().PasteText(c.grid);
    ASSERT_EQ(grid().PuzzleString(), c.grid);
    host_.Clear();
    s().SaveToBook();
    EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{c.told});
    EXPECT_EQ(Book(), before);
  }
  s().PasteText(kEasy);
  host_.Clear();
  s().SaveToBook();
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_TRUE(host_.messages.back().text.starts_with("Puzzle saved as "))
      << host_.messages.back().text;
  EXPECT_NE(Book(), before);
}

// A grid whose solutions the check cannot count within its work is refused by Save to book and
// Hint with a message, at once, and the book stays as it was.
TEST_F(GameSessionTest, AGridTooSlowToCheckIsRefused) {
  std::ofstream(dir_ / "Sudokubook.sbk") << "[4Easy]\n";
  const std::string before = Book();
  s().options().grid_size = 4;
  s().ApplyGridSize();
  s().PasteText(zentha::testing::kSlowToCount16);
  ASSERT_EQ(grid().PuzzleString(), zentha::testing::kSlowToCount16);
  host_.Clear();
  s().SaveToBook();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{std::string(kNotCheckedNotSaved)});
  host_.Clear();
  s().Hint();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{std::string(kNotCheckedMessage)});
  EXPECT_EQ(Book(), before);
}

}  // namespace
}  // namespace zentha::play

namespace zentha::play {
namespace {

// The procedure's steps replay whichever command solved last: Test level's shuffled copy too,
// and undo's earlier givens keep the procedure they had.
TEST_F(GameSessionTest, StepsOfTheProcedureShownAfterSolveTestLevelAndUndo) {
  s().PasteText(kEasy);
  const auto lines = [&] {
    std::vector<std::string> split;
    std::istringstream in(grid().ProcedureText());
    for (std::string line; std::getline(in, line);) split.push_back(line);
    return split;
  };
  // A line's step is the one whose sentence the line is.
  const auto check = [&] {
    const std::vector<std::string> text = lines();
    const SolveRecord& record = grid().ProcedureRecord();
    ASSERT_FALSE(record.steps().empty());
    const StepReplay replay(record);
    for (size_t i = 0; i < record.steps().size(); i += 7) {
      const int line = replay.SentenceLine(i);
      const std::optional<StepView> view = s().StepAtLine(line);
      ASSERT_TRUE(view && view->marked);
      EXPECT_EQ(view->step, i);
      EXPECT_EQ(text[static_cast<size_t>(line)], StepLine(record, record.steps()[i]) + "\r");
    }
  };
  s().TestLevel();
  check();
  // Test level solves shuffled copies on a board of its own: the grid's board has no steps.
  EXPECT_TRUE(s().board().record().steps().empty());
  const std::string rated = grid().ProcedureText();
  s().Solve();
  check();
  EXPECT_TRUE(grid().ProcedureText() != rated);
  s().Undo();
  check();
  EXPECT_FALSE(s().StepAtLine(1 << 20));
}

}  // namespace
}  // namespace zentha::play
