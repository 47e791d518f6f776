// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "play/grid.h"
#include "play/step_view.h"
#include "ui/zoom.h"

class QLabel;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace zentha::ui {

class CellBox;
class SideBox;

// The grid as the main window shows it: a cell box per cell, the boxes beside every row and
// below every column that list the digits still missing, and the level label centred above,
// all placed on the window's client area as the classic design places them. It shows what the
// game's grid holds and hands the player's typing and clicks on as signals.
class GridView : public QObject {
  Q_OBJECT

 public:
  // The boxes go on `client`; `label` is the level label, which the grid centres.
  GridView(const play::Grid& grid, QWidget* client, QLabel* label, QObject* parent = nullptr);

  int cell_count() const { return static_cast<int>(cells_.size()); }
  // Cell n, row box i and column box i, each counted from 0.
  CellBox* cell(int n) const { return cells_[static_cast<size_t>(n)]; }
  SideBox* row_box(int i) const { return row_boxes_[static_cast<size_t>(i)]; }
  SideBox* column_box(int i) const { return column_boxes_[static_cast<size_t>(i)]; }
  // The hidden templates the boxes take their font, size and text from, as the classic
  // design has them at index 0 of its box arrays.
  CellBox* cell_template() const { return cell_template_; }
  SideBox* row_box_template() const { return row_box_template_; }
  SideBox* column_box_template() const { return column_box_template_; }

  // Builds the boxes anew for the grid's size, and gives the client area its designed size.
  void Rebuild();
  // Places and sizes every box and the client area at the zoom; their contents stay.
  void SetZoom(const Zoom& zoom);
  const Zoom& zoom() const { return zoom_; }
  // Shows what the grid holds now at cell n, row box i or column box i.
  void ShowCell(int n);
  void ShowRowBox(int i);
  void ShowColumnBox(int i);
  // The cells that hold the puzzle's own digits take no key.
  void ShowGivens();
  // The accessible names of every cell (which digits are givens may have changed).
  void DescribeCells();
  // Gives cell n the focus; when a message box has just closed, once the window is active again.
  void FocusCell(int n);
  // Notes mode on every cell.
  void SetNotesMode(bool on);
  // Marks the cells a hint speaks of; none takes the marks away.
  void ShowPlaces(const play::ShownCells& cells);
  // Shows a step of the procedure on the grid instead of the player's grid: the board of its
  // moment, the candidates as notes, its places lit and its marks; nullptr shows the player's
  // grid again, exactly as it is.
  void ShowStep(const play::StepView* view);
  bool showing_step() const { return step_.has_value(); }
  // Whether the row letters and column numbers stand beside the grid.
  bool cell_names_shown() const;

 signals:
  // The player typed into cell n; `text` is what the cell shows now.
  void CellEdited(int n, const QString& text);
  void CellRightClicked(int n, const QPoint& global_pos);
  void NoteTyped(int n, QChar digit);
  // The player pressed a key or a mouse button in the grid while a step was shown.
  void StepInputSeen();

 private:
  CellBox* MakeCell(int number);
  void SizeCells();
  void BuildGrid();
  void PlaceBoxes();
  // What hovering over a cell tells: the grid's keys and mouse ways.
  QString CellTip() const;
  void MoveFrom(int n, int row_step, int column_step);
  // Home and End: the first or last cell of n's row, or of the whole grid.
  void MoveToEdge(int n, bool end, bool whole_grid);
  // Tells a screen reader the digits missing from n's row and column, in the cell's description.
  void DescribeMissingDigits(int n);
  // Gives cell n its name; a changed name of the cell with the focus is announced.
  void Name(int n);
  void OnFocusEntered(int n, Qt::FocusReason reason);
  // The backgrounds of every cell: the hint's places while they are shown, else, once the
  // player has moved in the grid, the cursor cell's row, column and block and the cells and
  // notes of its digit.
  void UpdateHighlights();
  // The background of cell n alone, by the same rule.
  void Highlight(int n);
  // The words a screen reader says for cell n: "C7, row 3, column 7, 5, given".
  QString CellDescription(int n) const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  // Shows cell n as the shown step has it.
  void ShowStepCell(int n);
  void UpdateCellNames();
  void PlaceCellNames();

  const play::Grid& grid_;
  QWidget* client_;
  QLabel* label_;
  CellBox* cell_template_ = nullptr;
  SideBox* row_box_template_ = nullptr;
  SideBox* column_box_template_ = nullptr;
  std::vector<CellBox*> cells_;
  std::vector<SideBox*> row_boxes_;
  std::vector<SideBox*> column_boxes_;
  int cell_size_ = 32;  // in the design's pixels
  Zoom zoom_;
  QString tip_;
  // Raised while a cell shows what the grid says, so that the cell's change is not taken for
  // the player's typing.
  bool showing_ = false;
  bool notes_mode_ = false;
  // The cell with the focus, -1 for none; the highlights start when the player first moves in
  // the grid, so the grid looks as designed until then.
  int cursor_ = -1;
  bool highlighting_ = false;
  play::ShownCells places_;
  std::optional<play::StepView> step_;
  // The row letters and column numbers beside the grid, while cell names are on screen.
  QWidget* cell_names_ = nullptr;
  // The cell the focus goes to once the window is active again; -1 for none.
  int pending_focus_ = -1;
};

// Gives the window the size of its client area and menu bar; where the screen is smaller, as
// much as it holds, and the client area scrolls.
void FitToScreen(QMainWindow& window, QScrollArea& scroll, const QWidget& client);

// The room the window manager's frame takes around a window.
QSize FrameMargins(const QWidget& window);

// Moves a shown window that runs past the screen's available area back inside it.
void KeepOnScreen(QWidget& window);

// Moves a window that covers `main` beside it, right or else left of it, where the screen has
// room; where it has room for both only elsewhere, both move to stand side by side in the
// screen's middle; otherwise it stays where it is.
void PlaceBeside(QWidget& window, QWidget& main);

// Where a box of the given size stands beside `keep_clear` on the screen: right of it, else
// left, below or above, as the screen's room allows; std::nullopt when nowhere.
std::optional<QPoint> PlaceBesideRect(const QSize& size, const QRect& keep_clear,
                                      const QRect& room);

}  // namespace zentha::ui
