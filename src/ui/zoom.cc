// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom.h"

#include <algorithm>

namespace zentha::ui {

// Steps the zoom through kSteps and scales fonts by it; from 100 upper_bound gives 125, and at 300
// it reaches the end, so 300 stays.
int Zoom::Larger() const {
  const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
  return next == kSteps.end() ? percent_ : *next;
}

// lower_bound finds the present step itself, so the one before it is taken: 200 gives 175.
int Zoom::Smaller() const {
  const auto* below = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
  return below == kSteps.begin() ? percent_ : *(below - 1);
}

QFont Zoom::Font(QFont designed) const {
  if (percent_ == 100) return designed;
  if (designed.pointSizeF() > 0) {
    designed.setPointSizeF(designed.pointSizeF() * percent_ / 100.0);
  } else if (designed.pixelSize() > 0) {
    designed.setPixelSize(Px(designed.pixelSize()));
  }
  return designed;
}

}  // namespace zentha::ui
