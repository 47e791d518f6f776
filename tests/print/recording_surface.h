// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/print_surface.h"

namespace zentha::print::testing {

// A page of a given size that records what is drawn on it. Text is measured by a simple
// rule, so that a test can work out where every text must stand: a character is 0.02 cm wide
// and a line 0.03 cm high per point of font size.
class RecordingSurface : public PrintSurface {
 public:
  static constexpr double kCharWidthPerPoint = 0.02;
  static constexpr double kLineHeightPerPoint = 0.03;

  struct Line {
    double x1, y1, x2, y2;
    int width;
    std::uint32_t colour;
    int page;
  };
  struct Text {
    std::string text;
    double x, y;
    double size;
    bool bold;
    int page;
    std::uint32_t colour = kBlack;
  };

  RecordingSurface(double width, double height) : width_(width), height_(height) {}

  void SetSolidLines() override { calls.push_back("SetSolidLines"); }
  void SetCentimetreScale() override { calls.push_back("SetCentimetreScale"); }
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  void SetFontBold(bool bold) override { bold_ = bold; }
  void SetFontSize(double points) override { size_ = points; }
  double FontSize() const override { return size_; }
  void SetTextColour(std::uint32_t colour) override { text_colour_ = colour; }
  void SetLineWidth(int device_pixels) override { line_width_ = device_pixels; }
  void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t colour) override {
    lines.push_back({x1, y1, x2, y2, line_width_, colour, page});
  }
  double TextWidth(std::string_view text) const override {
    return static_cast<double>(text.size()) * size_ * kCharWidthPerPoint;
  }
  double TextHeight(std::string_view) const override { return size_ * kLineHeightPerPoint; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void PrintText(std::string_view text) override {
    texts.push_back({std::string(text), x_, y_, size_, bold_, page, text_colour_});
  }
  void NewPage() override {
    calls.push_back("NewPage");
    ++page;
  }
  void EndDoc() override { calls.push_back("EndDoc"); }

  // The texts that start with a prefix ("Page ", "level : ").
  std::vector<Text> TextsStartingWith(std::string_view prefix) const {
    std::vector<Text> found;
    for (const Text& t : texts) {
      if (std::string_view(t.text).substr(0, prefix.size()) == prefix) found.push_back(t);
    }
    return found;
  }

  std::vector<std::string> calls;
  std::vector<Line> lines;
  std::vector<Text> texts;
  int page = 1;

 private:
  double width_, height_;
  bool bold_ = false;
  double size_ = 10;
  int line_width_ = 1;
  std::uint32_t text_colour_ = kBlack;
  double x_ = 0, y_ = 0;
};

}  // namespace zentha::print::testing
