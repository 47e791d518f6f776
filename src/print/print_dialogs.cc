// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace zentha::print {

bool QtPrintDialogs::ShowPrinterDialog(QPrinter& printer, QWidget* owner) {
  // Printer, copies, duplex, orientation, paper size and the printer's own options (quality,
  // colour mode, paper source); the puzzles always print whole, so no page range.
  QPrintDialog dialog(&printer, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  // The dialog only chooses; printing is the print window's own button.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
      ok->setText(QCoreApplication::translate("PrintDialogs", "OK"));
    }
  }
  return dialog.exec() != QDialog::Accepted;
}

QString QtPrintDialogs::PdfFileName(QWidget* owner, const QString& suggested) {
  QFileDialog dialog(owner, QCoreApplication::translate("PrintDialogs", "Save puzzles as PDF"),
                     suggested, QCoreApplication::translate("PrintDialogs", "PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace zentha::print
