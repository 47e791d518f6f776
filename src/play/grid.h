// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/host.h"
#include "engine/wording.h"
#include "play/session_messages.h"

namespace zentha::play {

// The cells a hint speaks of while its question is open: its unit and step cells, the cell it
// fills (its own colour) and the cells that prove it. Each cell is in one list at most.
struct ShownCells {
  std::vector<int> places;
  int target = -1;
  std::vector<int> reasons;
  bool empty() const { return places.empty() && target < 0 && reasons.empty(); }
};

// What a view of the game learns about changes; every call comes after the change.
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  // Cell n shows another digit, colour or notes.
  virtual void CellChanged(int /*n*/) {}
  // The change handler sends the keyboard focus on to cell n.
  virtual void FocusRequested(int /*n*/) {}
  // Row box i or column box i (from 0) lists other digits.
  virtual void RowBoxChanged(int /*i*/) {}
  virtual void ColumnBoxChanged(int /*i*/) {}
  virtual void LevelTextChanged() {}
  // Another puzzle: which digits are givens may have changed.
  virtual void PuzzleChanged() {}
  // The givens or the procedure changed (a solve, a rating, undo).
  virtual void ProcedureChanged() {}
  virtual void UndoStateChanged() {}
  // Solve wrote its procedure; whether it solved the puzzle is told next.
  virtual void SolveDone() {}
  // Notes mode went on or off.
  virtual void NotesModeChanged() {}
  // Hint shows where its step is: these cells stay marked until it calls again with none.
  virtual void PlacesShown(const ShownCells& /*cells*/) {}
};

// The grid the player works on: the digit of every cell and whether it shows black, the notes
// of the empty cells, the row and column boxes' lists of missing digits, the level text, the
// puzzle the grid started from and the givens recorded on the board for Reset grid. Every
// change goes through this object, which runs the change handler on each cell write and keeps
// the undo and redo steps; a view only shows what it reports.
class Grid {
 public:
  // Givens are recorded on `board`, whose geometry decides the grid size.
  Grid(Board& board, Host& host);

  void set_observer(GameObserver* observer) { observer_ = observer ? observer : &silent_; }
  // The view that hears of every change of this game (one that hears nothing when none is set).
  GameObserver& observer() const { return *observer_; }

  // ---- Reading ----
  const Geometry& geometry() const { return board_.geometry(); }
  int cell_count() const { return static_cast<int>(entries_.size()); }
  // The digit of cell n (cells count from 0, row by row), '0' when it is empty.
  char entry(int n) const { return entries_[Index(n)]; }
  // The cell's text: its digit, or "" when it is empty.
  std::string CellText(int n) const;
  bool black(int n) const { return black_[Index(n)] != 0; }
  // The notes of cell n: the digits the player marked as possible there.
  DigitMask notes(int n) const { return notes_[Index(n)]; }
  // The grid as a puzzle string: each cell's digit, "0" for an empty cell.
  const std::string& PuzzleString() const { return entries_; }
  const std::string& row_free(int i) const { return row_free_[Index(i)]; }
  const std::string& column_free(int i) const { return column_free_[Index(i)]; }
  const std::string& level_text() const { return level_text_; }
  // The puzzle the grid last started from (a level fill, a loaded file, Reset grid); "0" for
  // every cell when the player typed the puzzle in.
  const std::string& puzzle() const { return puzzle_; }
  // True when cell n holds the digit the puzzle gave it.
  bool IsGiven(int n) const;
  // Every cell holds a digit and no row, column or block holds one twice.
  bool IsSolved() const;
  // At least one cell is empty and at least one holds a digit.
  bool HoldsPuzzle() const;
  // The procedure the Procedure button shows: the last solve's, or the one a rating left.
  std::string ProcedureText() const;
  // The record that procedure is written from.
  const SolveRecord& ProcedureRecord() const;
  // The words the procedure is written in; English unless set.
  void set_wording(const Wording& wording) { wording_ = &wording; }
  const Wording& wording() const { return *wording_; }

  // ---- Changing ----
  // An empty grid of the board's current size, without notes; the undo steps are dropped.
  void Rebuild();
  // The change handler: cell n's text becomes `text`. Nothing happens when the cell already
  // shows that text. Anything but one digit of the grid empties the cell and turns it black; a
  // digit that another cell of its row, column or block holds is refused with a message.
  // A digit placed leaves the notes of its cell, and is struck from the notes of its row,
  // column and block. Then the focus moves on and, unless the grid is busy, the cell's row and
  // column boxes follow.
  void Write(int n, std::string_view text);
  void SetBlack(int n, bool black);
  void SetLevelText(std::string text);
  void SetPuzzle(const std::string& puzzle);
  // Rewrites every row and column box from the grid.
  void RefreshSideBoxes();
  // Bulk updates raise the busy flag; a cell write then leaves the side boxes alone, and the
  // focus moves once, when the flag goes down, to where the last write or request sent it.
  bool busy() const { return busy_; }
  void SetBusy(bool busy);
  // Sends the keyboard focus to cell n; while the grid is busy, at the end of the update.
  void RequestFocus(int n);

  // ---- Notes ----
  // Adds the digit (0-based) to the notes of an empty cell, or takes it away; a cell that holds
  // a digit keeps no notes.
  void ToggleNote(int n, int digit);
  // Every empty cell's notes become the digits still possible there.
  void FillNotes();
  void ClearNotes();

  // ---- Givens on the board ----
  // A new puzzle on the board: no givens, no results.
  void ResetBoard();
  // Records digits of `givens` on the board ("0" records nothing).
  void RecordGivens(const std::string& givens);
  // After a rating: the procedure of its last run is what the Procedure button shows.
  void ShowRatingProcedure(const SolveRecord& record);

  // ---- Undo and redo ----
  // The changes made while an UndoStep lives make one step that Undo takes back; steps may
  // nest, the outermost decides. A command that changes nothing leaves no step.
  class UndoStep {
   public:
    explicit UndoStep(Grid& grid) : grid_(grid) { grid_.BeginStep(); }
    ~UndoStep() { grid_.EndStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

   private:
    Grid& grid_;
  };
  // Raises the busy flag while it lives, and gives it back its old value.
  class BulkUpdate {
   public:
    explicit BulkUpdate(Grid& grid) : grid_(grid), was_busy_(grid.busy()) { grid_.SetBusy(true); }
    ~BulkUpdate() { grid_.SetBusy(was_busy_); }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

   private:
    Grid& grid_;
    bool was_busy_;
  };
  bool CanUndo() const { return !undo_.empty(); }
  size_t undo_steps() const { return undo_.size(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

 private:
  struct Snapshot {
    std::string entries;
    std::vector<char> black;
    std::vector<DigitMask> notes;
    std::string level_text;
    std::string puzzle;
    std::string givens;
    bool operator==(const Snapshot&) const = default;
  };
  static size_t Index(int n) { return static_cast<size_t>(n); }
  void BeginStep();
  void EndStep();
  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);
  // Undo and redo: the newest state of `from` comes back, the present one goes onto `to`.
  void StepAcross(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  void SetEntry(int n, char digit);
  void SetNotes(int n, DigitMask notes);
  // Where the refused digit `ch` of cell n already stands, for a screen reader.
  MessageText RefusalDetail(int n, char ch) const;
  // The placed digit leaves the notes of the cell's row, column and block.
  void StrikeNotes(int n, char digit);

  // Undo's givens on the board; the procedure shown stays what it was.
  void RestoreGivens(const std::string& givens);
  Board& board_;
  Host& host_;
  GameObserver silent_;
  GameObserver* observer_ = &silent_;
  std::string entries_;
  std::vector<char> black_;
  std::vector<DigitMask> notes_;
  std::vector<std::string> row_free_;
  std::vector<std::string> column_free_;
  std::string level_text_;
  std::string puzzle_;
  // The record of the procedure shown when it is not the board's own: a rating's, or the
  // board's before undo gave it other givens.
  std::optional<SolveRecord> shown_record_;
  const Wording* wording_ = &EnglishWording();
  bool busy_ = false;
  // Where the focus goes when the bulk update ends; -1 for nowhere.
  int pending_focus_ = -1;

  int step_depth_ = 0;
  Snapshot step_start_;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
};

}  // namespace zentha::play
