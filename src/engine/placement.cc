// Placing a value and striking it from the cell's block, row and column.
#include "engine/board.h"

namespace zentha {

void Board::PlaceValue(int cell) {
  // Cells left with one digit are placed last found first, each with its whole chain.
  const int side = grid_side();
  const int peer_count = geometry_.peer_count();
  int* pending = pending_cells_.data();
  size_t pending_count = 0;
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
          pending[pending_count++] = other;
          LogStep(kEntryPlacement, i < side - 1 ? 'B' : 'R', other, digit_text);
        }
      }
    }
    if (pending_count == 0) return;
    cell = pending[--pending_count];
  }
}

}  // namespace zentha
