// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the givens without keeping steps, on sets of cells per digit: the same placements
// and strikes, in the same order, as placing each given with PlaceValue.
#include <algorithm>
#include <bit>
#include <climits>

#include "engine/board.h"

namespace zentha {

template <int kWords>
int Board::PlaceGivensOnPlanes(int enough_givens) {
  // Per digit the cells of several digits that still hold it, as placement attempts keep
  // them (their room is set up afresh by every attempt).
  std::uint64_t* planes = attempt_room_.planes.data();
  const int cells = cell_count();
  const int side = grid_side();
  const DigitMask all = geometry_->full_mask();
  if (std::all_of(candidates_.begin(), candidates_.end(),
                  [all](DigitMask mask) { return mask == all; })) {
    // A new puzzle: every cell holds every digit.
    for (int w = 0; w < kWords; ++w) {
      const int bits = std::min(64, cells - 64 * w);
      const std::uint64_t word = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
      for (int d = 0; d < side; ++d) planes[d * kWords + w] = word;
    }
  } else {
    std::fill(attempt_room_.planes.begin(), attempt_room_.planes.end(), 0);
    for (int cell = 0; cell < cells; ++cell) {
      const DigitMask mask = candidates_[cell];
      if (!HasSeveral(mask)) continue;
      for (DigitMask rest = mask; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
        planes[LowestDigit(rest) * kWords + cell / 64] |= std::uint64_t{1} << (cell % 64);
      }
    }
  }
  const auto leave_planes = [planes](int cell, DigitMask digits) {
    for (; digits != 0; digits &= static_cast<DigitMask>(digits - 1)) {
      planes[LowestDigit(digits) * kWords + cell / 64] &= ~(std::uint64_t{1} << (cell % 64));
    }
  };
  const auto leave_all_planes = [planes, side](int cell) {
    const std::uint64_t keep = ~(std::uint64_t{1} << (cell % 64));
    for (int d = 0; d < side; ++d) planes[d * kWords + cell / 64] &= keep;
  };
  int* pending = pending_cells_.data();
  int placed_givens = 0;
  for (int given = 0; given < cells; ++given) {
    const char text = givens_[static_cast<size_t>(given)];
    if (text == '\0' || !HasSeveral(candidates_[given])) continue;
    // A character outside the digit set cannot be a candidate: it is no given.
    const int digit = geometry_->DigitIndex(text);
    if (digit < 0) continue;
    if (placed_givens == enough_givens) break;
    ++placed_givens;
    leave_all_planes(given);
    candidates_[given] = DigitBit(digit);
    size_t pending_count = 0;
    for (int cell = given;;) {
      record_.MarkPlacement(current_method_);
      record_.Count(StepKind::kPlaced);
      const DigitMask value = candidates_[cell];
      std::uint64_t* plane = planes + LowestDigit(value) * kWords;
      const std::uint64_t* peers = geometry_->PeerParts(cell);
      // The block, the rest of the row and the rest of the column, each in cell order: the
      // order of PlaceValue's walk over the peers. The cells left with one digit wait in the
      // order they were found; none is placed before the walk ends.
#pragma GCC unroll 12
      for (int i = 0; i < 3 * kWords; ++i) {
        const int w = i % kWords;  // a constant once the loop is unrolled
        std::uint64_t struck = plane[w] & peers[i];
        plane[w] &= ~struck;
        for (; struck != 0; struck &= struck - 1) {
          const int other = w * 64 + std::countr_zero(struck);
          const auto left = static_cast<DigitMask>(candidates_[other] & ~value);
          candidates_[other] = left;
          if (IsSingle(left)) {
            leave_planes(other, left);
            pending[pending_count++] = other;
            record_.Count(StepKind::kPeerLeftOne);
          }
        }
      }
      if (pending_count == 0) break;
      cell = pending[--pending_count];
    }
  }
  if (placed_givens > 0) {
    record_.set_last_logged_method(current_method_);
    // Every unit counts as changed: a method looks at each place again, as after a new
    // puzzle, and a look that finds nothing changes nothing.
    unit_changes_.NoteAll();
  }
  return placed_givens;
}

int Board::PlaceGivensQuietly(int enough_givens) {
  return geometry_->cell_words() == 2 ? PlaceGivensOnPlanes<2>(enough_givens)
                                      : PlaceGivensOnPlanes<4>(enough_givens);
}

}  // namespace zentha
