// Method 6: squares. Four undecided cells at the corners of a rectangle inside one band of
// rows (or one stack of columns) with the same two digits: the digits can swap between the
// corners, so the number of solutions doubles; the first corner takes its lower digit.
#include "engine/methods.h"

namespace zentha {
namespace {

void Resolve(Board& board, int first, int opposite) {
  board.MarkMethod();
  board.LogStep({.kind = StepKind::kSquare, .cells = StepCells(first, opposite)});
  const DigitMask mask = board.mask(first);
  board.set_mask(first, mask != 0 ? DigitBit(LowestDigit(mask)) : mask);
  board.PlaceValue(first);
}

}  // namespace

bool ResolveSquares(Board& board) {
  board.set_current_method(kMethodSquares);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  bool result = false;
  const UnitChanges& changes = board.unit_changes();

  // Rectangles whose two rows lie in one band, the first of them row r: the look reads row r
  // and the rows below it in the band.
  for (int r = 0; r < side; ++r) {
    if ((r + 1) % size == 0) continue;
    const int q = (r + 1) % size;
    result |= LookUnlessUnchanged(board, kMethodSquares, r, changes.Rows(r, size - q + 1), [&] {
      bool found = false;
      for (int c = 0; c <= side - 2; ++c) {
        const int a = g.RowCol(r, c);
        if (board.CandidateCount(a) != 2) continue;
        for (int k = 1; k <= side - 1 - c; ++k) {
          if (board.mask(g.RowCol(r, c + k)) != board.mask(a)) continue;
          for (int l = 1; l <= size - q; ++l) {
            if (board.mask(g.RowCol(r + l, c)) == board.mask(a) &&
                board.mask(g.RowCol(r + l, c + k)) == board.mask(a)) {
              Resolve(board, a, g.RowCol(r + l, c + k));
              found = true;
            }
          }
        }
      }
      return found;
    });
  }

  // Rectangles whose two columns lie in one stack, the first of them column c.
  for (int c = 0; c < side; ++c) {
    if ((c + 1) % size == 0) continue;
    const int q = (c + 1) % size;
    const UnitChanges::UnitSet reads = changes.Columns(c, size - q + 1);
    result |= LookUnlessUnchanged(board, kMethodSquares, side + c, reads, [&] {
      bool found = false;
      for (int r = 0; r <= side - 2; ++r) {
        const int a = g.RowCol(r, c);
        if (board.CandidateCount(a) != 2) continue;
        for (int k = 1; k <= side - 1 - r; ++k) {
          if (board.mask(g.RowCol(r + k, c)) != board.mask(a)) continue;
          for (int l = 1; l <= size - q; ++l) {
            if (board.mask(g.RowCol(r, c + l)) == board.mask(a) &&
                board.mask(g.RowCol(r + k, c + l)) == board.mask(a)) {
              Resolve(board, a, g.RowCol(r + k, c + l));
              found = true;
            }
          }
        }
      }
      return found;
    });
  }
  return result;
}

}  // namespace zentha
