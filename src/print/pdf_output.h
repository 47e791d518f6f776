// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include "print/print_settings.h"

namespace zentha::print {

// PDF pages stand in for a printer of 300 dots per inch, whose 8-dot block borders stand out
// clearly from its 1-dot lines, with a printable area 5 mm in from every edge.
inline constexpr int kPdfResolution = 300;
inline constexpr double kPdfMarginMm = 5;

// Portrait or landscape pages of a paper size with the PDF margins.
QPageLayout PdfPageLayout(const QPageSize& size = QPageSize(QPageSize::A4),
                          QPageLayout::Orientation orientation = QPageLayout::Portrait);

// What a PDF job did: the pages written, or why the file could not be written.
struct PdfResult {
  bool ok = false;
  int pages = 0;
  QString error;
};

// Writes one print job into a PDF file at path. The file is replaced only when the whole job
// succeeded. A count below 1 writes nothing and counts as done. Needs a QGuiApplication (for
// the fonts).
PdfResult PrintToPdf(const QString& path, const PrintSettings& settings, int grid_size,
                     const QPageLayout& layout = PdfPageLayout());

}  // namespace zentha::print
