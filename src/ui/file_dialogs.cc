// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <string_view>

namespace zentha::ui {
namespace {

// Every dialog starts in the same folder, the one the program was started in: nothing is
// remembered between commands, not even the folder the last dialog was left at.
QString StartFolder() { return QDir::currentPath(); }

// The file-type entry's name is shown in the user's language, its patterns as they are.
static_assert(std::string_view(kPuzzleFileType) ==
              QT_TRANSLATE_NOOP("FileDialogs", "Zentha Sudoku Puzzle(.sud)"));

QString Filter() {
  return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("FileDialogs", kPuzzleFileType),
                                       QLatin1String(kPuzzleFilePatterns));
}

}  // namespace

QString QtFileDialogs::OpenFileName(const QString& title) {
  return QFileDialog::getOpenFileName(parent_, title, StartFolder(), Filter(), nullptr,
                                      QFileDialog::HideNameFilterDetails);
}

QString QtFileDialogs::SaveFileName(const QString& title) {
  return QFileDialog::getSaveFileName(
      parent_, title, StartFolder(), Filter(), nullptr,
      QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
}

}  // namespace zentha::ui
