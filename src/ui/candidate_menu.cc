// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/candidate_menu.h"

#include "engine/geometry.h"

namespace zentha::ui {

// Builds all seventeen items once and reuses them: PopUpFor stores the cell and resets what is
// visible and checked, and a later choice emits Chosen for the stored cell. Item i stands for
// digit index i - 1.
CandidateMenu::CandidateMenu(QWidget* parent)
    : QMenu(QStringLiteral("Pop"), parent), checked_(17, false) {
  setObjectName(QStringLiteral("mnuPopup"));
  for (int i = 0; i <= 16; ++i) {
    const QString caption = i == 0 ? QStringLiteral("0") : QString(QChar(kAllDigits[i - 1]));
    QAction* item = addAction(caption);
    item->setObjectName(QStringLiteral("Popup(%1)").arg(i));
    if (i > 0) {
      connect(item, &QAction::triggered, this, [this, i] {
        if (cell_ < 0) return;
        // Read from checked_, not from the item: a checkable action flips its own state before
        // triggered is emitted.
        emit Chosen(cell_, checked_[static_cast<size_t>(i)]
                               ? QString()
                               : QString(QChar(kAllDigits[static_cast<size_t>(i - 1)])));
      });
    }
    items_.push_back(item);
  }
  items_[0]->setEnabled(false);
}

void CandidateMenu::PopUpFor(int n, const std::string& possible, char current,
                             const QPoint& global_pos) {
  cell_ = n;
  for (int i = 1; i <= 16; ++i) {
    items_[static_cast<size_t>(i)]->setVisible(false);
    items_[static_cast<size_t>(i)]->setCheckable(false);
    checked_[static_cast<size_t>(i)] = false;
  }
  for (char digit : possible) {
    items_[static_cast<size_t>(DigitIndexOf(digit, 16) + 1)]->setVisible(true);
  }
  // Hidden after the loop, because a digit index of -1 would have shown item 0.
  items_[0]->setVisible(false);
  const int index = DigitIndexOf(current, 16) + 1;
  if (index > 0) {
    QAction* item = items_[static_cast<size_t>(index)];
    item->setCheckable(true);
    item->setChecked(true);
    checked_[static_cast<size_t>(index)] = true;
  }
  // popup() returns at once, so cell_ and checked_ must hold until an item is chosen.
  popup(global_pos);
}

}  // namespace zentha::ui
