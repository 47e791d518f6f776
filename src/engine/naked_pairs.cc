// SPDX-License-Identifier: GPL-3.0-or-later
// Method 7: naked pairs. Two cells of a row, column or block with the same two digits clear
// both digits from the other cells of that unit.
#include "engine/methods.h"

namespace zentha {
namespace {

template <typename CellAt>
bool ClearPairs(Board& board, UnitKind unit, int unit_index, CellAt cell_at) {
  const int side = board.grid_side();
  bool result = false;
  for (int j = 0; j <= side - 2; ++j) {
    // The pair is the copy taken here, even if a placement later changes the board.
    const DigitMask pair = board.mask(cell_at(j));
    if (CountDigits(pair) != 2) continue;
    for (int k = j + 1; k < side; ++k) {
      if (board.mask(cell_at(k)) != pair) continue;
      const int a = cell_at(j);
      const int b = cell_at(k);
      bool header_written = false;
      for (int l = 0; l < side; ++l) {
        if (l == j || l == k) continue;
        const int t = cell_at(l);
        for (DigitMask digits = pair; digits != 0; digits &= static_cast<DigitMask>(digits - 1)) {
          const int d = LowestDigit(digits);
          const DigitMask bit = DigitBit(d);
          if ((board.mask(t) & bit) == 0) continue;
          board.MarkMethod();
          if (!header_written) {
            board.LogStep({.kind = StepKind::kNakedPair,
                           .unit = unit,
                           .unit_index = static_cast<std::uint8_t>(unit_index),
                           .cells = StepCells(a, b),
                           .digits = pair});
            header_written = true;
          }
          // Struck whatever the cell's length.
          board.set_mask(t, board.mask(t) & static_cast<DigitMask>(~bit));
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

}  // namespace

bool EliminateNakedPairs(Board& board) {
  board.set_current_method(kMethodNakedPairs);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  bool result = false;
  const UnitChanges& changes = board.unit_changes();
  for (int u = 0; u < side; ++u) {
    result |= LookUnlessUnchanged(board, kMethodNakedPairs, side + u, changes.Row(u), [&] {
      return ClearPairs(board, UnitKind::kRow, u, [&](int p) { return g.RowCol(u, p); });
    });
  }
  for (int u = 0; u < side; ++u) {
    result |= LookUnlessUnchanged(board, kMethodNakedPairs, 2 * side + u, changes.Column(u), [&] {
      return ClearPairs(board, UnitKind::kColumn, u, [&](int p) { return g.RowCol(p, u); });
    });
  }
  for (int u = 0; u < side; ++u) {
    result |= LookUnlessUnchanged(board, kMethodNakedPairs, u, changes.Block(u), [&] {
      return ClearPairs(board, UnitKind::kBlock, u, [&](int p) { return g.BlockCell(u, p); });
    });
  }
  return result;
}

}  // namespace zentha
