// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <array>

namespace zentha::ui {

// How large the main window is drawn: every designed position, size and font times a
// percentage. At 100 % everything is exactly as designed.
class Zoom {
 public:
  static constexpr std::array<int, 7> kSteps = {100, 125, 150, 175, 200, 250, 300};

  int percent() const { return percent_; }
  void set_percent(int percent) { percent_ = percent; }
  // The next step up or down from the present one; the same at either end.
  int Larger() const;
  int Smaller() const;

  // A designed length or coordinate in pixels, scaled and rounded.
  int Px(int designed) const { return (designed * percent_ + 50) / 100; }
  QRect Rect(int left, int top, int width, int height) const {
    return QRect(Px(left), Px(top), Px(width), Px(height));
  }
  QSize Size(const QSize& designed) const { return {Px(designed.width()), Px(designed.height())}; }
  // A designed font at the zoom's size.
  QFont Font(QFont designed) const;

 private:
  int percent_ = 100;
};

}  // namespace zentha::ui
