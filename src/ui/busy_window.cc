// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busy_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/look.h"

namespace zentha::ui {
namespace {

struct Line {
  const char* text;
  int points;
  bool centred;
};

struct BusyLook {
  const char* name;
  const char* caption;
  Line first;
  Line second;  // text nullptr when there is none
};

BusyLook LookOf(BusyWindow kind) {
  switch (kind) {
    case BusyWindow::kSolving:
      return {"frmSolving", "Solving puzzle", {"Trying to solve puzzle", 18, true}, {}};
    case BusyWindow::kChecking:
      return {"frmChecking", "Zentha Sudoku 2.0", {"Checking level", 18, false}, {}};
    case BusyWindow::kNew:
      return {"frmNew",
              "Create new puzzle",
              {"Creating new puzzle", 18, true},
              {"One moment please", 18, true}};
    case BusyWindow::kCollecting:
      return {"frmCollecting",
              "Collecting puzzles",
              {"Collecting puzzles", 24, true},
              {"One moment please", 12, true}};
    case BusyWindow::kPrinting:
      return {"frmPrinting", "Print puzzles", {"Printing puzzles", 24, false}, {}};
  }
  return {"frmBusy", "", {"", 12, true}, {}};
}

QLabel* MakeLine(const Line& line, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(line.text), parent);
  label->setFont(SansSerifFont(line.points));
  label->setAlignment(line.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  return label;
}

}  // namespace

const char* BusyWindowName(BusyWindow kind) { return LookOf(kind).name; }

BusyDialog::BusyDialog(BusyWindow kind, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind) {
  const BusyLook look = LookOf(kind);
  setObjectName(QString::fromLatin1(look.name));
  setWindowTitle(QString::fromLatin1(look.caption));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_ShowWithoutActivating);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(6);
  layout->addWidget(MakeLine(look.first, this));
  if (look.second.text != nullptr) layout->addWidget(MakeLine(look.second, this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BusyDialog::closeEvent(QCloseEvent* event) {
  // Only the operation that opened the window closes it.
  event->ignore();
}

}  // namespace zentha::ui
