// SPDX-License-Identifier: GPL-3.0-or-later
// Squares: Four undecided cells at the corners of a rectangle inside one band of
// rows (or one stack of columns) with the same two digits: the digits can swap between the
// corners, so the number of solutions doubles; the first corner takes its lower digit.
#include "engine/methods.h"

namespace zentha {
namespace {

void Resolve(Board& board, int first, int opposite) {
  board.LogStep({.kind = StepKind::kSquare, .cells = StepCells(first, opposite)});
  const DigitMask mask = board.mask(first);
  board.Narrow(first, mask != 0 ? DigitBit(LowestDigit(mask)) : mask);
  board.PlaceValue(first);
}

// The rectangles whose two lines lie in one band of lines (rows, or columns), the first line
// `line`: at(l, p) is the cell at position p of line l. The look reads the first line and the
// lines after it in its band.
template <typename At>
bool ResolveFromLine(Board& board, int line, At at) {
  const int side = board.grid_side();
  const int size = board.geometry().grid_size();
  const int q = (line + 1) % size;
  bool found = false;
  for (int p = 0; p <= side - 2; ++p) {
    const int a = at(line, p);
    if (board.CandidateCount(a) != 2) continue;
    for (int k = 1; k <= side - 1 - p; ++k) {
      if (board.mask(at(line, p + k)) != board.mask(a)) continue;
      for (int l = 1; l <= size - q; ++l) {
        if (board.mask(at(line + l, p)) == board.mask(a) &&
            board.mask(at(line + l, p + k)) == board.mask(a)) {
          Resolve(board, a, at(line + l, p + k));
          found = true;
        }
      }
    }
  }
  return found;
}

}  // namespace

// The last line of a band starts no rectangle: the walk leaves it out.
bool LookForSquares(Board& board, const Place& place) {
  const Geometry& g = board.geometry();
  if (place.unit == UnitKind::kRow) {
    return ResolveFromLine(board, place.index, [&](int line, int p) { return g.RowCol(line, p); });
  }
  return ResolveFromLine(board, place.index, [&](int line, int p) { return g.RowCol(p, line); });
}

}  // namespace zentha
