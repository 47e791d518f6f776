// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a value and striking it from the cell's block, row and column.
#include "engine/board.h"

namespace zentha {

void Board::PlaceValue(int cell) {
  // Cells left with one digit are placed last found first, each with its whole chain.
  const int peer_count = geometry_->peer_count();
  int* pending = pending_cells_.data();
  size_t pending_count = 0;
  UnitChanges::UnitSet changed_units = 0;
  for (;;) {
    record_.MarkPlacement(current_method_);
    const DigitMask value = candidates_[cell];
    LogStep({.kind = StepKind::kPlaced, .cells = StepCells(cell)});

    // The distinct peers in the order the block, row and column walk meets them. Only a
    // placed digit strikes.
    if (IsSingle(value)) {
      const auto digit = static_cast<std::uint8_t>(LowestDigit(value));
      const int* peers = geometry_->Peers(cell);
      for (int i = 0; i < peer_count; ++i) {
        const int other = peers[i];
        const DigitMask mask = candidates_[other];
        if ((mask & value) == 0 || !HasSeveral(mask)) continue;
        candidates_[other] = static_cast<DigitMask>(mask & ~value);
        changed_units |= unit_changes_.UnitsOf(other);
        if (IsSingle(candidates_[other])) {
          pending[pending_count++] = other;
          LogStep({.kind = StepKind::kPeerLeftOne, .digit = digit, .cells = StepCells(other)});
        }
      }
    }
    if (pending_count == 0) break;
    cell = pending[--pending_count];
  }
  unit_changes_.NoteUnits(changed_units);
}

}  // namespace zentha
