// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace zentha::print {

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kBlack = 0x000000;
// The digits a solution fills in, told apart from the puzzle's own.
inline constexpr std::uint32_t kFilledGrey = 0x666666;

// A printer page as the layout sees it: measured in centimetres from the top-left corner of
// the printable area, with a current text position, one font whose face is the surface's own
// (the layout sets only bold and size), a text colour (black until set) and lines whose width
// is in device pixels. One surface
// is one print job, from its first page to EndDoc.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  virtual void SetSolidLines() = 0;
  virtual void SetCentimetreScale() = 0;
  // The printable area in centimetres.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  virtual void SetFontBold(bool bold) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual double FontSize() const = 0;
  // The colour of the texts printed from now on.
  virtual void SetTextColour(std::uint32_t colour) = 0;
  // Width of the lines drawn from now on, in pixels of the device.
  virtual void SetLineWidth(int device_pixels) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;

  // Size of a text in the current font, in centimetres; the height is that of a line.
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  // Prints a text with its top-left corner at the current position.
  virtual void PrintText(std::string_view text) = 0;

  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
};

}  // namespace zentha::print
