// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/notes_menu.h"

#include "engine/geometry.h"

namespace zentha::ui {

// Builds sixteen checkable items once and reuses them for every cell, with PopUpFor setting up the
// items and cell_ before each showing. The click handler reads cell_ when an item is triggered,
// and emits nothing while it is still -1.
NotesMenu::NotesMenu(QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("mnuNotes"));
  for (int i = 0; i < 16; ++i) {
    const QChar digit = QChar::fromLatin1(kAllDigits[static_cast<size_t>(i)]);
    QAction* item = addAction(QString(digit));
    item->setObjectName(QStringLiteral("Note(%1)").arg(digit));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, digit] {
      if (cell_ >= 0) emit Chosen(cell_, digit);
    });
  }
}

QAction* NotesMenu::item(int i) const { return actions().value(i); }

void NotesMenu::PopUpFor(int n, int grid_side, std::uint16_t notes, const QPoint& global_pos) {
  cell_ = n;
  const QList<QAction*> items = actions();
  for (int i = 0; i < items.size(); ++i) {
    items[i]->setVisible(i < grid_side);
    // Bit i belongs to item i, so notes 0b101 checks the first and third. setChecked does not emit
    // triggered, so no Chosen goes out here.
    items[i]->setChecked((notes & (1u << i)) != 0);
  }
  popup(global_pos);
}

}  // namespace zentha::ui
