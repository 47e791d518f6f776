// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/free_digits.h"

namespace zentha::play {
namespace {

// Removes the first occurrence of the cell's digit from the list; an empty cell removes nothing.
void Strike(std::string& digits, std::string_view grid, int cell) {
  const auto index = static_cast<size_t>(cell);
  // A grid shorter than the board passes too: cells past its end count as empty.
  if (index >= grid.size() || grid[index] == '0') return;
  // A digit struck before, or a character outside the digit set, is not found and changes nothing,
  // so a digit met twice does no harm.
  const size_t pos = digits.find(grid[index]);
  if (pos != std::string::npos) digits.erase(pos, 1);
}

}  // namespace

std::string FindCellFree(const Geometry& geometry, std::string_view grid, int n) {
  std::string free(geometry.digit_set());
  const int r = geometry.Row(n);
  const int c = geometry.Column(n);
  const int b = geometry.Block(n);
  for (int i = 0; i < geometry.grid_side(); ++i) {
    for (int other : {geometry.RowCol(r, i), geometry.RowCol(i, c), geometry.BlockCell(b, i)}) {
      // Leaving out cell n is what lets callers test a digit already written there: if it is
      // missing from the result, another cell holds it. With "123456789" and a 5 elsewhere in the
      // row, "12346789" remains.
      if (other != n) Strike(free, grid, other);
    }
  }
  return free;
}

RowColumnFree FindRowColumnFree(const Geometry& geometry, std::string_view grid, int n) {
  RowColumnFree result{std::string(geometry.digit_set()), std::string(geometry.digit_set())};
  const int r = geometry.Row(n);
  const int c = geometry.Column(n);
  for (int i = 0; i < geometry.grid_side(); ++i) {
    Strike(result.row_free, grid, geometry.RowCol(r, i));
    Strike(result.column_free, grid, geometry.RowCol(i, c));
  }
  return result;
}

}  // namespace zentha::play
