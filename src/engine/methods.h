// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "engine/board.h"
#include "engine/method_table.h"

namespace zentha {

// Of the digits in groups[0..count), those that exactly one group holds.
inline DigitMask DigitsInOneGroup(const std::array<DigitMask, 4>& groups, int count) {
  DigitMask once = 0;
  DigitMask twice = 0;
  for (int i = 0; i < count; ++i) {
    twice = static_cast<DigitMask>(twice | (once & groups[i]));
    once = static_cast<DigitMask>(once | groups[i]);
  }
  return static_cast<DigitMask>(once & ~twice);
}

}  // namespace zentha
