// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <cstdint>

namespace zentha::ui {

// The notes of an empty cell by mouse: a right click in notes mode lists every digit of the
// grid, the cell's notes checked; choosing one puts that note on or takes it off.
class NotesMenu : public QMenu {
  Q_OBJECT

 public:
  explicit NotesMenu(QWidget* parent);

  // Shows the menu for cell n at the point: the first `grid_side` digits, `notes` checked.
  void PopUpFor(int n, int grid_side, std::uint16_t notes, const QPoint& global_pos);
  // The item of digit i (0-based), for tests.
  QAction* item(int i) const;

 signals:
  void Chosen(int n, QChar digit);

 private:
  int cell_ = -1;
};

}  // namespace zentha::ui
