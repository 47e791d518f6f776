// SPDX-License-Identifier: GPL-3.0-or-later
// Method 3: a digit whose places in a row (or column) all lie in one block is struck from
// the rest of that block.
#include <array>

#include "engine/methods.h"

namespace zentha {
namespace {

// One line: line_cell(i) is the cell at index i of the line, off_line(t) tells whether a
// block cell lies off the line, block_of(band) the block the line crosses in that band.
template <typename LineCell, typename OffLine, typename BlockOf>
bool ClaimLine(Board& board, UnitKind unit, int line, LineCell line_cell, OffLine off_line,
               BlockOf block_of) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  // The digits still open in each band (the group of line cells inside one block), and the
  // digits that one band alone allows.
  std::array<DigitMask, 4> band_digits{};
  for (int i = 0; i < side; ++i) {
    const DigitMask mask = board.mask(line_cell(i));
    if (HasSeveral(mask)) band_digits[i / size] |= mask;
  }
  const DigitMask alone = DigitsInOneGroup(band_digits, size);
  bool result = false;
  for (DigitMask rest = alone; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    const int d = LowestDigit(rest);
    const DigitMask bit = DigitBit(d);
    int band = 0;
    while ((band_digits[band] & bit) == 0) ++band;
    const int block = block_of(band);
    bool heading_written = false;
    for (int p = 0; p < side; ++p) {
      const int t = g.BlockCell(block, p);
      if (!off_line(t) || (board.mask(t) & bit) == 0) continue;
      board.MarkMethod();
      if (!heading_written) {
        board.LogStep({.kind = StepKind::kClaimed,
                       .unit = unit,
                       .unit_index = static_cast<std::uint8_t>(line),
                       .digit = static_cast<std::uint8_t>(d),
                       .cells = StepCells(g.BlockCell(block, 0))});
        heading_written = true;
        result = true;
      }
      // Struck whatever the cell's length.
      board.set_mask(t, board.mask(t) & static_cast<DigitMask>(~bit));
      if (board.CandidateCount(t) == 1) {
        board.LogStep({.kind = StepKind::kClaimStrike,
                       .digit = static_cast<std::uint8_t>(d),
                       .cells = StepCells(t)});
        board.PlaceValue(t);
      }
    }
  }
  return result;
}

}  // namespace

bool EliminateClaiming(Board& board) {
  board.set_current_method(kMethodClaiming);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  bool result = false;
  const UnitChanges& changes = board.unit_changes();
  // A line's look reads the blocks it crosses.
  for (int r = 0; r < side; ++r) {
    const UnitChanges::UnitSet reads = changes.BandBlocks(r / size);
    result |= LookUnlessUnchanged(board, kMethodClaiming, r, reads, [&] {
      return ClaimLine(
          board, UnitKind::kRow, r, [&](int j) { return g.RowCol(r, j); },
          [&](int t) { return g.Row(t) != r; }, [&](int band) { return size * (r / size) + band; });
    });
  }
  for (int c = 0; c < side; ++c) {
    const UnitChanges::UnitSet reads = changes.StackBlocks(c / size);
    result |= LookUnlessUnchanged(board, kMethodClaiming, side + c, reads, [&] {
      return ClaimLine(
          board, UnitKind::kColumn, c, [&](int i) { return g.RowCol(i, c); },
          [&](int t) { return (t - 1) % size != c % size; },
          [&](int band) { return c / size + size * band; });
    });
  }
  return result;
}

}  // namespace zentha
