// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/program_files.h"
#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"
#include "play/grid.h"
#include "play/options.h"

namespace zentha::play {

// What the window's title bar and the finished message say.
inline constexpr std::string_view kProgramTitle = "Zentha Sudoku 2.0";
// The level label's caption before the level's name.
inline constexpr std::string_view kLevelCaption = "Level : ";
// Hint's question after the step's reason.
inline constexpr std::string_view kPutNumberQuestion = "%1\r\nPut number in place ?";
// Save to book files only puzzles with exactly one solution.
inline constexpr std::string_view kNoSolutionNotSaved =
    "This puzzle has no solution\r\nIt was not saved";
inline constexpr std::string_view kSeveralSolutionsNotSaved =
    "This puzzle has more than one solution\r\nIt was not saved";
inline constexpr std::string_view kNotCheckedNotSaved =
    "This puzzle could not be checked for one solution in time\r\nIt was not saved";

// One game: the board the program solves on, the grid the player fills, the options of the run
// and the book; and every command the window offers, with its rules and messages. Each command
// that changes the grid is one undo step. A view shows the grid through the observer it sets;
// questions and messages go through the host.
class GameSession {
 public:
  // The book is where `files` says.
  GameSession(Host& host, RandomSource& random, const ProgramFiles& files);

  // The view that hears of every change; nullptr for none.
  void set_observer(GameObserver* observer);
  // The words of the procedure and of Hint's reasons; English unless set.
  void set_wording(const Wording& wording) { grid_.set_wording(wording); }

  Board& board() { return board_; }
  const Board& board() const { return board_; }
  Grid& grid() { return grid_; }
  const Grid& grid() const { return grid_; }
  Options& options() { return options_; }
  PuzzleBook& book() { return book_; }
  Host& host() { return host_; }
  RandomSource& random() { return random_; }

  // ---- Cells ----
  // Writes a cell as a command does (see Grid::Write).
  void Write(int n, std::string_view text);
  // Writes a cell for the player (typing, the pop-up, Hint), and says so when that write
  // finishes the puzzle.
  void PlayerWrite(int n, std::string_view text);
  // The digits cell n may take, for the pop-up: those no other cell of its units holds. Tells
  // the player when there is none, or when the pop-up is switched off; then "".
  std::string PopupDigits(int n);

  // ---- Notes ----
  bool notes_mode() const { return notes_mode_; }
  void SetNotesMode(bool on);
  // Typed in notes mode: the digit's note of an empty cell goes on or off; a key that is no
  // digit of the grid does nothing.
  void ToggleNote(int n, char digit);
  void FillNotes();
  void ClearNotes();

  // ---- Commands ----
  void Solve();
  void Clear();
  void ResetGrid();
  void Undo() { grid_.Undo(); }
  void Redo() { grid_.Redo(); }
  // A puzzle file's fields, one per line (std::nullopt when the file could not be read), in
  // the .sud form (one line of every cell) or one line per row.
  void LoadFields(bool sud_form, const std::optional<std::vector<std::string>>& fields);
  // Pasted text: one line of a puzzle string, or one line per row; anything else is refused as
  // a wrong puzzle file and leaves the grid as it is.
  void PasteText(std::string_view text);
  // Create: a shuffled puzzle of the level from the book.
  void FillLevel(int level);
  // Save to book: rates the puzzle and files it under its level; a grid without exactly one
  // solution is refused and the book is left alone.
  void SaveToBook();
  void TestLevel();
  // The book filling of the options window; true when the book was filled.
  bool FillBook(const std::function<void()>& before, const std::function<void()>& after);
  // Hint: checks the grid against the puzzle's one solution, then offers the next step.
  void Hint();
  // A new, empty grid in the size the options give.
  void ApplyGridSize();

 private:
  void ClearGrid(bool reset_label);
  // Writes a puzzle's digits into the cleared grid and makes them the board's givens and the
  // puzzle the grid starts from.
  void StartFromPuzzle(const std::string& puzzle);
  // Fills the cleared grid from puzzle lines; false (after "Illigal puzzle file") when a line
  // has the wrong length.
  bool WritePuzzleLines(bool sud_form, const std::vector<std::string>& lines);
  // The procedure of the work board's last solve, when a command rated there, is what the
  // Procedure button shows.
  void ShowWorkProcedure();

  Host& host_;
  RandomSource& random_;
  Options options_;
  // The player's puzzle: its givens and what solving it leaves.
  Board board_;
  // Where the book's commands and the rating create, rate and check puzzles.
  Board work_board_;
  PuzzleBook book_;
  Grid grid_;
  bool notes_mode_ = false;
};

}  // namespace zentha::play
