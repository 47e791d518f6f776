// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>

#include "print/print_surface.h"

class QPagedPaintDevice;

namespace zentha::print {

// The layout's surface on a printer or a PDF writer. Centimetres are measured from the
// top-left corner of the device's printable area; line widths are device pixels. A new page
// is started only when something is drawn on it, so a job that ends right after a full page
// leaves no empty sheet behind.
class QtPrintSurface : public PrintSurface {
 public:
  explicit QtPrintSurface(QPagedPaintDevice& device);
  ~QtPrintSurface() override;

  // Starts the job; false when the device cannot be painted on (printer or file error).
  bool Begin();
  // True when starting, a new page or ending the job failed.
  bool failed() const { return failed_; }
  // Pages started so far.
  int pages() const { return pages_; }

  void SetSolidLines() override;
  void SetCentimetreScale() override {}  // every position is in centimetres already
  double ScaleWidth() const override { return scale_width_; }
  double ScaleHeight() const override { return scale_height_; }
  void SetFontBold(bool bold) override;
  void SetFontSize(double points) override;
  double FontSize() const override { return font_size_; }
  void SetTextColour(std::uint32_t colour) override { text_colour_ = colour; }
  void SetLineWidth(int device_pixels) override { line_width_ = device_pixels; }
  void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t colour) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void SetCurrentX(double x) override { current_x_ = x; }
  void SetCurrentY(double y) override { current_y_ = y; }
  void PrintText(std::string_view text) override;
  void NewPage() override { page_pending_ = true; }
  void EndDoc() override;

 private:
  void StartPendingPage();
  double PixelsX(double cm) const { return cm * dpi_x_ / 2.54; }
  double PixelsY(double cm) const { return cm * dpi_y_ / 2.54; }

  QPagedPaintDevice& device_;
  QPainter painter_;
  QFont font_;
  double font_size_;
  Qt::PenStyle line_style_ = Qt::SolidLine;
  int line_width_ = 1;
  std::uint32_t text_colour_ = kBlack;
  double current_x_ = 0;
  double current_y_ = 0;
  double dpi_x_;
  double dpi_y_;
  double scale_width_;
  double scale_height_;
  bool page_pending_ = false;
  bool failed_ = false;
  int pages_ = 0;
};

}  // namespace zentha::print
