// SPDX-License-Identifier: GPL-3.0-or-later
// Claiming: a digit whose places in a row (or column) all lie in one block is struck from
// the rest of that block.
#include <array>

#include "engine/methods.h"

namespace zentha {
namespace {

// One line: off_line(t) tells whether a block cell lies off the line, block_of(band) the
// block the line crosses in that band.
template <typename OffLine, typename BlockOf>
bool ClaimLine(Board& board, const Place& place, OffLine off_line, BlockOf block_of) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  // The digits still open in each band (the group of line cells inside one block), and the
  // digits that one band alone allows.
  std::array<DigitMask, 4> band_digits{};
  for (int i = 0; i < side; ++i) {
    const DigitMask mask = board.mask(place.cells[i]);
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
      if (!heading_written) {
        board.LogStep({.kind = StepKind::kClaimed,
                       .unit = place.unit,
                       .unit_index = static_cast<std::uint8_t>(place.index),
                       .digit = static_cast<std::uint8_t>(d),
                       .cells = StepCells(g.BlockCell(block, 0))});
        heading_written = true;
        result = true;
      }
      // Struck whatever the cell's length.
      board.Narrow(t, board.mask(t) & static_cast<DigitMask>(~bit));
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

// A line's look reads the blocks it crosses.
bool LookForClaiming(Board& board, const Place& place) {
  const Geometry& g = board.geometry();
  const int size = g.grid_size();
  const int line = place.index;
  if (place.unit == UnitKind::kRow) {
    return ClaimLine(
        board, place, [&](int t) { return g.Row(t) != line; },
        [&](int band) { return size * (line / size) + band; });
  }
  return ClaimLine(
      board, place, [&](int t) { return g.Column(t) != line; },
      [&](int band) { return line / size + size * band; });
}

}  // namespace zentha
