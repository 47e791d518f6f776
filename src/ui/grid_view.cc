// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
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
  return grid_size == 4 ? QSize(Twips(9735) - 6, Twips(10455) - 49)
                        : QSize(Twips(7665) - 6, Twips(7620) - 49);
}

QString FromStd(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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

CellBox* GridView::MakeCell(int number) {
  auto* cell = new CellBox(number, client_);
  if (number != CellBox::kTemplate) {
    cell->setFont(cell_template_->font());
    cell->resize(cell_template_->size());
    cell->set_letters_upper_case(grid_.geometry().grid_size() == 4);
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
    cell->set_notes_mode(notes_mode_);
  }
  return cell;
}

void GridView::Rebuild() {
  for (CellBox* cell : cells_) delete cell;
  for (SideBox* box : row_boxes_) delete box;
  for (SideBox* box : column_boxes_) delete box;
  cells_.clear();
  row_boxes_.clear();
  column_boxes_.clear();
  cursor_ = -1;
  pending_focus_ = -1;
  places_.clear();
  SizeCells();
  BuildGrid();
}

void GridView::SizeCells() {
  const int grid_size = grid_.geometry().grid_size();
  CellBox* model = cell_template_;
  if (grid_size == 3) {
    model->setFont(ArialFont(16));
    cell_size_ = 32;
  } else {
    model->setFont(ArialFont(8, true));
    cell_size_ = 24;
  }
  model->resize(cell_size_, cell_size_);

  // The client area of the design, made taller when a column box's digits would not fit.
  const int side = grid_.geometry().grid_side();
  const int last_top = kGridTop + (side - 1) * cell_size_ + (side - 1) / grid_size * kBlockGap;
  const int column_box_top = last_top + cell_size_ + 10;
  QSize client = ClientSize(grid_size);
  client.setHeight(
      std::max(client.height(), column_box_top + column_box_template_->HeightFor(side) + 4));
  client_->setFixedSize(client);
}

void GridView::BuildGrid() {
  const Geometry& g = grid_.geometry();
  const int size = g.grid_size();
  const int side = g.grid_side();
  const int w = cell_size_;
  const int h = cell_size_;

  label_->move((size * 10 + side * w + 2 * kGridLeft) / 2 - label_->width() / 2, 0);

  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      CellBox* cell = MakeCell(static_cast<int>(cells_.size()));
      cell->move(kGridLeft + c * w + c / size * kBlockGap, kGridTop + r * h + r / size * kBlockGap);
      cells_.push_back(cell);
      cell->setAccessibleName(CellDescription(cell->number()));
      cell->show();
    }
  }
  const int column_box_height =
      std::max(kColumnBoxHeight, column_box_template_->HeightFor(side));
  for (int i = 0; i < side; ++i) {
    // Named and described as the user counts them, from 1.
    const int shown = i + 1;
    const CellBox* row_end = cells_[static_cast<size_t>(g.RowCol(i, side - 1))];
    auto* row_box = new SideBox(Qt::Horizontal, client_);
    row_box->setObjectName(QStringLiteral("txtHorPos(%1)").arg(shown));
    row_box->setText(row_box_template_->text());
    row_box->setAccessibleName(tr("row %1 missing digits").arg(shown));
    row_box->setGeometry(row_end->x() + w + 10, row_end->y() + h / 2 - kRowBoxHeight / 2,
                         kRowBoxWidth, kRowBoxHeight);
    row_boxes_.push_back(row_box);
    row_box->show();

    const CellBox* column_end = cells_[static_cast<size_t>(g.RowCol(side - 1, i))];
    auto* column_box = new SideBox(Qt::Vertical, client_);
    column_box->setObjectName(QStringLiteral("txtVerPos(%1)").arg(shown));
    column_box->setText(column_box_template_->text());
    column_box->setAccessibleName(tr("column %1 missing digits").arg(shown));
    column_box->setGeometry(column_end->x() + w / 2 - kColumnBoxWidth / 2, column_end->y() + h + 10,
                            kColumnBoxWidth, column_box_height);
    column_boxes_.push_back(column_box);
    column_box->show();
  }
}

void GridView::ShowCell(int n) {
  if (n < 0 || n >= cell_count()) return;
  CellBox* box = cells_[static_cast<size_t>(n)];
  const QString text = FromStd(grid_.CellText(n));
  if (box->text() != text) {
    showing_ = true;
    box->setText(text);
    showing_ = false;
  }
  const QColor colour = grid_.black(n) ? kCellBlack : kCellRed;
  if (box->text_color() != colour) box->SetTextColor(colour);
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

void GridView::SetNotesMode(bool on) {
  notes_mode_ = on;
  highlighting_ = true;
  for (CellBox* cell : cells_) cell->set_notes_mode(on);
}

void GridView::ShowPlaces(const std::vector<int>& cells) {
  places_ = cells;
  UpdateHighlights();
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

void GridView::UpdateHighlights() {
  const int count = std::min(cell_count(), grid_.cell_count());
  for (int n = 0; n < count; ++n) Highlight(n);
}

void GridView::Highlight(int n) {
  const Geometry& g = grid_.geometry();
  const int count = std::min(cell_count(), grid_.cell_count());
  if (n < 0 || n >= count) return;
  const bool follow_cursor = highlighting_ && cursor_ >= 0 && cursor_ < count;
  const char digit = follow_cursor ? grid_.entry(cursor_) : '0';
  CellBox::Highlight highlight = CellBox::Highlight::kNone;
  if (!places_.empty()) {
    if (std::binary_search(places_.begin(), places_.end(), n)) {
      highlight = CellBox::Highlight::kHintPlace;
    }
  } else if (follow_cursor) {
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

void GridView::DescribeCells() {
  for (int n = 0; n < std::min(cell_count(), grid_.cell_count()); ++n) Name(n);
}

void GridView::Name(int n) {
  CellBox* box = cells_[static_cast<size_t>(n)];
  const QString name = CellDescription(n);
  if (box->accessibleName() == name) return;
  // Qt tells a screen reader of the new name itself; the missing digits asked for before no
  // longer hold.
  box->setAccessibleName(name);
  if (!box->accessibleDescription().isEmpty()) box->setAccessibleDescription(QString());
}

void GridView::DescribeMissingDigits(int n) {
  if (n < 0 || n >= std::min(cell_count(), grid_.cell_count())) return;
  const Geometry& g = grid_.geometry();
  auto spaced = [](const std::string& digits) {
    QString words;
    for (char digit : digits) {
      if (!words.isEmpty()) words += QLatin1Char(' ');
      words += QLatin1Char(digit);
    }
    return words.isEmpty() ? tr("none") : words;
  };
  const QString text = tr("row %1 misses %2; column %3 misses %4")
                           .arg(QString::number(g.Row(n) + 1),
                                spaced(grid_.row_free(g.Row(n))),
                                QString::number(g.Column(n) + 1),
                                spaced(grid_.column_free(g.Column(n))));
  CellBox* box = cells_[static_cast<size_t>(n)];
  // Asked twice, the same words are said twice: a screen reader speaks a changed description.
  if (box->accessibleDescription() == text) box->setAccessibleDescription(QString());
  box->setAccessibleDescription(text);
}

void GridView::FocusCell(int n) {
  if (n < 0 || n >= cell_count()) return;
  // A move that waited comes first: the cell it named is the one the focus comes back to.
  const int waiting = pending_focus_;
  pending_focus_ = -1;
  if (waiting >= 0 && waiting < cell_count() && waiting != n) {
    cells_[static_cast<size_t>(waiting)]->setFocus();
  }
  QWidget* window = client_->window();
  const bool box_just_closed =
      window->isVisible() && !window->isActiveWindow() && QApplication::activeWindow() == nullptr;
  const auto* written = qobject_cast<const CellBox*>(window->focusWidget());
  const bool moving_on = written != nullptr && written->number() >= 0 &&
                         (written->number() + 1) % cell_count() == n;
  if (box_just_closed && moving_on) {
    // A message box (a refusal, Hint's question) has just closed, and the window is not active
    // again yet. The focus comes back first to the cell that was written, which a screen
    // reader then says with its new digit, and moves on once the window is active.
    pending_focus_ = n;
    return;
  }
  cells_[static_cast<size_t>(n)]->setFocus();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && pending_focus_ >= 0) {
    // After Qt has given the focus back to where it was.
    QTimer::singleShot(0, this, [this] {
      const int n = pending_focus_;
      pending_focus_ = -1;
      if (n >= 0 && n < cell_count()) cells_[static_cast<size_t>(n)]->setFocus();
    });
  }
  return QObject::eventFilter(watched, event);
}

void GridView::MoveToEdge(int n, bool end, bool whole_grid) {
  const Geometry& g = grid_.geometry();
  const int last = g.grid_side() - 1;
  const int row = whole_grid ? (end ? last : 0) : g.Row(n);
  cells_[static_cast<size_t>(g.RowCol(row, end ? last : 0))]->setFocus(Qt::TabFocusReason);
}

void GridView::MoveFrom(int n, int row_step, int column_step) {
  const Geometry& g = grid_.geometry();
  const int side = g.grid_side();
  const int row = (g.Row(n) + row_step + side) % side;
  const int column = (g.Column(n) + column_step + side) % side;
  cells_[static_cast<size_t>(g.RowCol(row, column))]->setFocus(Qt::TabFocusReason);
}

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
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  if (!frame.isEmpty()) return frame;
  return QSize(8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
}

void FitToScreen(QMainWindow& window, QScrollArea& scroll, const QWidget& client) {
  QSize size(client.width(), client.height());
  const int menu_height = window.menuBar()->sizeHint().height();
  if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
    const QSize room =
        screen->availableGeometry().size() - FrameMargins(window) - QSize(0, menu_height);
    if (size.width() > room.width() || size.height() > room.height()) {
      // A scroll bar takes room of its own from the other direction.
      const int bar = scroll.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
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
  frame.setSize(window.size() + FrameMargins(window));
  if (frame.right() > room.right()) frame.moveRight(room.right());
  if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
  if (frame.left() < room.left()) frame.moveLeft(room.left());
  if (frame.top() < room.top()) frame.moveTop(room.top());
  if (frame.topLeft() != window.frameGeometry().topLeft()) window.move(frame.topLeft());
}

}  // namespace zentha::ui
