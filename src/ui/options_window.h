// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zentha::ui {

class MainWindow;

// The options window (`FrmOptions`): the grid size, which OK applies, and three switches that
// take effect the moment they are clicked; and the command that fills the book.
class OptionsWindow : public QWidget {
  Q_OBJECT

 public:
  OptionsWindow(MainWindow& main, QWidget* parent);

  // OK: applies the grid size and closes the window.
  void Accept();
  // The "Fill book" command.
  void FillBook();

 private:
  void LoadFromOptions();

  MainWindow& main_;
  QGroupBox* frame_;
  QRadioButton* grid_size_3_;
  QRadioButton* grid_size_4_;
  QCheckBox* chk_guessing_;
  QCheckBox* chk_auto_create_;
  QCheckBox* chk_right_click_;
  QPushButton* btn_ok_;
  QPushButton* btn_fill_book_;
};

}  // namespace zentha::ui
