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

// Looks at one place of a method (a unit, a line, a block) unless the method looked there
// before and found nothing, and none of the units the look reads has changed since. look()
// returns whether it changed the board; a look that returns false changes nothing.
template <typename Look>
bool LookUnlessUnchanged(Board& board, int method, int place, UnitChanges::UnitSet reads,
                         Look look) {
  UnitChanges::Time& found_nothing_at = board.found_nothing_at(method)[place];
  const UnitChanges& changes = board.unit_changes();
  if (found_nothing_at != 0 && changes.UnchangedSince(reads, found_nothing_at)) return false;
  const UnitChanges::Time before = changes.now();
  const bool changed = look();
  found_nothing_at = changed ? 0 : before;
  return changed;
}

}  // namespace zentha
