// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zentha::ui {

// The procedure window (`frmStatus`): the solving procedure of the last solve, in a
// fixed-pitch font so that its status grids line up. The player can walk its lines with a
// caret (a click, the arrow keys, Page Up and Page Down): the window names the line it is on,
// and the main window shows that step on the grid.
class ProcedureWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProcedureWindow(QWidget* parent = nullptr);

  void SetProcedure(std::string_view procedure);
  QString procedure_text() const;
  // Marks a line (from 0) as the step shown, with the words of the status line beside Close;
  // -1 marks none and empties the status line.
  void MarkStep(int line, const QString& status);
  int marked_line() const { return marked_line_; }
  QString status_text() const;
  QPlainTextEdit* text_box() const { return txt_status_; }

 signals:
  // The player moved the caret to a line (from 0).
  void LineChosen(int line);
  // The window closes.
  void Closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A click on the line the caret already stands on shows its step again, once the grid has
  // gone back to the player's.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* txt_status_;
  QPushButton* btn_close_;
  QLabel* step_status_;
  int marked_line_ = -1;
  // Raised while the program itself sets the text, whose caret moves are not the player's.
  bool setting_ = false;
};

}  // namespace zentha::ui
