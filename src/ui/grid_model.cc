/*
 * Holds the grid as parallel strings and vectors in which cell n sits at index n - 1, and
 * announces changes by signals once the stored values are in place. A cell write stores the digit,
 * tests it against the neighbours, moves the focus and then brings the two side lists up to date.
 * Undo works on whole-state snapshots, which are restored past the cell write and its checks. The
 * vectors get their size in Rebuild alone, so it must run again when the board's geometry changes.
 */
#include "ui/grid_model.h"

#include "book/level_names.h"
#include "ui/free_digits.h"
#include "ui/look.h"

namespace zentha::ui {
namespace {

// Enough to take back a whole evening of play; the oldest steps go first.
constexpr size_t kMaxUndoSteps = 2000;

QString FromStd(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

GridModel::GridModel(Board& board, Host& host, QObject* parent)
    : QObject(parent), board_(board), host_(host) {
  Rebuild();
}

QString GridModel::CellText(int n) const {
  const char ch = entry(n);
  return ch == '0' ? QString() : QString(QChar::fromLatin1(ch));
}

QColor GridModel::colour(int n) const { return black(n) ? kCellBlack : kCellRed; }

// Compares the present digit with the puzzle's, so a given that was overwritten no longer counts,
// and counts again once the same digit is back. The size test covers a puzzle string shorter than
// the grid.
bool GridModel::IsGiven(int n) const {
  const char ch = entry(n);
  return ch != '0' && static_cast<size_t>(n) <= puzzle_.size() &&
         puzzle_[static_cast<size_t>(n) - 1] == ch;
}

bool GridModel::IsSolved() const {
  if (entries_.find('0') != std::string::npos) return false;
  const Geometry& g = geometry();
  for (int n = 1; n <= cell_count(); ++n) {
    // The cell's own digit is still in entries_ here; it drops out of the free list only when
    // another cell of the row, column or block holds it too.
    if (FindCellFree(g, entries_, n).find(entry(n)) == std::string::npos) return false;
  }
  return true;
}

// A procedure kept by RestoreGivens hides the board's own log until ResetBoard drops it.
const std::string& GridModel::ProcedureText() const {
  return rating_procedure_ ? *rating_procedure_ : board_.solve_log();
}

void GridModel::Rebuild() {
  const Geometry& g = geometry();
  const auto count = static_cast<size_t>(g.cell_count());
  const auto side = static_cast<size_t>(g.grid_side());
  entries_.assign(count, '0');
  black_.assign(count, 0);
  puzzle_.assign(count, '0');
  const QString all = FromStd(std::string(g.digit_set()));
  row_free_.assign(side, all);
  column_free_.assign(side, all);
  undo_.clear();
  redo_.clear();
  // If a command rebuilds inside a step, its later EndStep finds depth 0 and records nothing; a
  // snapshot of the former size would not fit the new vectors.
  step_depth_ = 0;
  emit UndoStateChanged();
}

void GridModel::SetEntry(int n, char digit) {
  entries_[static_cast<size_t>(n) - 1] = digit;
  emit CellChanged(n);
}

void GridModel::Write(int n, const QString& text) {
  // Stopping on equal text also ends the loop when a listener writes back what CellChanged made it
  // show.
  if (n < 1 || n > cell_count() || text == CellText(n)) return;
  const Geometry& g = geometry();

  // Only a digit of the grid stays; anything else empties the cell without a word.
  const bool digit =
      text.size() == 1 && text.at(0).unicode() < 128 && g.DigitIndex(text.at(0).toLatin1()) >= 0;
  if (!digit) {
    // An empty text passes as it is; "0" or any other character is dropped and leaves the cell
    // black.
    if (!text.isEmpty()) black_[static_cast<size_t>(n) - 1] = 1;
    SetEntry(n, '0');
  } else {
    const char ch = text.at(0).toLatin1();
    SetEntry(n, ch);
    // The digit is tested after it was stored, so a refused one does not bring the former digit
    // back: a 5 overwritten with a clashing 7 ends as an empty cell.
    if (FindCellFree(g, entries_, n).find(ch) == std::string::npos) {
      host_.ShowMessage(std::string("the digit ") + ch +
                            " is not possible here.\r\nIt must already have been used in this "
                            "row,column or 3x3 block",
                        kDefaultTitle, MessageIcon::kNone);
      Write(n, QString());  // this change moves the focus and refreshes the side boxes
      return;
    }
  }
  // Wraps from the last cell to the first: with 81 cells, 80 leads to 81, and 81 % 81 + 1 gives 1.
  emit FocusRequested(n % cell_count() + 1);
  // The focus signal goes out even when busy; whoever raised the flag has to call RefreshSideBoxes
  // afterwards.
  if (busy_) return;

  const RowColumnFree free = FindRowColumnFree(g, entries_, n);
  const int row = g.Row(n) + 1;
  const int column = g.Column(n) + 1;
  if (row_free_[static_cast<size_t>(row) - 1] != FromStd(free.row_free)) {
    row_free_[static_cast<size_t>(row) - 1] = FromStd(free.row_free);
    emit RowBoxChanged(row);
  }
  if (column_free_[static_cast<size_t>(column) - 1] != FromStd(free.column_free)) {
    column_free_[static_cast<size_t>(column) - 1] = FromStd(free.column_free);
    emit ColumnBoxChanged(column);
  }
}

void GridModel::SetColour(int n, const QColor& colour) {
  const char black = colour == kCellBlack ? 1 : 0;
  if (black_[static_cast<size_t>(n) - 1] == black) return;
  black_[static_cast<size_t>(n) - 1] = black;
  emit CellChanged(n);
}

void GridModel::SetPuzzle(const std::string& puzzle) {
  if (puzzle == puzzle_) return;
  puzzle_ = puzzle;
  emit PuzzleChanged();
}

void GridModel::SetLevelText(const QString& text) {
  level_text_ = text;
  emit LevelTextChanged(text);
}

void GridModel::RefreshSideBoxes() {
  const Geometry& g = geometry();
  for (int i = 1; i <= g.grid_side(); ++i) {
    // Walks the diagonal, since its i-th cell lies in both row i and column i: with side 9, i = 3
    // gives 2 * 9 + 3 = 21, and one lookup serves both boxes.
    const RowColumnFree free = FindRowColumnFree(g, entries_, (i - 1) * g.grid_side() + i);
    const auto index = static_cast<size_t>(i) - 1;
    row_free_[index] = FromStd(free.row_free);
    column_free_[index] = FromStd(free.column_free);
    emit RowBoxChanged(i);
    emit ColumnBoxChanged(i);
  }
}

void GridModel::ResetBoard() {
  board_.ResetBoard();
  rating_procedure_.reset();
  emit ProcedureChanged();
}

void GridModel::RecordGivens(const std::string& givens) { board_.SetGivens(givens); }

void GridModel::RestoreGivens(const std::string& givens) {
  // Copied before LoadPuzzle, so that what is kept is the log as it stood before the givens were
  // loaded again.
  std::string procedure = board_.solve_log();
  board_.LoadPuzzle(givens);
  rating_procedure_ = std::move(procedure);
  emit ProcedureChanged();
}

// ---- Undo and redo ----

GridModel::Snapshot GridModel::Take() const {
  return Snapshot{entries_, black_, level_text_, puzzle_, board_.GetPuzzleString()};
}

void GridModel::BeginStep() {
  if (step_depth_++ == 0) step_start_ = Take();
}

void GridModel::EndStep() {
  // An EndStep without a BeginStep is ignored, and an inner one only lowers the depth.
  if (step_depth_ == 0 || --step_depth_ > 0) return;
  if (Take() == step_start_) return;
  undo_.push_back(std::move(step_start_));
  if (undo_.size() > kMaxUndoSteps) undo_.erase(undo_.begin());
  // The undone states branch off from a grid that has now changed, so they can no longer be
  // redone.
  redo_.clear();
  emit UndoStateChanged();
}

void GridModel::Undo() { StepAcross(undo_, redo_); }

void GridModel::Redo() { StepAcross(redo_, undo_); }

// Does nothing while a step is open. With A and B in `from` and C on the grid, B is shown, `from`
// keeps A and `to` gains C.
void GridModel::StepAcross(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty() || step_depth_ > 0) return;
  to.push_back(Take());
  Snapshot state = std::move(from.back());
  from.pop_back();
  Restore(state);
  emit UndoStateChanged();
}

void GridModel::Restore(const Snapshot& snapshot) {
  // The state is put back as it was, without the change handler: it was checked when it was
  // first written.
  int first_changed = 0;
  for (int n = 1; n <= cell_count(); ++n) {
    const auto i = static_cast<size_t>(n) - 1;
    if (entries_[i] == snapshot.entries[i] && black_[i] == snapshot.black[i]) continue;
    // A cell that differs only in colour does not draw the focus.
    if (first_changed == 0 && entries_[i] != snapshot.entries[i]) first_changed = n;
    entries_[i] = snapshot.entries[i];
    black_[i] = snapshot.black[i];
    emit CellChanged(n);
  }
  SetPuzzle(snapshot.puzzle);
  SetLevelText(snapshot.level_text);
  // Reloading only on a difference leaves the shown procedure alone when an undo step touched just
  // the cells.
  if (board_.GetPuzzleString() != snapshot.givens) RestoreGivens(snapshot.givens);
  RefreshSideBoxes();
  if (first_changed != 0) emit FocusRequested(first_changed);
}

}  // namespace zentha::ui
