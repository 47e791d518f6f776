#include "ui/file_dialogs.h"

#include <QFileDialog>

namespace zentha::ui {
namespace {

QString Filter() {
  return QStringLiteral("%1 (%2)").arg(QLatin1String(kPuzzleFileType),
                                       QLatin1String(kPuzzleFilePatterns));
}

}  // namespace

QString QtFileDialogs::OpenFileName(const QString& title) {
  return QFileDialog::getOpenFileName(parent_, title, QString(), Filter(), nullptr,
                                      QFileDialog::HideNameFilterDetails);
}

QString QtFileDialogs::SaveFileName(const QString& title) {
  return QFileDialog::getSaveFileName(
      parent_, title, QString(), Filter(), nullptr,
      QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
}

}  // namespace zentha::ui
