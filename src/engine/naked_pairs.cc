// SPDX-License-Identifier: GPL-3.0-or-later
// Naked pairs: Two cells of a row, column or block with the same two digits clear
// both digits from the other cells of that unit.
#include "engine/methods.h"

namespace zentha {

bool LookForNakedPairs(Board& board, const Place& place) {
  const int* cells = place.cells;
  const int side = board.grid_side();
  bool result = false;
  for (int j = 0; j <= side - 2; ++j) {
    // The pair is the copy taken here, even if a placement later changes the board.
    const DigitMask pair = board.mask(cells[j]);
    if (CountDigits(pair) != 2) continue;
    for (int k = j + 1; k < side; ++k) {
      if (board.mask(cells[k]) != pair) continue;
      const int a = cells[j];
      const int b = cells[k];
      bool header_written = false;
      for (int l = 0; l < side; ++l) {
        if (l == j || l == k) continue;
        const int t = cells[l];
        for (DigitMask digits = pair; digits != 0; digits &= static_cast<DigitMask>(digits - 1)) {
          const int d = LowestDigit(digits);
          const DigitMask bit = DigitBit(d);
          if ((board.mask(t) & bit) == 0) continue;
          if (!header_written) {
            board.LogStep({.kind = StepKind::kNakedPair,
                           .unit = place.unit,
                           .unit_index = static_cast<std::uint8_t>(place.index),
                           .cells = StepCells(a, b),
                           .digits = pair});
            header_written = true;
          }
          // Struck whatever the cell's length.
          board.Narrow(t, board.mask(t) & static_cast<DigitMask>(~bit));
          result = true;
          board.LogStep({.kind = StepKind::kPairStrike,
                         .digit = static_cast<std::uint8_t>(d),
                         .cells = StepCells(t)});
          if (board.CandidateCount(t) == 1) board.PlaceValue(t);
        }
      }
    }
  }
  return result;
}

}  // namespace zentha
