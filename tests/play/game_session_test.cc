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
#include "play/free_digits.h"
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
      {"another key that is no digit", [&] { s().ToggleNote(cell, 'x'); }, kEasy, one, true,
       false},
      {"the note again takes it off", [&] { s().ToggleNote(cell, digit); }, kEasy, "", true,
       false},
      {"a given takes no notes", [&] { s().ToggleNote(1, '1'); }, kEasy, "", true, false},
      {"all notes", [&] { s().FillNotes(); }, kEasy, free, true, false},
      {"a digit in the row strikes its note", [&] { s().PlayerWrite(peer, one); }, with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true, false},
      {"undo brings the note back", [&] { s().Undo(); }, kEasy, free, true, true},
      {"redo", [&] { s().Redo(); }, with_digit, [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(), true, false},
      {"a clashing digit is refused and the notes stay",
       [&] { s().PlayerWrite(cell, one); }, with_digit,
       [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(),
       true, false,
       {std::string("the digit ") + digit +
        " is not possible here.\r\nIt must already have been used in this row,column or 3x3 "
        "block"}},
      {"clearing the notes", [&] { s().ClearNotes(); }, with_digit, "", true, false},
      {"Clear", [&] { s().Clear(); }, empty, "", true, false},
      {"undo of Clear", [&] { s().Undo(); }, with_digit, "", true, true},
      {"undo of clearing the notes", [&] { s().Undo(); }, with_digit, [&] {
         std::string left = free;
         left.erase(left.find(digit), 1);
         return left;
       }(), true, true},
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
  EXPECT_TRUE(host_.messages.back().text.starts_with("Puzzle saved as ")) << host_.messages.back().text;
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
