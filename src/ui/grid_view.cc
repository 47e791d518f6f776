// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_view.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "engine/step_words.h"
#include "ui/cell_box.h"
#include "ui/look.h"

namespace zentha::ui {
namespace {

// Grid layout: the first cell's corner, the gap between blocks, the side boxes' sizes.
constexpr int kGridLeft = 104;
constexpr int kGridTop = 18;
constexpr int kBlockGap = 10;
const int kRowBoxWidth = Twips(1815);
const int kRowBoxHeight = Twips(195);
const int kColumnBoxHeight = Twips(3255);
const int kColumnBoxWidth = Twips(150);

// The window's client area below the menu bar, from its outer size in twips less the frame
// and the menu bar of the classic design.
QSize ClientSize(int grid_size) {
  // The grid size is the side of a block, so 4 stands for the 16 x 16 grid; any other value gets
  // the smaller window.
  return grid_size == 4 ? QSize(Twips(9735) - 6, Twips(10455) - 49)
                        : QSize(Twips(7665) - 6, Twips(7620) - 49);
}

// Turns each byte into one character. The length is passed along, so the text needs no terminating
// zero.
QString FromStd(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The row letters left of the grid and the column numbers in the strip below it, drawn in the
// window's margins; the mouse passes through to what lies beneath.
class CellNames : public QWidget {
 public:
  explicit CellNames(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cellNames"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  // The cells' places, row by row, the side of the grid and the window's zoom.
  void Place(std::vector<QRect> cells, int side, const Zoom& zoom) {
    // paintEvent indexes this list as side rows of side cells, so it must be either empty or hold
    // side * side places.
    cells_ = std::move(cells);
    side_ = side;
    zoom_ = zoom;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Until Place has been called there is no first cell to measure from, and front() on an empty
    // vector is undefined.
    if (cells_.empty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = ArialFont(7);
    // The pixel size replaces the point size of the font just made, so the names scale with the
    // window's zoom.
    font.setPixelSize(zoom_.Px(9));
    painter.setFont(font);
    const int grid_left = cells_.front().left();
    for (int r = 0; r < side_; ++r) {
      const QRect& first = cells_[static_cast<size_t>(r * side_)];
      // The letter's box starts 20 design pixels left of the grid and is 17 wide, so a
      // right-aligned letter ends about 3 pixels short of the cells. Row 0 gets A, row 15 of the
      // large grid P.
      painter.drawText(QRect(grid_left - zoom_.Px(20), first.top(), zoom_.Px(17), first.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString(QChar(u'A' + r)));
    }
    const QRect& last_row = cells_[static_cast<size_t>((side_ - 1) * side_)];
    for (int c = 0; c < side_; ++c) {
      const QRect& cell = cells_[static_cast<size_t>((side_ - 1) * side_ + c)];
      // QRect::bottom() is the last pixel row inside the cell, hence the + 1. The strip is 10
      // design pixels high, the same distance PlaceBoxes leaves between the last row and the
      // column boxes. The 4 extra pixels on both sides keep the number centred and give "16" more
      // room.
      painter.drawText(QRect(cell.left() - zoom_.Px(4), last_row.bottom() + 1,
                             cell.width() + zoom_.Px(8), zoom_.Px(10)),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(c + 1));
    }
  }

 private:
  std::vector<QRect> cells_;
  int side_ = 9;
  Zoom zoom_;
};

}  // namespace

// Makes the templates and watches the window, but builds no grid: that is left to Rebuild. The
// client widget must already sit in its final window, because the event filter goes on whatever
// window() returns at this moment.
GridView::GridView(const play::Grid& grid, QWidget* client, QLabel* label, QObject* parent)
    : QObject(parent), grid_(grid), client_(client), label_(label) {
  // The hidden templates, named as index 0 of the three box arrays.
  cell_template_ = MakeCell(CellBox::kTemplate);
  cell_template_->hide();
  row_box_template_ = new SideBox(Qt::Horizontal, client_);
  row_box_template_->setObjectName(QStringLiteral("txtHorPos(0)"));
  row_box_template_->setText(QStringLiteral("123456789"));
  row_box_template_->hide();
  column_box_template_ = new SideBox(Qt::Vertical, client_);
  column_box_template_->setObjectName(QStringLiteral("txtVerPos(0)"));
  column_box_template_->setText(QStringLiteral("123456789"));
  column_box_template_->hide();
  client_->window()->installEventFilter(this);
}

// Makes either the template or a working cell. The template gets no font, connections or filter
// here, and has to exist first, since the other cells copy their font and size from it.
CellBox* GridView::MakeCell(int number) {
  auto* cell = new CellBox(number, client_);
  if (number != CellBox::kTemplate) {
    cell->setFont(cell_template_->font());
    cell->resize(cell_template_->size());
    cell->set_letters_upper_case(grid_.geometry().grid_size() == 4);
    cell->set_tip(tip_);
    // textChanged also fires when the program sets the text. showing_ is raised around those
    // calls, so an edit is reported just for what the player typed. Such an edit also switches on
    // the cursor's highlights.
    connect(cell, &QLineEdit::textChanged, this, [this, cell, number] {
      if (showing_) return;
      highlighting_ = true;
      emit CellEdited(number, cell->text());
    });
    connect(cell, &CellBox::RightClicked, this, &GridView::CellRightClicked);
    connect(cell, &CellBox::MoveRequested, this, &GridView::MoveFrom);
    connect(cell, &CellBox::EdgeRequested, this, &GridView::MoveToEdge);
    connect(cell, &CellBox::MissingDigitsRequested, this, &GridView::DescribeMissingDigits);
    connect(cell, &CellBox::NoteTyped, this, [this](int n, QChar digit) {
      highlighting_ = true;
      emit NoteTyped(n, digit);
    });
    connect(cell, &CellBox::FocusEntered, this, &GridView::OnFocusEntered);
    // The mode is kept in the view, so cells made by a later Rebuild start in the mode the player
    // had chosen.
    cell->set_notes_mode(notes_mode_);
    // Lets eventFilter see a key or click before the cell handles it, which is what ends the
    // display of a step in time.
    cell->installEventFilter(this);
  }
  return cell;
}

// Replaces all cells and side boxes to match the grid's present size. The old ones are deleted at
// once, not through deleteLater, so this must not run inside a signal sent by one of them. The new
// cells start empty and get their contents through ShowCell.
void GridView::Rebuild() {
  for (CellBox* cell : cells_) delete cell;
  for (SideBox* box : row_boxes_) delete box;
  for (SideBox* box : column_boxes_) delete box;
  cells_.clear();
  row_boxes_.clear();
  column_boxes_.clear();
  // These hold cell numbers of the old grid, which may mean another place or none at all in the
  // new one.
  cursor_ = -1;
  pending_focus_ = -1;
  places_ = {};
  // Has to be set before BuildGrid, because MakeCell copies the tip into each new cell.
  tip_ = CellTip();
  // While a step is set, ShowCell returns early and the new cells would stay blank.
  step_.reset();
  // Comes before BuildGrid: it sets the template's font and size, which the new cells copy, and
  // the cell size from which PlaceBoxes works out the places.
  SizeCells();
  BuildGrid();
  if (cell_names_ == nullptr) cell_names_ = new CellNames(client_);
  PlaceCellNames();
  UpdateCellNames();
}

// Hands the cells' present places to the layer of names. The layer covers the whole client area,
// so the cells' coordinates in the client are also its own. Call it after each change of the
// cells' geometry, or the names stay at the old places.
void GridView::PlaceCellNames() {
  if (cell_names_ == nullptr) return;
  std::vector<QRect> places;
  for (const CellBox* cell : cells_) places.push_back(cell->geometry());
  cell_names_->setGeometry(client_->rect());
  static_cast<CellNames*>(cell_names_)
      ->Place(std::move(places), grid_.geometry().grid_side(), zoom_);
}

bool GridView::cell_names_shown() const {
  return cell_names_ != nullptr && cell_names_->isVisible();
}

// The names are visible while a step or a hint's cells are on show, since those refer to cells by
// name.
void GridView::UpdateCellNames() {
  if (cell_names_ == nullptr) return;
  const bool shown = step_.has_value() || !places_.empty();
  cell_names_->setVisible(shown);
  // Widgets made later lie above earlier ones, so after a Rebuild the new cells would cover the
  // layer.
  if (shown) cell_names_->raise();
}

// Puts a step of the procedure on the cells in place of the player's grid, or, with null, brings
// the player's grid back. The player's digits and notes stay untouched in grid_ meanwhile, so
// going back is a matter of drawing them again.
void GridView::ShowStep(const play::StepView* view) {
  if (view == nullptr) {
    if (!step_) return;
    // Must come before the loop: ShowCell does nothing while a step is set.
    step_.reset();
    for (int n = 0; n < cell_count(); ++n) {
      cells_[static_cast<size_t>(n)]->SetStepNotes({});
      ShowCell(n);
    }
    // ShowCell marks cells just when highlighting is on, so this pass is needed to remove the
    // step's backgrounds in the other case.
    UpdateHighlights();
    UpdateCellNames();
    return;
  }
  // A view made for a grid of another size is ignored. Only the candidates are measured;
  // ShowStepCell also indexes the view's struck, proving and places lists by cell and relies on
  // them being as long.
  if (view->candidates.size() != cells_.size()) return;
  // The view is copied, so the caller's may go. From here on ShowCell, UpdateHighlights and
  // Highlight leave the cells alone until the step ends.
  step_ = *view;
  for (int n = 0; n < cell_count(); ++n) ShowStepCell(n);
  UpdateCellNames();
}

// Draws one cell from the step alone, without looking at the player's entries. A cell with a
// single candidate shows it as a digit; any other shows its candidates as notes. step_ must be set
// and n in range.
void GridView::ShowStepCell(int n) {
  const play::StepView& view = *step_;
  const auto i = static_cast<size_t>(n);
  CellBox* box = cells_[i];
  const DigitMask candidates = view.candidates[i];
  const Geometry& g = grid_.geometry();
  const bool decided = IsSingle(candidates);
  const QString text =
      decided ? QString(QChar::fromLatin1(g.Digit(LowestDigit(candidates)))) : QString();
  if (box->text() != text) {
    // Keeps the textChanged handler from reporting the step's digit as the player's edit.
    showing_ = true;
    box->setText(text);
    showing_ = false;
  }
  // The digit a step places shows green, a digit that proves it blue, the others black.
  QColor colour = kCellBlack;
  // The placed cell is tested first, so a digit that is both placed and proving gets the colour of
  // a placed one.
  if (decided && n == view.placed_cell) {
    colour = kPlacedNoteColour;
  } else if (decided && view.proving[i] != 0) {
    colour = kProvingNoteColour;
  }
  box->SetTextColor(colour);
  box->SetNotes(decided ? 0 : candidates, g.grid_size());
  box->SetStepNotes(
      {view.struck[i], view.proving[i], n == view.placed_cell ? view.placed_digit : -1});
  // The marked note follows the digit under the player's cursor, which has no meaning on the
  // step's candidates.
  box->set_marked_note(-1);
  CellBox::Highlight highlight = CellBox::Highlight::kNone;
  switch (view.places[i]) {
    case play::StepPlace::kUnit:
      // The step's unit takes the colour of a hint's place; CellBox's own kUnit is kept for the
      // row, column and block of the cursor.
      highlight = CellBox::Highlight::kHintPlace;
      break;
    case play::StepPlace::kReason:
      highlight = CellBox::Highlight::kReason;
      break;
    case play::StepPlace::kNamed:
      highlight = CellBox::Highlight::kTarget;
      break;
    case play::StepPlace::kNone:
      break;
  }
  box->SetHighlight(highlight);
}

QString GridView::CellTip() const {
  auto key = [](QKeyCombination combination) {
    return QKeySequence(combination).toString(QKeySequence::NativeText);
  };
  const bool sixteen = grid_.geometry().grid_size() == 4;
  QStringList lines;
  lines << (sixteen ? tr("Type a digit from 1 to 9 or A to G; Delete empties the cell; the "
                         "arrow keys move")
                    : tr("Type a digit from 1 to 9; Delete empties the cell; the arrow keys "
                         "move"));
  lines << tr("Right click: the digits still possible here (switched on in the options)");
  lines << tr("%1: notes mode, in which a typed digit or a right click puts a note on or off")
               .arg(key(QKeyCombination(Qt::Key_Insert)));
  const QString ctrl_1 = key(Qt::CTRL | Qt::Key_1);
  const QString ctrl_9 = key(Qt::CTRL | Qt::Key_9);
  const QString fill = key(Qt::CTRL | Qt::Key_M);
  const QString clear = key(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
  if (sixteen) {
    // The argument order has to match the placeholders: %5 fills all notes and %6 clears them
    // here, while the shorter text for the small grid uses %3 and %4 for the same two keys.
    lines << tr("%1 … %2, %3 … %4: a note without notes mode; %5: every note; %6: no notes")
                 .arg(ctrl_1, ctrl_9, key(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                      key(Qt::CTRL | Qt::SHIFT | Qt::Key_G), fill, clear);
  } else {
    lines << tr("%1 … %2: a note without notes mode; %3: every note; %4: no notes")
                 .arg(ctrl_1, ctrl_9, fill, clear);
  }
  lines << tr("%1: undo; %2, %3, %4: larger, smaller, as designed")
               .arg(key(Qt::CTRL | Qt::Key_Z),
                    QKeySequence(QKeySequence::ZoomIn).toString(QKeySequence::NativeText),
                    QKeySequence(QKeySequence::ZoomOut).toString(QKeySequence::NativeText),
                    key(Qt::CTRL | Qt::Key_0));
  return lines.join(QLatin1Char('\n'));
}

// Resizes the existing widgets, so their text, notes and focus stay. SizeCells goes first because
// PlaceBoxes copies the templates' fonts, and the names go last because they read the cells' new
// places. Rebuild must have run before, as PlaceBoxes indexes a full set of cells.
void GridView::SetZoom(const Zoom& zoom) {
  zoom_ = zoom;
  SizeCells();
  PlaceBoxes();
  PlaceCellNames();
}

// Sets the templates' fonts, the cell size and the client's size. cell_size_ stays in design
// pixels, 32 or 24, and is zoomed where it is used; storing it zoomed would make PlaceBoxes apply
// the zoom twice.
void GridView::SizeCells() {
  const int grid_size = grid_.geometry().grid_size();
  CellBox* model = cell_template_;
  if (grid_size == 3) {
    model->setFont(zoom_.Font(ArialFont(16)));
    cell_size_ = 32;
  } else {
    model->setFont(zoom_.Font(ArialFont(8, true)));
    cell_size_ = 24;
  }
  model->resize(zoom_.Px(cell_size_), zoom_.Px(cell_size_));
  const QFont side_font = zoom_.Font(SansSerifFont(8));
  row_box_template_->setFont(side_font);
  column_box_template_->setFont(side_font);

  // The client area of the design, made taller when a column box's digits would not fit.
  const int side = grid_.geometry().grid_side();
  // The integer division counts the gaps before the last row. On the 9 x 9 grid this is 18 + 8 *
  // 32 + 8 / 3 * 10 = 18 + 256 + 20 = 294, which puts the column boxes at 294 + 32 + 10 = 336.
  const int last_top = kGridTop + (side - 1) * cell_size_ + (side - 1) / grid_size * kBlockGap;
  const int column_box_top = zoom_.Px(last_top + cell_size_ + 10);
  QSize client = zoom_.Size(ClientSize(grid_size));
  client.setHeight(
      std::max(client.height(), column_box_top + column_box_template_->HeightFor(side) + 4));
  client_->setFixedSize(client);
}

// Expects the three lists to be empty, as Rebuild leaves them. Cells are added row by row and
// numbered by the list's length, so a cell's number is also its index in cells_.
void GridView::BuildGrid() {
  const int side = grid_.geometry().grid_side();
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      CellBox* cell = MakeCell(static_cast<int>(cells_.size()));
      cells_.push_back(cell);
      cell->setAccessibleName(CellDescription(cell->number()));
    }
  }
  for (int i = 0; i < side; ++i) {
    // Named and described as the user counts them, from 1.
    const int shown = i + 1;
    auto* row_box = new SideBox(Qt::Horizontal, client_);
    row_box->setObjectName(QStringLiteral("txtHorPos(%1)").arg(shown));
    // The template's digits are a placeholder until ShowRowBox writes the real ones.
    row_box->setText(row_box_template_->text());
    row_box->setAccessibleName(tr("row %1 missing digits").arg(shown));
    row_boxes_.push_back(row_box);

    auto* column_box = new SideBox(Qt::Vertical, client_);
    column_box->setObjectName(QStringLiteral("txtVerPos(%1)").arg(shown));
    column_box->setText(column_box_template_->text());
    column_box->setAccessibleName(tr("column %1 missing digits").arg(shown));
    column_boxes_.push_back(column_box);
  }
  PlaceBoxes();
  // A child added to a window that is already visible stays hidden until it is shown itself.
  for (CellBox* cell : cells_) cell->show();
  for (SideBox* box : row_boxes_) box->show();
  for (SideBox* box : column_boxes_) box->show();
}

void GridView::PlaceBoxes() {
  // Every place is worked out in the design's pixels, then zoomed.
  const Geometry& g = grid_.geometry();
  const int size = g.grid_size();
  const int side = g.grid_side();
  const int w = cell_size_;
  const int h = cell_size_;

  // Centres the label: on the 9 x 9 grid the middle is (30 + 288 + 208) / 2 = 263 design pixels.
  // The label's own width is in screen pixels already, so its half is taken off after the zoom.
  label_->move(zoom_.Px((size * 10 + side * w + 2 * kGridLeft) / 2) - label_->width() / 2, 0);

  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      CellBox* cell = cells_[static_cast<size_t>(g.RowCol(r, c))];
      cell->setFont(cell_template_->font());
      // Dividing before multiplying adds one gap for each whole block passed. Column 4 of the 9 x
      // 9 grid starts at 104 + 4 * 32 + 4 / 3 * 10 = 104 + 128 + 10 = 242.
      cell->setGeometry(zoom_.Rect(kGridLeft + c * w + c / size * kBlockGap,
                                   kGridTop + r * h + r / size * kBlockGap, w, h));
    }
  }
  const QFont side_font = row_box_template_->font();
  const int column_box_height =
      std::max(zoom_.Px(kColumnBoxHeight), column_box_template_->HeightFor(side));
  for (int i = 0; i < side; ++i) {
    // The last cell of the row and of the column, at their designed places.
    const int row_end_left = kGridLeft + (side - 1) * w + (side - 1) / size * kBlockGap;
    const int row_end_top = kGridTop + i * h + i / size * kBlockGap;
    SideBox* row_box = row_boxes_[static_cast<size_t>(i)];
    row_box->setFont(side_font);
    // The box starts 10 design pixels right of the last cell and is centred on the row's height.
    row_box->setGeometry(zoom_.Rect(row_end_left + w + 10, row_end_top + h / 2 - kRowBoxHeight / 2,
                                    kRowBoxWidth, kRowBoxHeight));

    const int column_end_left = kGridLeft + i * w + i / size * kBlockGap;
    const int column_end_top = kGridTop + (side - 1) * h + (side - 1) / size * kBlockGap;
    SideBox* column_box = column_boxes_[static_cast<size_t>(i)];
    column_box->setFont(side_font);
    // The height is already in screen pixels, so it is passed beside the zoomed values; going
    // through zoom_.Rect would zoom it a second time.
    column_box->setGeometry(zoom_.Px(column_end_left + w / 2 - kColumnBoxWidth / 2),
                            zoom_.Px(column_end_top + h + 10), zoom_.Px(kColumnBoxWidth),
                            column_box_height);
  }
}

// Brings one cell in line with the grid: text, colour, read-only state, notes, spoken name and
// marks. While a step is shown the change is skipped, as ShowStep(nullptr) later draws all cells
// again.
void GridView::ShowCell(int n) {
  if (n < 0 || n >= cell_count() || step_) return;
  CellBox* box = cells_[static_cast<size_t>(n)];
  const QString text = FromStd(grid_.CellText(n));
  // Setting equal text again would still move the text cursor and drop the selection.
  if (box->text() != text) {
    showing_ = true;
    box->setText(text);
    showing_ = false;
  }
  const QColor colour = grid_.black(n) ? kCellBlack : kCellRed;
  if (box->text_color() != colour) box->SetTextColor(colour);
  box->setReadOnly(grid_.IsGiven(n));  // the puzzle's own digits take no key
  box->SetNotes(grid_.notes(n), grid_.geometry().grid_size());
  Name(n);
  if (!highlighting_) return;
  // The cursor cell's digit decides every cell's mark; any other cell decides only its own.
  if (n == cursor_) {
    UpdateHighlights();
  } else {
    Highlight(n);
  }
}

// Turning the mode on or off counts as the player's work and allows highlights, but they are drawn
// with the next focus move or cell change, not here.
void GridView::SetNotesMode(bool on) {
  notes_mode_ = on;
  highlighting_ = true;
  for (CellBox* cell : cells_) cell->set_notes_mode(on);
}

void GridView::ShowPlaces(const play::ShownCells& cells) {
  places_ = cells;
  // Highlight looks cells up with binary_search, which needs both lists sorted.
  std::sort(places_.places.begin(), places_.places.end());
  std::sort(places_.reasons.begin(), places_.reasons.end());
  UpdateHighlights();
  UpdateCellNames();
}

void GridView::OnFocusEntered(int n, Qt::FocusReason reason) {
  // The missing digits told on the cell left are not told again when the player comes back.
  if (cursor_ >= 0 && cursor_ != n && cursor_ < cell_count() &&
      !cells_[static_cast<size_t>(cursor_)]->accessibleDescription().isEmpty()) {
    cells_[static_cast<size_t>(cursor_)]->setAccessibleDescription(QString());
  }
  cursor_ = n;
  // A click or a key of the player's; the program's own moves of the focus start nothing.
  if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
      reason == Qt::BacktabFocusReason) {
    highlighting_ = true;
  }
  UpdateHighlights();
}

// Marks the cells again after a change that can affect them all, such as a moved cursor or another
// hint.
void GridView::UpdateHighlights() {
  if (step_) return;
  // The grid may already have its new size while the cells are still those of the old one; the
  // smaller count keeps both lookups in range.
  const int count = std::min(cell_count(), grid_.cell_count());
  for (int n = 0; n < count; ++n) Highlight(n);
}

// Chooses one background for the cell. A hint's cells replace the cursor's marks altogether; among
// them the target wins over a reason, and a reason over a place.
void GridView::Highlight(int n) {
  if (step_) return;
  const Geometry& g = grid_.geometry();
  const int count = std::min(cell_count(), grid_.cell_count());
  if (n < 0 || n >= count) return;
  const bool follow_cursor = highlighting_ && cursor_ >= 0 && cursor_ < count;
  const char digit = follow_cursor ? grid_.entry(cursor_) : '0';
  CellBox::Highlight highlight = CellBox::Highlight::kNone;
  if (!places_.empty()) {
    if (n == places_.target) {
      highlight = CellBox::Highlight::kTarget;
    } else if (std::binary_search(places_.reasons.begin(), places_.reasons.end(), n)) {
      highlight = CellBox::Highlight::kReason;
    } else if (std::binary_search(places_.places.begin(), places_.places.end(), n)) {
      highlight = CellBox::Highlight::kHintPlace;
    }
  } else if (follow_cursor) {
    // Tested before the row, column and block, so an equal digit stands out inside them too. An
    // empty cursor cell gives '0', which matches nothing, and the cursor cell then falls under the
    // unit.
    if (digit != '0' && grid_.entry(n) == digit) {
      highlight = CellBox::Highlight::kSameDigit;
    } else if (g.Row(n) == g.Row(cursor_) || g.Column(n) == g.Column(cursor_) ||
               g.Block(n) == g.Block(cursor_)) {
      highlight = CellBox::Highlight::kUnit;
    }
  }
  CellBox* box = cells_[static_cast<size_t>(n)];
  box->SetHighlight(highlight);
  box->set_marked_note(places_.empty() && digit != '0' ? g.DigitIndex(digit) : -1);
}

void GridView::ShowRowBox(int i) {
  if (i < 0 || static_cast<size_t>(i) >= row_boxes_.size()) return;  // the grid is being rebuilt
  const QString free = FromStd(grid_.row_free(i));
  SideBox* box = row_boxes_[static_cast<size_t>(i)];
  box->setText(free);
  box->setAccessibleDescription(tr("missing from row %1: %2").arg(QString::number(i + 1), free));
}

void GridView::ShowColumnBox(int i) {
  if (i < 0 || static_cast<size_t>(i) >= column_boxes_.size()) return;
  const QString free = FromStd(grid_.column_free(i));
  SideBox* box = column_boxes_[static_cast<size_t>(i)];
  box->setText(free);
  box->setAccessibleDescription(tr("missing from column %1: %2").arg(QString::number(i + 1), free));
}

// Updates just which cells refuse typing, for when the givens change but the digits shown do not.
void GridView::ShowGivens() {
  for (int n = 0; n < std::min(cell_count(), grid_.cell_count()); ++n) {
    cells_[static_cast<size_t>(n)]->setReadOnly(grid_.IsGiven(n));
  }
}

void GridView::DescribeCells() {
  for (int n = 0; n < std::min(cell_count(), grid_.cell_count()); ++n) Name(n);
}

// Gives the cell its current spoken description. It does no range check, so callers pass a cell
// that exists in both the view and the grid.
void GridView::Name(int n) {
  CellBox* box = cells_[static_cast<size_t>(n)];
  const QString name = CellDescription(n);
  if (box->accessibleName() == name) return;
  // Qt tells a screen reader of the new name itself; the missing digits asked for before no
  // longer hold.
  box->setAccessibleName(name);
  if (!box->accessibleDescription().isEmpty()) box->setAccessibleDescription(QString());
}

// Puts the answer in the accessible description and leaves the name alone, for example "row 1
// misses 1 4 7; column 3 misses none".
void GridView::DescribeMissingDigits(int n) {
  if (n < 0 || n >= std::min(cell_count(), grid_.cell_count())) return;
  const Geometry& g = grid_.geometry();
  // The spaces make a screen reader say separate digits: "147" becomes "1 4 7", not one number.
  auto spaced = [](const std::string& digits) {
    QString words;
    for (char digit : digits) {
      if (!words.isEmpty()) words += QLatin1Char(' ');
      words += QLatin1Char(digit);
    }
    return words.isEmpty() ? tr("none") : words;
  };
  const QString text =
      tr("row %1 misses %2; column %3 misses %4")
          .arg(QString::number(g.Row(n) + 1), spaced(grid_.row_free(g.Row(n))),
               QString::number(g.Column(n) + 1), spaced(grid_.column_free(g.Column(n))));
  CellBox* box = cells_[static_cast<size_t>(n)];
  // Asked twice, the same words are said twice: a screen reader speaks a changed description.
  if (box->accessibleDescription() == text) box->setAccessibleDescription(QString());
  box->setAccessibleDescription(text);
}

// Moves the focus for the program, not the player: setFocus without a reason does not switch on
// highlights in OnFocusEntered. The move is made at once or, just after a message box, left in
// pending_focus_ for eventFilter to finish.
void GridView::FocusCell(int n) {
  if (n < 0 || n >= cell_count()) return;
  // A move that waited comes first: the cell it named is the one the focus comes back to.
  const int waiting = pending_focus_;
  // Cleared before any focus moves, so a later activation of the window cannot repeat the old
  // move.
  pending_focus_ = -1;
  if (waiting >= 0 && waiting < cell_count() && waiting != n) {
    cells_[static_cast<size_t>(waiting)]->setFocus();
  }
  QWidget* window = client_->window();
  // No active window in the whole application tells this state from one where another of its
  // windows has the focus; in that case the move is made directly.
  const bool box_just_closed =
      window->isVisible() && !window->isActiveWindow() && QApplication::activeWindow() == nullptr;
  // The window's own focusWidget() remembers its focused child even while the window is inactive.
  const auto* written = qobject_cast<const CellBox*>(window->focusWidget());
  // Recognises the step from a written cell to the next one, wrapping from the last to the first:
  // on 81 cells, (80 + 1) % 81 = 0. The number check leaves out the template, which is -1.
  const bool moving_on =
      written != nullptr && written->number() >= 0 && (written->number() + 1) % cell_count() == n;
  if (box_just_closed && moving_on) {
    // A message box (a refusal, Hint's question) has just closed, and the window is not active
    // again yet. The focus comes back first to the cell that was written, which a screen
    // reader then says with its new digit, and moves on once the window is active.
    pending_focus_ = n;
    return;
  }
  cells_[static_cast<size_t>(n)]->setFocus();
}

// Watches the window and the working cells. It swallows nothing: the base class returns false, so
// the event still reaches its widget.
bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (step_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
    // The player's grid comes back first; the key or click then works on it.
    emit StepInputSeen();
  }
  if (event->type() == QEvent::WindowActivate && pending_focus_ >= 0) {
    // After Qt has given the focus back to where it was.
    QTimer::singleShot(0, this, [this] {
      // Read when the timer fires, not when it is set: a FocusCell or Rebuild in between resets it
      // to -1, and then nothing moves.
      const int n = pending_focus_;
      pending_focus_ = -1;
      if (n >= 0 && n < cell_count()) cells_[static_cast<size_t>(n)]->setFocus();
    });
  }
  return QObject::eventFilter(watched, event);
}

// Home and End stay in the row of cell n; with whole_grid the row changes too, so End goes to row
// 8, column 8 of a 9 x 9 grid, the last cell. The tab reason makes OnFocusEntered treat this as
// the player's move.
void GridView::MoveToEdge(int n, bool end, bool whole_grid) {
  const Geometry& g = grid_.geometry();
  const int last = g.grid_side() - 1;
  const int row = whole_grid ? (end ? last : 0) : g.Row(n);
  cells_[static_cast<size_t>(g.RowCol(row, end ? last : 0))]->setFocus(Qt::TabFocusReason);
}

// Moves with wrap-around at the edges. Adding side keeps the left operand of % from going
// negative: up from row 0 gives (0 - 1 + 9) % 9 = 8. This holds for steps no larger than side.
void GridView::MoveFrom(int n, int row_step, int column_step) {
  const Geometry& g = grid_.geometry();
  const int side = g.grid_side();
  const int row = (g.Row(n) + row_step + side) % side;
  const int column = (g.Column(n) + column_step + side) % side;
  cells_[static_cast<size_t>(g.RowCol(row, column))]->setFocus(Qt::TabFocusReason);
}

// Builds the spoken name, such as "A8, row 1, column 8, 5, given". A cell the grid does not have
// yet is described as empty without reading its entry or notes.
QString GridView::CellDescription(int n) const {
  const Geometry& g = grid_.geometry();
  // The cell as the procedure and Hint name it ("A8"), then as a player counts.
  const QString ref = FromStd(g.CellRef(n));
  const QString row = QString::number(g.Row(n) + 1);
  const QString column = QString::number(g.Column(n) + 1);
  if (n >= grid_.cell_count() || grid_.entry(n) == '0') {
    // A screen reader tells the notes too, as separate words: they are the player's work in an
    // empty cell.
    std::string notes;
    if (n < grid_.cell_count()) AppendDigits(notes, grid_.notes(n), " ");
    if (!notes.empty()) {
      return tr("%1, row %2, column %3, empty, notes %4").arg(ref, row, column, FromStd(notes));
    }
    return tr("%1, row %2, column %3, empty").arg(ref, row, column);
  }
  return tr("%1, row %2, column %3, %4, %5")
      .arg(ref, row, column, FromStd(grid_.CellText(n)),
           grid_.IsGiven(n) ? tr("given") : tr("entered"));
}

// The room the window manager's frame takes around a window; before the window is framed,
// room for a usual title bar and border.
QSize FrameMargins(const QWidget& window) {
  // A window without a frame yet has equal outer and inner sizes. isEmpty() is true as soon as one
  // of the two differences is zero, so a frame with a title bar but no side borders also gets the
  // estimate below.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  if (!frame.isEmpty()) return frame;
  return QSize(8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
}

// Fixes the window to the client's size plus the menu bar, or to the screen's room when that is
// smaller, with the scroll area showing the rest.
void FitToScreen(QMainWindow& window, QScrollArea& scroll, const QWidget& client) {
  QSize size(client.width(), client.height());
  const int menu_height = window.menuBar()->sizeHint().height();
  if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
    const QSize room =
        screen->availableGeometry().size() - FrameMargins(window) - QSize(0, menu_height);
    if (size.width() > room.width() || size.height() > room.height()) {
      // A scroll bar takes room of its own from the other direction.
      const int bar = scroll.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      // With a client of 600 x 700, room for 1000 x 650 and a 16 pixel bar, the height is too
      // large, so the vertical bar widens the window to 616 and the height becomes 650.
      size =
          QSize(std::min(size.width() + (size.height() > room.height() ? bar : 0), room.width()),
                std::min(size.height() + (size.width() > room.width() ? bar : 0), room.height()));
    }
  }
  window.setFixedSize(size.width(), size.height() + menu_height);
  KeepOnScreen(window);
}

void KeepOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!window.isVisible() || screen == nullptr) return;
  // A window that grew (the 16 x 16 grid after the 9 x 9 one) stays inside the screen's room.
  const QRect room = screen->availableGeometry();
  QRect frame = window.frameGeometry();
  // The size is put together from the window's current size and its margins, so a window that has
  // no frame yet is measured with the estimated one.
  frame.setSize(window.size() + FrameMargins(window));
  // Right and bottom come first, left and top last: a window larger than the room then keeps its
  // top left corner, with the title bar and menu, on the screen.
  if (frame.right() > room.right()) frame.moveRight(room.right());
  if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
  if (frame.left() < room.left()) frame.moveLeft(room.left());
  if (frame.top() < room.top()) frame.moveTop(room.top());
  if (frame.topLeft() != window.frameGeometry().topLeft()) window.move(frame.topLeft());
}

}  // namespace zentha::ui

namespace zentha::ui {

// Finds a place for a box of this size next to keep_clear, trying right, left, below and above in
// that order. The first one wholly inside the room wins; with none the result is empty and the
// caller decides.
std::optional<QPoint> PlaceBesideRect(const QSize& size, const QRect& keep_clear,
                                      const QRect& room) {
  const int gap = 8;
  // Lines the box up with keep_clear's top, pushed up if it would run off: top 900, a room down to
  // 1079 and a height of 300 give 779. The inner max keeps the upper bound from falling below the
  // lower one, which std::clamp does not allow, when the box is taller than the room.
  const int top =
      std::clamp(keep_clear.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
  const int left = std::clamp(keep_clear.left(), room.left(),
                              std::max(room.left(), room.right() - size.width()));
  const QPoint tries[] = {{keep_clear.right() + gap, top},
                          {keep_clear.left() - gap - size.width(), top},
                          {left, keep_clear.bottom() + gap},
                          {left, keep_clear.top() - gap - size.height()}};
  for (const QPoint& at : tries) {
    const QRect box(at, size);
    if (room.contains(box) && !box.intersects(keep_clear)) return at;
  }
  return std::nullopt;
}

// Moves the window off the main one if they overlap, and moves the main window too if there is no
// other way. If the screen is too narrow for both, they stay where they are.
void PlaceBeside(QWidget& window, QWidget& main) {
  QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  QRect main_frame = main.frameGeometry();
  QRect frame = window.frameGeometry();
  frame.setSize(window.size() + FrameMargins(window));
  if (!frame.intersects(main_frame)) return;
  const int gap = 8;
  const int top = std::clamp(main_frame.top(), room.top(),
                             std::max(room.top(), room.bottom() - frame.height()));
  // Right of the main window, else left of it, where it stands.
  for (const int left : {main_frame.right() + 1 + gap, main_frame.left() - gap - frame.width()}) {
    const QRect beside(QPoint(left, top), frame.size());
    if (room.contains(beside)) {
      window.move(beside.topLeft());
      return;
    }
  }
  // Else, on a screen wide enough for both, the two side by side in its middle.
  const int width = main_frame.width() + gap + frame.width();
  if (width > room.width()) return;
  // Centres the pair: in a room 1200 wide from 0, frames of 600 and 400 with the gap take 1008, so
  // the main window starts at 96 and the other at 96 + 600 + 8 = 704.
  const int main_left = room.left() + (room.width() - width) / 2;
  // Shifts the main window sideways by the difference and keeps its height on the screen.
  main.move(main.pos() + QPoint(main_left - main_frame.left(), 0));
  // The next line needs the new right edge, and the window system may not have carried out the
  // move yet, so the local copy is moved instead of asking the window again.
  main_frame.moveLeft(main_left);
  window.move(main_frame.right() + 1 + gap, top);
}

}  // namespace zentha::ui
