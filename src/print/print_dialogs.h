// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zentha::print {

// The dialogs of printing: the printer settings and, when the pages go into a PDF file, the
// question where to save it. Tests put their own in place of the Qt ones.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Lets the user choose the printer and its settings; a confirmed choice is set on the
  // printer and lasts for the run. True when the dialog was cancelled (the printer is then
  // left as it was).
  virtual bool ShowPrinterDialog(QPrinter& printer, QWidget* owner) = 0;
  // The file to save PDF pages in, starting from the suggested path; "" when cancelled.
  virtual QString PdfFileName(QWidget* owner, const QString& suggested) = 0;
};

// Qt's print dialog and save dialog.
class QtPrintDialogs : public PrintDialogs {
 public:
  bool ShowPrinterDialog(QPrinter& printer, QWidget* owner) override;
  QString PdfFileName(QWidget* owner, const QString& suggested) override;
};

}  // namespace zentha::print
