// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>

namespace zentha::ui {

// A cell of the main window's grid (`txtCELL`): one character, centred, red or black text.
// Its own edit context menu never appears; a right click is handed to the main window.
class CellBox : public QLineEdit {
  Q_OBJECT

 public:
  // The number of the hidden template, from which the cells take their font and size.
  static constexpr int kTemplate = -1;
  // Cell `number` of the grid, counted from 0, or the template.
  CellBox(int number, QWidget* parent);

  int number() const { return number_; }
  QColor text_color() const { return text_color_; }
  void SetTextColor(const QColor& color);
  // On a 16 x 16 grid the letters a to g typed from the keyboard are the digits A to G.
  void set_letters_upper_case(bool upper) { letters_upper_case_ = upper; }
  // What hovering over the cell tells: the grid's keys.
  void set_tip(const QString& tip) { tip_ = tip; }
  const QString& tip() const { return tip_; }
  // The player's notes, drawn small in an empty cell: digit i (0-based) in its own place of a
  // grid_size x grid_size layout, 1 at the top left.
  void SetNotes(std::uint16_t notes, int grid_size);
  std::uint16_t notes() const { return notes_; }
  // In notes mode a digit typed into the empty cell is a note; the cell wears a frame while it
  // has the focus.
  void set_notes_mode(bool on);
  bool notes_mode() const { return notes_mode_; }
  // What the cell's background says while the player works: the row, column and block being
  // worked on, the digit being worked on, or the cells a hint speaks of.
  // While the player looks at a hint or a step of the procedure: the unit it speaks of (the
  // hint's colour), the cell it decides or names, and the cells that prove it.
  enum class Highlight { kNone, kUnit, kSameDigit, kHintPlace, kTarget, kReason };
  void SetHighlight(Highlight highlight);
  Highlight highlight() const { return highlight_; }
  // The note of this digit (0-based) is marked; -1 for none.
  void set_marked_note(int digit);
  int marked_note() const { return marked_note_; }
  // A step of the procedure shown on the cell: the notes it strikes, the notes that prove it
  // and the digit it places (-1 for none), each in a colour of its own. All 0 and -1: none.
  struct StepNotes {
    std::uint16_t struck = 0;
    std::uint16_t proving = 0;
    int placed = -1;
    bool operator==(const StepNotes&) const = default;
  };
  void SetStepNotes(const StepNotes& notes);
  const StepNotes& step_notes() const { return step_notes_; }

 signals:
  // The right button alone was pressed on the cell.
  void RightClicked(int number, const QPoint& global_pos);
  // An arrow key asks for the neighbouring cell.
  void MoveRequested(int number, int row_step, int column_step);
  // Home or End asks for the first or last cell of the row; with Ctrl, of the grid.
  void EdgeRequested(int number, bool end, bool whole_grid);
  // The key that tells a screen reader the digits missing from the cell's row and column.
  void MissingDigitsRequested(int number);
  // A note's key: a digit typed in notes mode into the empty cell, Ctrl and a digit, or on
  // 16 x 16 Ctrl+Shift and a letter A to G.
  void NoteTyped(int number, QChar digit);
  // The cell got the keyboard focus.
  void FocusEntered(int number, Qt::FocusReason reason);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int number_;
  QColor text_color_;
  bool letters_upper_case_ = false;
  QString tip_;
  void ApplyColours();

  std::uint16_t notes_ = 0;
  int notes_grid_size_ = 3;
  bool notes_mode_ = false;
  Highlight highlight_ = Highlight::kNone;
  int marked_note_ = -1;
  StepNotes step_notes_;
};

// A narrow box beside a row or below a column of the grid that lists the digits still missing
// from it (`txtHorPos`, `txtVerPos`): read-only, no border, the button-face colour. A column
// box writes its digits one below the other.
class SideBox : public QWidget {
  Q_OBJECT

 public:
  SideBox(Qt::Orientation orientation, QWidget* parent);

  QString text() const { return text_; }
  void setText(const QString& text);
  // Height the box needs to show every digit of a text of the given length.
  int HeightFor(int characters) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation orientation_;
  QString text_;
};

}  // namespace zentha::ui
