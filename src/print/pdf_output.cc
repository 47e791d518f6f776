// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdf_output.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include "print/page_layout.h"
#include "print/qt_print_surface.h"

namespace zentha::print {

// Prints one job into a PDF file that is either complete or not put in place at all. PrintToPdf
// draws through a surface onto a PDF writer, which writes to a save file, and that file takes its
// name only on commit. PdfPageLayout supplies the page; its 5 mm margins are about 59 dots at 300
// dots per inch.
QPageLayout PdfPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) {
  const QMarginsF margins(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm);
  return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

PdfResult PrintToPdf(const QString& path, const PrintSettings& settings, int grid_size,
                     const QPageLayout& layout) {
  PdfResult result;
  if (settings.print_count < 1) {
    result.ok = true;
    return result;
  }
  // Written beside the file and put in its place at the end, so that a failed job leaves an
  // earlier file of that name as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    result.error = file.errorString();
    return result;
  }
  // The block destroys the surface and then the writer while the file is still open, so neither
  // uses it once it is committed or cancelled below.
  bool drawn = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(layout);
    writer.setCreator(QStringLiteral("Zentha Sudoku"));
    writer.setTitle(QCoreApplication::translate("PdfOutput", "Sudoku puzzles"));
    QtPrintSurface surface(writer);
    if (surface.Begin()) {
      PrintPuzzlePages(settings, grid_size, surface);  // ends the document
      drawn = !surface.failed();
      result.pages = surface.pages();
    }
  }
  if (!drawn) {
    file.cancelWriting();
    result.error = file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QCoreApplication::translate("PdfOutput", "the pages could not be made");
    result.pages = 0;
    return result;
  }
  if (!file.commit()) {
    result.error = file.errorString();
    // The count was set after drawing, so it is taken back: a failed job reports no pages.
    result.pages = 0;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace zentha::print
