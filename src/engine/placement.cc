// Placing a value and striking it from the cell's block, row and column.
#include "engine/board.h"

namespace zentha {

void Board::PlaceValue(int cell) {
  if (method_mark_ != kMethodGuessing) {
    method_mark_ = kMethodGuessing;
    AppendMethodTrace();
  }
  const int row = geometry_.Row(cell);
  const int column = geometry_.Column(cell);
  const int block = geometry_.Block(cell);
  const DigitMask value = candidates_[cell];
  const char digit = value != 0 ? kAllDigits[LowestDigit(value)] : '0';
  const std::string_view digit_text(&digit, 1);

  LogStep(kEntryPlacement, '\0', cell);

  // Block, then row, then column; the procedure names every pass "R" except the block's.
  const int side = grid_side();
  auto strike = [&](int other, char unit) {
    if (CountDigits(candidates_[other]) > 1) {
      StrikeCandidate(other, cell);
      if (CountDigits(candidates_[other]) == 1) LogStep(kEntryPlacement, unit, other, digit_text);
    }
  };
  for (int p = 0; p < side; ++p) strike(geometry_.BlockCell(block, p), 'B');
  for (int p = 0; p < side; ++p) strike(geometry_.RowCol(row, p), 'R');
  for (int p = 0; p < side; ++p) strike(geometry_.RowCol(p, column), 'R');

  // Cells left with one digit are placed last pushed first, each with its whole chain.
  while (!pending_cells_.empty()) {
    const int next = pending_cells_.back();
    pending_cells_.pop_back();
    PlaceValue(next);
  }
}

void Board::StrikeCandidate(int target, int source) {
  const DigitMask value = candidates_[source];
  if (CountDigits(value) != 1 || (candidates_[target] & value) == 0) return;
  candidates_[target] &= static_cast<DigitMask>(~value);
  if (CountDigits(candidates_[target]) == 1) pending_cells_.push_back(target);
}

}  // namespace zentha
