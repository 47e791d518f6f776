// Placing a value and striking it from the cell's block, row and column.
#include "engine/board.h"

namespace zentha {

void Board::PlaceValue(int cell) {
  // Cells left with one digit are placed last found first, each with its whole chain.
  const int side = grid_side();
  const int peer_count = geometry_.peer_count();
  for (;;) {
    if (method_mark_ != kMethodGuessing) {
      method_mark_ = kMethodGuessing;
      AppendMethodTrace();
    }
    const DigitMask value = candidates_[cell];
    const char digit = value != 0 ? kAllDigits[LowestDigit(value)] : '0';
    const std::string_view digit_text(&digit, 1);

    LogStep(kEntryPlacement, '\0', cell);

    // The distinct peers in the order the block, row and column walk meets them, the block's
    // own first; the procedure names every pass "R" except the block's. Only a placed digit
    // strikes.
    if (IsSingle(value)) {
      const int* peers = geometry_.Peers(cell);
      for (int i = 0; i < peer_count; ++i) {
        const int other = peers[i];
        const DigitMask mask = candidates_[other];
        if ((mask & value) == 0 || !HasSeveral(mask)) continue;
        candidates_[other] = static_cast<DigitMask>(mask & ~value);
        if (IsSingle(candidates_[other])) {
          pending_cells_.push_back(other);
          LogStep(kEntryPlacement, i < side - 1 ? 'B' : 'R', other, digit_text);
        }
      }
    }
    if (pending_cells_.empty()) return;
    cell = pending_cells_.back();
    pending_cells_.pop_back();
  }
}

void Board::AttemptValue(int cell, DigitMask value, std::vector<Change>& changes) {
  changes.push_back({cell, candidates_[cell]});
  candidates_[cell] = value;
  // Cells left with one digit are carried on last found first, as PlaceValue does; the
  // distinct peers in the order the block, row and column walk meets them strike the same
  // cells in the same order as that walk.
  const int peer_count = geometry_.peer_count();
  int next = cell;
  for (;;) {
    const DigitMask placed = candidates_[next];
    const int* peers = geometry_.Peers(next);
    for (int i = 0; i < peer_count; ++i) {
      const int other = peers[i];
      const DigitMask mask = candidates_[other];
      if ((mask & placed) != 0 && HasSeveral(mask)) {
        changes.push_back({other, mask});
        candidates_[other] = static_cast<DigitMask>(mask & ~placed);
        if (IsSingle(candidates_[other])) pending_cells_.push_back(other);
      }
    }
    if (pending_cells_.empty()) return;
    next = pending_cells_.back();
    pending_cells_.pop_back();
  }
}

}  // namespace zentha
