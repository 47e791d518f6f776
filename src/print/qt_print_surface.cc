// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt_print_surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>

namespace zentha::print {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPrintSurface::QtPrintSurface(QPagedPaintDevice& device)
    : device_(device),
      // The surface's own face, a plain sans serif; the layout changes only bold and size.
      font_(QStringLiteral("Arial")),
      dpi_x_(device.logicalDpiX()),
      dpi_y_(device.logicalDpiY()),
      scale_width_(device.width() * 2.54 / dpi_x_),
      scale_height_(device.height() * 2.54 / dpi_y_) {
  font_.setStyleHint(QFont::SansSerif);
  font_size_ = font_.pointSizeF();
}

QtPrintSurface::~QtPrintSurface() {
  if (painter_.isActive()) painter_.end();
}

bool QtPrintSurface::Begin() {
  if (!painter_.begin(&device_)) {
    failed_ = true;
    return false;
  }
  pages_ = 1;
  return true;
}

void QtPrintSurface::StartPendingPage() {
  if (!page_pending_) return;
  page_pending_ = false;
  if (!device_.newPage()) failed_ = true;
  ++pages_;
}

void QtPrintSurface::SetSolidLines() { line_style_ = Qt::SolidLine; }

void QtPrintSurface::SetFontBold(bool bold) { font_.setBold(bold); }

void QtPrintSurface::SetFontSize(double points) {
  font_size_ = points;
  // A page too small for its grids asks for sizes of nothing; the font keeps its last size.
  if (points > 0) font_.setPointSizeF(points);
}

void QtPrintSurface::DrawLine(double x1, double y1, double x2, double y2, std::uint32_t colour) {
  if (!painter_.isActive()) return;
  StartPendingPage();
  // Square ends close the corners where a thick frame line meets another.
  painter_.setPen(QPen(QColor::fromRgb(colour), line_width_, line_style_, Qt::SquareCap));
  painter_.drawLine(QPointF(PixelsX(x1), PixelsY(y1)), QPointF(PixelsX(x2), PixelsY(y2)));
}

double QtPrintSurface::TextWidth(std::string_view text) const {
  return QFontMetricsF(font_, &device_).horizontalAdvance(FromUtf8(text)) * 2.54 / dpi_x_;
}

double QtPrintSurface::TextHeight(std::string_view) const {
  return QFontMetricsF(font_, &device_).height() * 2.54 / dpi_y_;
}

void QtPrintSurface::PrintText(std::string_view text) {
  if (!painter_.isActive()) return;
  StartPendingPage();
  const QFontMetricsF metrics(font_, &device_);
  painter_.setFont(font_);
  painter_.setPen(QColor::fromRgb(text_colour_));
  painter_.drawText(QPointF(PixelsX(current_x_), PixelsY(current_y_) + metrics.ascent()),
                    FromUtf8(text));
}

void QtPrintSurface::EndDoc() {
  if (painter_.isActive() && !painter_.end()) failed_ = true;
}

}  // namespace zentha::print
