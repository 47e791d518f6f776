// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace zentha::play {

// The free-digit computations of the main window. They read the grid as the user sees it: one
// character per cell in cell order, "0" (or any character that is not a digit of the grid) for
// an empty cell. The solver's candidates are never consulted.

// Digits that no other cell of cell n's row, column and block holds, in digit-set order. The
// cell's own digit stays unless another cell of its units holds it too.
std::string FindCellFree(const Geometry& geometry, std::string_view grid, int n);

struct RowColumnFree {
  std::string row_free;     // digits missing from the whole row of the cell
  std::string column_free;  // digits missing from the whole column of the cell
};
RowColumnFree FindRowColumnFree(const Geometry& geometry, std::string_view grid, int n);

}  // namespace zentha::play
