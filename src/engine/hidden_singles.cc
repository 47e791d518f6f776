// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden singles: a digit that only one cell of a unit still allows is placed there.
#include <array>

#include "engine/methods.h"

namespace zentha {

// Searches one unit until a search places nothing.
bool LookForHiddenSingles(Board& board, const Place& place) {
  const int side = board.grid_side();
  bool placed_any = false;
  for (;;) {
    // Digits allowed by exactly one undecided cell, taken once before any placement of this
    // search.
    DigitMask once = 0, more = 0;
    for (int p = 0; p < side; ++p) {
      const DigitMask mask = board.mask(place.cells[p]);
      if (IsSingle(mask)) continue;
      more |= once & mask;
      once |= mask;
    }
    const DigitMask singles = once & static_cast<DigitMask>(~more);
    if (singles == 0) break;
    // Each of these digits stands in exactly one undecided cell, so each gets its cell here.
    std::array<int, 16> last_cell;
    for (int p = 0; p < side; ++p) {
      const int cell = place.cells[p];
      const DigitMask mask = board.mask(cell);
      if (IsSingle(mask)) continue;
      for (DigitMask hit = mask & singles; hit != 0; hit &= static_cast<DigitMask>(hit - 1)) {
        last_cell[LowestDigit(hit)] = cell;
      }
    }
    for (DigitMask rest = singles; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      const int d = LowestDigit(rest);
      const int cell = last_cell[d];
      board.LogStep({.kind = StepKind::kHiddenSingle,
                     .unit = place.unit,
                     .unit_index = static_cast<std::uint8_t>(place.index),
                     .digit = static_cast<std::uint8_t>(d),
                     .cells = StepCells(cell)});
      placed_any = true;
      // Placed even when an earlier placement of this search already decided the cell.
      board.Narrow(cell, DigitBit(d));
      board.PlaceValue(cell);
    }
  }
  return placed_any;
}

}  // namespace zentha
