#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/host.h"

namespace zentha::ui {

// The grid the player works on: the digit of every cell and its colour, the row and column
// boxes' lists of missing digits, the level label, the puzzle the grid started from and the
// givens recorded on the board for Reset grid. Every change goes through this object, which
// runs the change handler on each cell write and keeps the undo and redo steps; the window
// only shows what it reports.
class GridModel : public QObject {
  Q_OBJECT

 public:
  // Givens are recorded on `board`, whose geometry decides the grid size.
  GridModel(Board& board, Host& host, QObject* parent = nullptr);

  // ---- Reading ----
  const Geometry& geometry() const { return board_.geometry(); }
  int cell_count() const { return static_cast<int>(entries_.size()); }
  // The digit of cell n (1-based), '0' when it is empty.
  char entry(int n) const { return entries_[static_cast<size_t>(n) - 1]; }
  QString CellText(int n) const;
  bool black(int n) const { return black_[static_cast<size_t>(n) - 1] != 0; }
  QColor colour(int n) const;
  // The grid as a puzzle string: each cell's digit, "0" for an empty cell.
  const std::string& PuzzleString() const { return entries_; }
  const QString& row_free(int i) const { return row_free_[static_cast<size_t>(i) - 1]; }
  const QString& column_free(int i) const { return column_free_[static_cast<size_t>(i) - 1]; }
  const QString& level_text() const { return level_text_; }
  // The puzzle the grid last started from (a level fill, a loaded file, Reset grid); "0" for
  // every cell when the player typed the puzzle in.
  const std::string& puzzle() const { return puzzle_; }
  // True when cell n holds the digit the puzzle gave it.
  bool IsGiven(int n) const;
  // Every cell holds a digit and no row, column or block holds one twice.
  bool IsSolved() const;
  // The procedure the Procedure button shows: the last solve's, or the one a rating left.
  const std::string& ProcedureText() const;

  // ---- Changing ----
  // An empty grid of the board's current size; the undo steps are dropped.
  void Rebuild();
  // The change handler: cell n's text becomes `text`. Nothing happens when the cell already
  // shows that text. Anything but one digit of the grid empties the cell and turns it black; a
  // digit that another cell of its row, column or block holds is refused with a message.
  // Then the focus moves on and, unless the grid is busy, the cell's row and column boxes
  // follow.
  void Write(int n, const QString& text);
  void SetColour(int n, const QColor& colour);
  void SetLevelText(const QString& text);
  void SetPuzzle(const std::string& puzzle);
  // Rewrites every row and column box from the grid.
  void RefreshSideBoxes();
  // Bulk updates raise the busy flag; a cell write then leaves the side boxes alone.
  bool busy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

  // ---- Givens on the board ----
  // A new puzzle on the board: no givens, no results.
  void ResetBoard();
  // Records digits of `givens` on the board ("0" records nothing).
  void RecordGivens(const std::string& givens);
  // After a rating solved shuffled copies on the board: records `givens` again and keeps the
  // procedure of the rating's last run for the Procedure button.
  void RestoreGivens(const std::string& givens);

  // ---- Undo and redo ----
  // A command's changes between BeginStep and EndStep make one undo step; steps may nest, the
  // outermost decides. A command that changes nothing leaves no step.
  void BeginStep();
  void EndStep();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();

 signals:
  // Cell n shows another text or colour.
  void CellChanged(int n);
  // The change handler sends the keyboard focus on to cell n.
  void FocusRequested(int n);
  // Row box i or column box i lists other digits.
  void RowBoxChanged(int i);
  void ColumnBoxChanged(int i);
  void LevelTextChanged(const QString& text);
  // Another puzzle: which digits are givens may have changed.
  void PuzzleChanged();
  // The givens or the procedure changed (a solve, a rating, undo).
  void ProcedureChanged();
  void UndoStateChanged();

 private:
  struct Snapshot {
    std::string entries;
    std::vector<char> black;
    QString level_text;
    std::string puzzle;
    std::string givens;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);
  // Undo and redo: the newest state of `from` comes back, the present one goes onto `to`.
  void StepAcross(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  void SetEntry(int n, char digit);

  Board& board_;
  Host& host_;
  std::string entries_;
  std::vector<char> black_;
  std::vector<QString> row_free_;
  std::vector<QString> column_free_;
  QString level_text_;
  std::string puzzle_;
  std::optional<std::string> rating_procedure_;
  bool busy_ = false;

  int step_depth_ = 0;
  Snapshot step_start_;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
};

}  // namespace zentha::ui
