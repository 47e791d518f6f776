// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing: a digit whose places in a block all lie in one row (or column) is struck from the
// rest of that line outside the block.
#include <array>

#include "engine/methods.h"

namespace zentha {
namespace {

// Strikes digit d from the line cells line_cell(k) for the indexes k outside the block.
template <typename LineCell>
bool StrikeAlongLine(Board& board, int block, int d, UnitKind unit, int line, int block_band,
                     LineCell line_cell) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const DigitMask bit = DigitBit(d);
  bool header_written = false;
  for (int k = 0; k < side; ++k) {
    if (k / g.grid_size() == block_band) continue;
    const int t = line_cell(k);
    if (board.CandidateCount(t) <= 1 || (board.mask(t) & bit) == 0) continue;
    if (!header_written) {
      board.LogStep({.kind = StepKind::kPointed,
                     .unit = unit,
                     .unit_index = static_cast<std::uint8_t>(line),
                     .digit = static_cast<std::uint8_t>(d),
                     .cells = StepCells(g.BlockCell(block, 0))});
      header_written = true;
    }
    board.Narrow(t, board.mask(t) & static_cast<DigitMask>(~bit));
    board.LogStep(
        {.kind = StepKind::kPointStrike, .digit = static_cast<std::uint8_t>(d), .cells = StepCells(t)});
    if (board.CandidateCount(t) == 1) board.PlaceValue(t);
  }
  return header_written;
}

}  // namespace

bool LookForPointing(Board& board, const Place& place) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  const int b = place.index;
  bool found = false;
  // The digits still open in each row and each column of the block, and the digits that
  // one row (column) alone allows.
  std::array<DigitMask, 4> row_digits{};
  std::array<DigitMask, 4> column_digits{};
  for (int p = 0; p < side; ++p) {
    const DigitMask mask = board.mask(place.cells[p]);
    if (!HasSeveral(mask)) continue;
    row_digits[p / size] |= mask;
    column_digits[p % size] |= mask;
  }
  const DigitMask in_one_row = DigitsInOneGroup(row_digits, size);
  const DigitMask in_one_column = DigitsInOneGroup(column_digits, size);
  const int top = size * (b / size);
  const int left = size * (b % size);
  for (DigitMask rest = in_one_row; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    const int d = LowestDigit(rest);
    int k = 0;
    while ((row_digits[k] & DigitBit(d)) == 0) ++k;
    const int r = top + k;
    found |= StrikeAlongLine(board, b, d, UnitKind::kRow, r, b % size,
                             [&](int j) { return g.RowCol(r, j); });
  }
  for (DigitMask rest = in_one_column; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    const int d = LowestDigit(rest);
    int k = 0;
    while ((column_digits[k] & DigitBit(d)) == 0) ++k;
    const int c = left + k;
    found |= StrikeAlongLine(board, b, d, UnitKind::kColumn, c, b / size,
                             [&](int j) { return g.RowCol(j, c); });
  }
  return found;
}

}  // namespace zentha
