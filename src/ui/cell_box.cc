// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "ui/look.h"

namespace zentha::ui {
namespace {

QColor CellBackground(CellBox::Highlight highlight) {
  switch (highlight) {
    case CellBox::Highlight::kUnit:
      return kUnitHighlight;
    case CellBox::Highlight::kSameDigit:
      return kSameDigitHighlight;
    case CellBox::Highlight::kHintPlace:
      return kHintHighlight;
    case CellBox::Highlight::kTarget:
      return kTargetHighlight;
    case CellBox::Highlight::kReason:
      return kReasonHighlight;
    case CellBox::Highlight::kNone:
      break;
  }
  return kCellBackground;
}

}  // namespace

CellBox::CellBox(int number, QWidget* parent) : QLineEdit(parent), number_(number) {
  // The classic design's name: its box array holds the template at 0 and cell n at n + 1.
  setObjectName(QStringLiteral("txtCELL(%1)").arg(number + 1));
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setTextMargins(0, 0, 0, 0);
  // A file dropped on the grid is loaded by the window, not typed into a cell.
  setAcceptDrops(false);
  SetTextColor(kCellRed);
}

void CellBox::SetTextColor(const QColor& color) {
  text_color_ = color;
  ApplyColours();
}

void CellBox::SetHighlight(Highlight highlight) {
  if (highlight == highlight_) return;
  highlight_ = highlight;
  ApplyColours();
}

void CellBox::ApplyColours() {
  QPalette pal = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Text, text_color_);
    // Red and black digits need a light cell, also in a dark desktop theme; the highlights are
    // light too, so every digit reads through them.
    pal.setColor(group, QPalette::Base, CellBackground(highlight_));
  }
  // The selection stays visible when the cell loses the focus.
  pal.setColor(QPalette::Inactive, QPalette::Highlight,
               pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               pal.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(pal);
}

void CellBox::set_notes_mode(bool on) {
  if (on == notes_mode_) return;
  notes_mode_ = on;
  update();
}

void CellBox::set_marked_note(int digit) {
  if (digit == marked_note_) return;
  marked_note_ = digit;
  if (notes_ != 0) update();
}

void CellBox::SetStepNotes(const StepNotes& notes) {
  if (notes == step_notes_) return;
  step_notes_ = notes;
  update();
}

void CellBox::SetNotes(std::uint16_t notes, int grid_size) {
  if (notes == notes_ && grid_size == notes_grid_size_) return;
  notes_ = notes;
  notes_grid_size_ = grid_size;
  update();
}

void CellBox::paintEvent(QPaintEvent* event) {
  const bool framed = notes_mode_ && hasFocus();
  const bool with_notes = notes_ != 0 && text().isEmpty();
  if (!with_notes) {
    QLineEdit::paintEvent(event);
    if (!framed) return;
  }
  QPainter painter(this);
  if (with_notes) {
    // The empty cell's panel alone: the text caret would stand over the middle note.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  }
  if (framed) {
    // Notes mode shows on the cursor cell: a frame in the colour of the notes.
    painter.setPen(QPen(kNoteColour, 2, Qt::DashLine));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  if (!with_notes) return;
  QFont small = font();
  small.setBold(false);
  // Each note in a square of its own.
  const int places = notes_grid_size_;
  const QRectF inner = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  const qreal place = inner.width() / places;
  // As large as a place allows: on 16 x 16 a place is only six pixels at scale 1.
  small.setPixelSize(std::max(6, static_cast<int>(place * 0.95)));
  small.setHintingPreference(QFont::PreferFullHinting);
  QFont marked = small;
  marked.setBold(true);
  for (int digit = 0; digit < places * places; ++digit) {
    const unsigned bit = 1u << digit;
    if ((notes_ & bit) == 0) continue;
    const QRectF square(inner.left() + (digit % places) * place,
                        inner.top() + (digit / places) * place, place, place);
    // A shown step's marks come first: the digit placed, a struck candidate, a proving one.
    QColor colour = kNoteColour;
    bool bold = digit == marked_note_;
    if (digit == marked_note_) colour = kMarkedNoteColour;
    const bool struck = (step_notes_.struck & bit) != 0;
    if (digit == step_notes_.placed) {
      colour = kPlacedNoteColour;
      bold = true;
    } else if (struck) {
      colour = kStruckNoteColour;
      bold = true;
    } else if ((step_notes_.proving & bit) != 0) {
      colour = kProvingNoteColour;
      bold = true;
    }
    painter.setFont(bold ? marked : small);
    painter.setPen(colour);
    painter.drawText(square, Qt::AlignCenter,
                     QString(QChar::fromLatin1("123456789ABCDEFG"[digit])));
    if (digit == step_notes_.placed) {
      painter.setPen(QPen(kPlacedNoteColour, 1));
      painter.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
    } else if (struck) {
      // Crossed out, so that a struck candidate reads apart from a proving one without colour.
      painter.setPen(QPen(kStruckNoteColour, 1.2));
      painter.drawLine(square.bottomLeft() + QPointF(1, -1), square.topRight() + QPointF(-1, 1));
    }
  }
}

void CellBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    if (event->buttons() == Qt::RightButton) {
      setFocus(Qt::MouseFocusReason);
      emit RightClicked(number_, event->globalPosition().toPoint());
    }
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void CellBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void CellBox::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  // The keyboard's way to the list of possible digits, as a right click opens it.
  if ((event->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
      (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    emit RightClicked(number_, mapToGlobal(QPoint(0, height())));
    return;
  }
  if (event->key() == Qt::Key_F3 && mods == Qt::NoModifier) {
    emit MissingDigitsRequested(number_);
    return;
  }
  if ((event->key() == Qt::Key_Home || event->key() == Qt::Key_End) &&
      (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
    emit EdgeRequested(number_, event->key() == Qt::Key_End, mods == Qt::ControlModifier);
    return;
  }
  if (mods == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Left:
        emit MoveRequested(number_, 0, -1);
        return;
      case Qt::Key_Right:
        emit MoveRequested(number_, 0, 1);
        return;
      case Qt::Key_Up:
        emit MoveRequested(number_, -1, 0);
        return;
      case Qt::Key_Down:
        emit MoveRequested(number_, 1, 0);
        return;
      default:
        break;
    }
  }
  // Ctrl and a digit is a note, whatever the mode; in notes mode a key typed into an empty
  // cell is one too.
  if (mods == Qt::ControlModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
    emit NoteTyped(number_, QChar(u'1' + (event->key() - Qt::Key_1)));
    return;
  }
  // On 16 x 16, Ctrl+Shift and a letter A to G is that note (Ctrl+C copies the grid).
  if (letters_upper_case_ && mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
      event->key() >= Qt::Key_A && event->key() <= Qt::Key_G) {
    emit NoteTyped(number_, QChar(u'A' + (event->key() - Qt::Key_A)));
    return;
  }
  // A key with Ctrl or Alt that is no command of the window (Alt+C) never becomes the cell's
  // text; the window's commands took theirs before the cell saw them.
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    event->ignore();
    return;
  }
  // A cell holds one character: typing over a digit replaces it, and Delete removes it
  // wherever the cursor stands.
  const QString typed = event->text();
  const bool printable = typed.size() == 1 && typed.at(0).isPrint();
  // Shift is how a capital letter (a digit A to G on 16 x 16) is typed.
  if (notes_mode_ && printable && text().isEmpty() &&
      (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    emit NoteTyped(number_, letters_upper_case_ ? typed.at(0).toUpper() : typed.at(0));
    return;
  }
  if (!text().isEmpty() && !hasSelectedText() &&
      (printable || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
    selectAll();
  }
  if (letters_upper_case_ && printable && typed.at(0) >= QLatin1Char('a') &&
      typed.at(0) <= QLatin1Char('g')) {
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed.toUpper(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&upper);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool CellBox::event(QEvent* event) {
  // The grid's keys on hover; shown here rather than set as the tool tip, which a screen
  // reader would read out with every cell.
  if (event->type() == QEvent::ToolTip && !tip_.isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip_, this);
    return true;
  }
  // The Menu key's context menu event: the key itself opened the list of possible digits.
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
    event->accept();
    return true;
  }
  // Undo, redo, copy and paste act on the whole grid: the window's keys, not the cell's own.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination combination = key->keyCombination();
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
        combination == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
        combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void CellBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A digit the next key replaces is selected; the puzzle's own digits are not replaced.
  if (event->reason() != Qt::MouseFocusReason && !isReadOnly()) selectAll();
  emit FocusEntered(number_, event->reason());
}

void CellBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (notes_mode_) update();  // the notes-mode frame goes with the focus
}

SideBox::SideBox(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
  setFont(SansSerifFont(8));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  setFocusPolicy(Qt::NoFocus);
}

void SideBox::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

int SideBox::HeightFor(int characters) const { return characters * fontMetrics().height() + 4; }

void SideBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::ButtonText));
  if (orientation_ == Qt::Horizontal) {
    painter.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
    return;
  }
  const int line = fontMetrics().height();
  for (qsizetype i = 0; i < text_.size(); ++i) {
    painter.drawText(QRect(0, 2 + static_cast<int>(i) * line, width(), line), Qt::AlignCenter,
                     text_.mid(i, 1));
  }
}

}  // namespace zentha::ui
