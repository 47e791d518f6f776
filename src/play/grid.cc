// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/grid.h"

#include "book/level_names.h"
#include "play/free_digits.h"

namespace zentha::play {
namespace {

// Enough to take back a whole evening of play; the oldest steps go first.
constexpr size_t kMaxUndoSteps = 2000;

}  // namespace

// The board must already have its geometry here, because Rebuild sizes every per-cell array from
// it.
Grid::Grid(Board& board, Host& host) : board_(board), host_(host) { Rebuild(); }

std::string Grid::CellText(int n) const {
  const char ch = entry(n);
  return ch == '0' ? std::string() : std::string(1, ch);
}

// A cell counts as given only while it still shows the puzzle's digit. An empty cell, or one
// holding another digit than the puzzle has there, is not given.
bool Grid::IsGiven(int n) const {
  const char ch = entry(n);
  return ch != '0' && Index(n) < puzzle_.size() && puzzle_[Index(n)] == ch;
}

// No stored solution is consulted. FindCellFree drops a cell's own digit only when another cell of
// its units holds it too, so a full grid in which each cell keeps its digit has no duplicates.
bool Grid::IsSolved() const {
  if (entries_.find('0') != std::string::npos) return false;
  const Geometry& g = geometry();
  for (int n = 0; n < cell_count(); ++n) {
    if (FindCellFree(g, entries_, n).find(entry(n)) == std::string::npos) return false;
  }
  return true;
}

bool Grid::HoldsPuzzle() const {
  return entries_.find('0') != std::string::npos &&
         entries_.find_first_not_of('0') != std::string::npos;
}

std::string Grid::ProcedureText() const { return ProcedureRecord().Procedure(*wording_); }

// A record set aside by ShowRatingProcedure or RestoreGivens takes precedence over the board's own
// until ResetBoard drops it.
const SolveRecord& Grid::ProcedureRecord() const {
  return shown_record_ ? *shown_record_ : board_.record();
}

void Grid::Rebuild() {
  const Geometry& g = geometry();
  const auto count = static_cast<size_t>(g.cell_count());
  const auto side = static_cast<size_t>(g.grid_side());
  entries_.assign(count, '0');
  black_.assign(count, 0);
  notes_.assign(count, 0);
  puzzle_.assign(count, '0');
  row_free_.assign(side, std::string(g.digit_set()));
  column_free_.assign(side, std::string(g.digit_set()));
  // Old snapshots must go: Restore indexes them by the current cell count, which may have changed.
  undo_.clear();
  redo_.clear();
  step_depth_ = 0;
  pending_focus_ = -1;
  observer_->UndoStateChanged();
}

void Grid::SetEntry(int n, char digit) {
  entries_[Index(n)] = digit;
  // Notes belong to empty cells only, so writing a digit wipes them; Write keeps a copy in case
  // the digit is refused.
  if (digit != '0') notes_[Index(n)] = 0;
  observer_->CellChanged(n);
}

void Grid::SetNotes(int n, DigitMask notes) {
  if (notes_[Index(n)] == notes) return;
  notes_[Index(n)] = notes;
  observer_->CellChanged(n);
}

void Grid::StrikeNotes(int n, char digit) {
  const Geometry& g = geometry();
  const int index = g.DigitIndex(digit);
  if (index < 0) return;
  const auto bit = DigitBit(index);
  // Peers without this note are left alone, since SetNotes returns when the mask is unchanged and
  // so reports no change.
  for (int p = 0; p < g.peer_count(); ++p) {
    const int peer = g.Peers(n)[p];
    SetNotes(peer, static_cast<DigitMask>(notes(peer) & ~bit));
  }
}

void Grid::Write(int n, std::string_view text) {
  // Writing what the cell already shows does nothing, not even a focus move.
  if (n < 0 || n >= cell_count() || text == CellText(n)) return;
  const Geometry& g = geometry();

  // Only a digit of the grid stays; anything else empties the cell without a word.
  const bool digit = text.size() == 1 && g.DigitIndex(text[0]) >= 0;
  if (!digit) {
    // An empty text passes as it is; "0" or any other character is dropped and leaves the cell
    // black.
    if (!text.empty()) black_[Index(n)] = 1;
    SetEntry(n, '0');
  } else {
    const char ch = text[0];
    const DigitMask kept_notes = notes(n);
    SetEntry(n, ch);
    // The digit is checked after it is in the grid: it is missing from the free digits exactly
    // when another cell of the row, column or block holds it. The message comes before the cell is
    // emptied, and the cell's earlier digit, if it had one, is not brought back.
    if (FindCellFree(g, entries_, n).find(ch) == std::string::npos) {
      host_.ShowMessageWithDetail(MessageText{kDigitNotPossible, {std::string(1, ch)}},
                                  RefusalDetail(n, ch), kDefaultTitle, MessageIcon::kNone);
      Write(n, "");  // this change moves the focus and refreshes the side boxes
      // SetEntry wiped the notes when the refused digit went in, so they are put back once the
      // cell is empty again.
      SetNotes(n, kept_notes);
      return;
    }
    StrikeNotes(n, ch);
  }
  // The focus wraps round: in a grid of 81 cells, cell 80 is followed by cell 0.
  RequestFocus((n + 1) % cell_count());
  // During a bulk update the side boxes go stale here, so whoever raised the busy flag must call
  // RefreshSideBoxes before the end.
  if (busy_) return;

  const RowColumnFree free = FindRowColumnFree(g, entries_, n);
  const auto row = static_cast<size_t>(g.Row(n));
  const auto column = static_cast<size_t>(g.Column(n));
  if (row_free_[row] != free.row_free) {
    row_free_[row] = free.row_free;
    observer_->RowBoxChanged(static_cast<int>(row));
  }
  if (column_free_[column] != free.column_free) {
    column_free_[column] = free.column_free;
    observer_->ColumnBoxChanged(static_cast<int>(column));
  }
}

MessageText Grid::RefusalDetail(int n, char ch) const {
  const Geometry& g = geometry();
  struct Unit {
    UnitKind kind;
    int index;
    std::string_view pattern;
  };
  // The units in the order the check reads them: row, column, block.
  const Unit units[] = {{UnitKind::kRow, g.Row(n), kRefusedInRow},
                        {UnitKind::kColumn, g.Column(n), kRefusedInColumn},
                        {UnitKind::kBlock, g.Block(n), kRefusedInBlock}};
  // The first clash found is the one reported, so a cell sharing both row and block with n is
  // named under the row.
  for (const Unit& unit : units) {
    const int* cells = g.UnitCells(unit.kind, unit.index);
    for (int i = 0; i < g.grid_side(); ++i) {
      const int other = cells[i];
      if (other != n && entry(other) == ch) {
        return MessageText{unit.pattern, {g.CellRef(n), std::string(1, ch), g.CellRef(other)}};
      }
    }
  }
  return MessageText{};
}

void Grid::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy_ || pending_focus_ < 0) return;
  // A screen reader hears one focus move for the whole update, not one per cell written.
  const int n = pending_focus_;
  // Cleared before the observer is called, so a new request made during that call is not lost.
  pending_focus_ = -1;
  if (n < cell_count()) observer_->FocusRequested(n);
}

void Grid::RequestFocus(int n) {
  if (busy_) {
    // Later requests overwrite earlier ones; only the last is sent when the busy flag drops.
    pending_focus_ = n;
  } else {
    observer_->FocusRequested(n);
  }
}

void Grid::SetBlack(int n, bool black) {
  if ((black_[Index(n)] != 0) == black) return;
  black_[Index(n)] = black ? 1 : 0;
  observer_->CellChanged(n);
}

void Grid::SetPuzzle(const std::string& puzzle) {
  if (puzzle == puzzle_) return;
  puzzle_ = puzzle;
  observer_->PuzzleChanged();
}

void Grid::SetLevelText(std::string text) {
  level_text_ = std::move(text);
  observer_->LevelTextChanged();
}

// Unlike Write, this announces every box, changed or not.
void Grid::RefreshSideBoxes() {
  const Geometry& g = geometry();
  for (int i = 0; i < g.grid_side(); ++i) {
    // The cell on the diagonal names row i and column i.
    const RowColumnFree free = FindRowColumnFree(g, entries_, g.RowCol(i, i));
    row_free_[Index(i)] = free.row_free;
    column_free_[Index(i)] = free.column_free;
    observer_->RowBoxChanged(i);
    observer_->ColumnBoxChanged(i);
  }
}

// ---- Notes ----

void Grid::ToggleNote(int n, int digit) {
  if (n < 0 || n >= cell_count() || entry(n) != '0') return;
  if (digit < 0 || digit >= geometry().grid_side()) return;
  SetNotes(n, static_cast<DigitMask>(notes(n) ^ DigitBit(digit)));
}

void Grid::FillNotes() {
  const Geometry& g = geometry();
  for (int n = 0; n < cell_count(); ++n) {
    if (entry(n) != '0') continue;
    DigitMask possible = 0;
    for (char ch : FindCellFree(g, entries_, n)) {
      possible = static_cast<DigitMask>(possible | DigitBit(g.DigitIndex(ch)));
    }
    // The computed mask replaces the player's own notes in the cell rather than adding to them.
    SetNotes(n, possible);
  }
}

void Grid::ClearNotes() {
  for (int n = 0; n < cell_count(); ++n) SetNotes(n, 0);
}

// ---- Givens on the board ----

void Grid::ResetBoard() {
  board_.ResetBoard();
  shown_record_.reset();
  observer_->ProcedureChanged();
}

void Grid::RecordGivens(const std::string& givens) { board_.SetGivens(givens); }

void Grid::RestoreGivens(const std::string& givens) {
  // Copied before LoadPuzzle, because the reference may point into the board that is about to be
  // reloaded. Keeping the copy as the shown record leaves the displayed procedure the same.
  SolveRecord shown = ProcedureRecord();
  board_.LoadPuzzle(givens);
  shown_record_ = std::move(shown);
  observer_->ProcedureChanged();
}

void Grid::ShowRatingProcedure(const SolveRecord& record) {
  shown_record_ = record;
  observer_->ProcedureChanged();
}

// ---- Undo and redo ----

Grid::Snapshot Grid::Take() const {
  return Snapshot{entries_, black_, notes_, level_text_, puzzle_, board_.GetPuzzleString()};
}

void Grid::BeginStep() {
  // Steps may nest; only the outermost takes the snapshot, so everything inside it is undone
  // together.
  if (step_depth_++ == 0) step_start_ = Take();
}

void Grid::EndStep() {
  // The depth can already be zero when Rebuild ran inside an open step; then nothing is recorded.
  if (step_depth_ == 0 || --step_depth_ > 0) return;
  // A command that changed nothing adds no step and leaves the redo list intact.
  if (Take() == step_start_) return;
  undo_.push_back(std::move(step_start_));
  if (undo_.size() > kMaxUndoSteps) undo_.erase(undo_.begin());
  redo_.clear();
  observer_->UndoStateChanged();
}

void Grid::Undo() { StepAcross(undo_, redo_); }

void Grid::Redo() { StepAcross(redo_, undo_); }

// Undo and Redo are the same move with the lists swapped. With A and B in the undo list and the
// grid at C, Undo leaves A there, puts C in the redo list and shows B. Nothing happens while a
// step is open, as its starting snapshot would no longer fit.
void Grid::StepAcross(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty() || step_depth_ > 0) return;
  to.push_back(Take());
  Snapshot state = std::move(from.back());
  from.pop_back();
  Restore(state);
  observer_->UndoStateChanged();
}

void Grid::Restore(const Snapshot& snapshot) {
  // The state is put back as it was, without the change handler: it was checked when it was
  // first written.
  int first_changed = -1;
  for (int n = 0; n < cell_count(); ++n) {
    const size_t i = Index(n);
    if (entries_[i] == snapshot.entries[i] && black_[i] == snapshot.black[i] &&
        notes_[i] == snapshot.notes[i]) {
      continue;
    }
    if (first_changed < 0 && entries_[i] != snapshot.entries[i]) first_changed = n;
    entries_[i] = snapshot.entries[i];
    black_[i] = snapshot.black[i];
    notes_[i] = snapshot.notes[i];
    observer_->CellChanged(n);
  }
  SetPuzzle(snapshot.puzzle);
  SetLevelText(snapshot.level_text);
  // The board is reloaded only if its givens differ; otherwise its state and the shown procedure
  // stay as they are.
  if (board_.GetPuzzleString() != snapshot.givens) RestoreGivens(snapshot.givens);
  RefreshSideBoxes();
  // Only a changed digit moves the focus; a step that altered just notes or colour leaves it where
  // it was.
  if (first_changed >= 0) RequestFocus(first_changed);
}

}  // namespace zentha::play
