// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <string>
#include <vector>

class QAction;

namespace zentha::ui {

// The pop-up of a cell's possible digits (`mnuPopup`): the items "0" to "G" (`Popup(i)`), of
// which only the possible digits show; the cell's own digit is checked. Choosing an unchecked
// digit asks for it in the cell, choosing the checked one asks to empty the cell.
class CandidateMenu : public QMenu {
  Q_OBJECT

 public:
  explicit CandidateMenu(QWidget* parent);

  QAction* item(int i) const { return items_[static_cast<size_t>(i)]; }
  // Shows the menu for cell n at the point: the digits of `possible`, `current` checked ('0'
  // for an empty cell).
  void PopUpFor(int n, const std::string& possible, char current, const QPoint& global_pos);
  // Forgets the cell, as when the grid is rebuilt.
  void Forget() { cell_ = -1; }

 signals:
  // The cell's text that the chosen item asks for: a digit, or "" to empty it.
  void Chosen(int n, const QString& text);

 private:
  std::vector<QAction*> items_;
  std::vector<bool> checked_;
  int cell_ = -1;  // none
};

}  // namespace zentha::ui
