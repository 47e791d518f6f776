// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "book/level_names.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zentha::print {

class PrintCommands;

// The print puzzles window (`frmPrint`): levels to print, random order, level captions, the
// number of puzzles and of puzzles on a page, and the printer settings; below the buttons, in
// a window grown to hold it, the choice to print the solutions as well. Made fresh each time
// it is shown; it closes itself once the puzzles are printed.
class PrintWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PrintWindow(PrintCommands& commands, QWidget* parent = nullptr);

  QGroupBox* level_frame() const { return frame_; }
  QCheckBox* level_box(int level) const { return level_boxes_[static_cast<size_t>(level)]; }
  QCheckBox* random_box() const { return random_box_; }
  QCheckBox* names_box() const { return names_box_; }
  QCheckBox* solutions_box() const { return solutions_box_; }
  QComboBox* count_box() const { return count_box_; }
  QComboBox* per_page_box() const { return per_page_box_; }
  QPushButton* cancel_button() const { return cancel_button_; }
  QPushButton* print_button() const { return print_button_; }
  QPushButton* settings_button() const { return settings_button_; }
  // The digits of the checked levels, in index order.
  const std::string& selected_levels() const { return selected_levels_; }

  // The buttons' commands.
  void Print();
  void ShowPrinterSettings();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills the controls from the print settings; once, when the window first shows.
  void Activate();
  void RebuildSelectedLevels();
  void OnLevelBoxClicked();

  PrintCommands& commands_;
  bool activated_ = false;
  std::string selected_levels_;

  QGroupBox* frame_ = nullptr;
  std::array<QCheckBox*, kLevelCount> level_boxes_{};
  QCheckBox* random_box_ = nullptr;
  QCheckBox* names_box_ = nullptr;
  QLabel* count_label_ = nullptr;
  QComboBox* count_box_ = nullptr;
  QLabel* per_page_label_ = nullptr;
  QComboBox* per_page_box_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* print_button_ = nullptr;
  QPushButton* settings_button_ = nullptr;
  QCheckBox* solutions_box_ = nullptr;
};

}  // namespace zentha::print
