// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zentha::ui {

// The file-type entry of the puzzle file dialogs, and the files it lets the user pick: ".sud"
// files and row files.
inline constexpr const char* kPuzzleFileType = "Zentha Sudoku Puzzle(.sud)";
inline constexpr const char* kPuzzleFilePatterns = "*.sud *.txt";

// The open and save dialogs for puzzle files. Each starts with an empty file name; an empty
// result means the user cancelled. The save dialog asks no overwrite question of its own.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual QString OpenFileName(const QString& title) = 0;
  virtual QString SaveFileName(const QString& title) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  void set_parent(QWidget* parent) { parent_ = parent; }
  QString OpenFileName(const QString& title) override;
  QString SaveFileName(const QString& title) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace zentha::ui
