// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busy_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/look.h"

namespace zentha::ui {
namespace {

// Builds the small window shown during a long operation from a fixed table of texts. LookOf picks
// the entry for the kind, the constructor turns its one or two lines into labels through MakeLine,
// and BusyWindowName reads the object name from the same entry. Texts stay English in the table
// and are translated when a window is built, so a window already open keeps its language.
struct Line {
  const char* text;
  int points;
  bool centred;
};

// The captions and lines are the English texts, translated where they are shown.
struct BusyLook {
  const char* name;
  const char* caption;
  Line first;
  Line second;  // text nullptr when there is none
};

BusyLook LookOf(BusyWindow kind) {
  switch (kind) {
    case BusyWindow::kSolving:
      return {"frmSolving",
              QT_TRANSLATE_NOOP("BusyWindow", "Solving puzzle"),
              {QT_TRANSLATE_NOOP("BusyWindow", "Trying to solve puzzle"), 18, true},
              {}};
    case BusyWindow::kChecking:
      return {"frmChecking",
              QT_TRANSLATE_NOOP("BusyWindow", "Zentha Sudoku 2.0"),
              {QT_TRANSLATE_NOOP("BusyWindow", "Checking level"), 18, false},
              {}};
    case BusyWindow::kNew:
      return {"frmNew",
              QT_TRANSLATE_NOOP("BusyWindow", "Create new puzzle"),
              {QT_TRANSLATE_NOOP("BusyWindow", "Creating new puzzle"), 18, true},
              {QT_TRANSLATE_NOOP("BusyWindow", "One moment please"), 18, true}};
    case BusyWindow::kCollecting:
      return {"frmCollecting",
              QT_TRANSLATE_NOOP("BusyWindow", "Collecting puzzles"),
              {QT_TRANSLATE_NOOP("BusyWindow", "Collecting puzzles"), 24, true},
              {QT_TRANSLATE_NOOP("BusyWindow", "One moment please"), 12, true}};
    case BusyWindow::kPrinting:
      return {"frmPrinting",
              QT_TRANSLATE_NOOP("BusyWindow", "Print puzzles"),
              {QT_TRANSLATE_NOOP("BusyWindow", "Printing puzzles"), 24, false},
              {}};
  }
  // Reached only for a value that no case names. The first line is empty but not nullptr, since
  // the constructor passes it on without a test.
  return {"frmBusy", "", {"", 12, true}, {}};
}

// A caption or line of the table in the user's language.
QString Translated(const char* text) { return QCoreApplication::translate("BusyWindow", text); }

QLabel* MakeLine(const Line& line, QWidget* parent) {
  auto* label = new QLabel(Translated(line.text), parent);
  label->setFont(SansSerifFont(line.points));
  label->setAlignment(line.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  return label;
}

}  // namespace

// The BusyLook is a temporary, but name points to a string literal, so the returned pointer stays
// valid.
const char* BusyWindowName(BusyWindow kind) { return LookOf(kind).name; }

BusyDialog::BusyDialog(BusyWindow kind, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind) {
  const BusyLook look = LookOf(kind);
  setObjectName(QString::fromLatin1(look.name));
  setWindowTitle(Translated(look.caption));
  setWindowIcon(ProgramIcon());
  // Showing the window leaves the keyboard focus with the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(6);
  layout->addWidget(MakeLine(look.first, this));
  if (look.second.text != nullptr) layout->addWidget(MakeLine(look.second, this));
  // The window takes the size its layout asks for and cannot be resized, so longer translated
  // lines widen it instead of being cut off.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// An ignored close event makes close() return false and leaves the window open, so the owner has
// to hide or delete it.
void BusyDialog::closeEvent(QCloseEvent* event) {
  // Only the operation that opened the window closes it.
  event->ignore();
}

}  // namespace zentha::ui
