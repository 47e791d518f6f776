// Placing a value and striking it from the cell's block, row and column.
#include "engine/board.h"

namespace zentha {

void Board::PlaceValue(int cell) {
  if (method_mark_ != kMethodGuessing) {
    method_mark_ = kMethodGuessing;
    AppendMethodTrace();
  }
  const DigitMask value = candidates_[cell];
  const char digit = value != 0 ? kAllDigits[LowestDigit(value)] : '0';
  const std::string_view digit_text(&digit, 1);

  LogStep(kEntryPlacement, '\0', cell);

  // Block, then row, then column; the procedure names every pass "R" except the block's.
  const int side = grid_side();
  const int* units = geometry_.Units(cell);
  for (int i = 0; i < 3 * side; ++i) {
    const int other = units[i];
    if (HasSeveral(candidates_[other]) && (candidates_[other] & value) != 0) {
      StrikeCandidate(other, cell);
      if (IsSingle(candidates_[other])) {
        LogStep(kEntryPlacement, i < side ? 'B' : 'R', other, digit_text);
      }
    }
  }

  // Cells left with one digit are placed last pushed first, each with its whole chain.
  while (!pending_cells_.empty()) {
    const int next = pending_cells_.back();
    pending_cells_.pop_back();
    PlaceValue(next);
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

void Board::StrikeCandidate(int target, int source) {
  const DigitMask value = candidates_[source];
  if (!IsSingle(value) || (candidates_[target] & value) == 0) return;
  candidates_[target] &= static_cast<DigitMask>(~value);
  if (IsSingle(candidates_[target])) pending_cells_.push_back(target);
}

}  // namespace zentha
