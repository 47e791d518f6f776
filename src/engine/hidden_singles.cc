// SPDX-License-Identifier: GPL-3.0-or-later
// Method 2: hidden singles, in every block, then every row, then every column.
#include <array>

#include "engine/methods.h"

namespace zentha {
namespace {

// Searches one unit until a search places nothing. cell_at(p) gives the cell at position p.
template <typename CellAt>
bool SearchUnit(Board& board, UnitKind unit, int unit_index, CellAt cell_at) {
  const int side = board.grid_side();
  bool placed_any = false;
  for (;;) {
    // Digits allowed by exactly one undecided cell, taken once before any placement of this
    // search.
    DigitMask once = 0, more = 0;
    for (int p = 0; p < side; ++p) {
      const DigitMask mask = board.mask(cell_at(p));
      if (IsSingle(mask)) continue;
      more |= once & mask;
      once |= mask;
    }
    const DigitMask singles = once & static_cast<DigitMask>(~more);
    if (singles == 0) break;
    // Each of these digits stands in exactly one undecided cell, so each gets its cell here.
    std::array<int, 16> last_cell;
    for (int p = 0; p < side; ++p) {
      const int cell = cell_at(p);
      const DigitMask mask = board.mask(cell);
      if (IsSingle(mask)) continue;
      for (DigitMask hit = mask & singles; hit != 0; hit &= static_cast<DigitMask>(hit - 1)) {
        last_cell[LowestDigit(hit)] = cell;
      }
    }
    for (DigitMask rest = singles; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      const int d = LowestDigit(rest);
      board.MarkMethod();
      const int cell = last_cell[d];
      board.LogStep({.kind = StepKind::kHiddenSingle,
                     .unit = unit,
                     .unit_index = static_cast<std::uint8_t>(unit_index),
                     .digit = static_cast<std::uint8_t>(d),
                     .cells = StepCells(cell)});
      placed_any = true;
      // Placed even when an earlier placement of this search already decided the cell.
      board.set_mask(cell, DigitBit(d));
      board.PlaceValue(cell);
    }
  }
  return placed_any;
}

}  // namespace

bool PlaceHiddenSingles(Board& board) {
  board.set_current_method(kMethodHiddenSingles);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  bool result = false;
  const UnitChanges& changes = board.unit_changes();
  for (int b = 0; b < side; ++b) {
    result |= LookUnlessUnchanged(board, kMethodHiddenSingles, b, changes.Block(b), [&] {
      return SearchUnit(board, UnitKind::kBlock, b, [&](int p) { return g.BlockCell(b, p); });
    });
  }
  for (int r = 0; r < side; ++r) {
    result |= LookUnlessUnchanged(board, kMethodHiddenSingles, side + r, changes.Row(r), [&] {
      return SearchUnit(board, UnitKind::kRow, r, [&](int p) { return g.RowCol(r, p); });
    });
  }
  for (int c = 0; c < side; ++c) {
    const int place = 2 * side + c;
    result |= LookUnlessUnchanged(board, kMethodHiddenSingles, place, changes.Column(c), [&] {
      return SearchUnit(board, UnitKind::kColumn, c, [&](int p) { return g.RowCol(p, c); });
    });
  }
  return result;
}

}  // namespace zentha
