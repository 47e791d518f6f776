// Method 8: placement attempts. Each candidate of an undecided cell is placed in turn and
// carried through the grid, then undone; a cell that every attempt decides to the same digit
// is set to it. At most one such deduction per call.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/methods.h"

namespace zentha {

template <typename OnDecided>
void Board::AttemptValue(int cell, DigitMask value, OnDecided on_decided) {
  Change* changes = attempt_changes_.data();
  size_t count = 0;
  changes[count++] = {cell, candidates_[cell]};
  candidates_[cell] = value;
  // Cells left with one digit are carried on last found first, as PlaceValue does, over the
  // same distinct peers in the same order.
  const int peer_count = geometry_.peer_count();
  int* pending = pending_cells_.data();
  size_t pending_count = 0;
  for (;;) {
    const DigitMask placed = candidates_[cell];
    const int* peers = geometry_.Peers(cell);
    for (int i = 0; i < peer_count; ++i) {
      const int other = peers[i];
      const DigitMask mask = candidates_[other];
      if ((mask & placed) == 0 || !HasSeveral(mask)) continue;
      changes[count++] = {other, mask};
      candidates_[other] = static_cast<DigitMask>(mask & ~placed);
      if (IsSingle(candidates_[other])) {
        pending[pending_count++] = other;
        if (on_decided(other)) {
          attempt_change_count_ = count;
          return;
        }
      }
    }
    if (pending_count == 0) break;
    cell = pending[--pending_count];
  }
  attempt_change_count_ = count;
}

namespace {

// The digit of the cell to attempt first, or 0 when some attempt at it could decide no other
// cell: an attempt's first strikes can only leave one digit in a peer that holds the tried
// digit and exactly one more, and an attempt that decides nothing leaves nothing for the
// others to agree with. The cells every attempt decides alike are the same whichever attempt
// comes first; the first runs to its end and the others stop once they have decided what it
// did, so the first is the digit that the fewest peers of two digits hold.
DigitMask FirstAttempt(const Board& board, int cell) {
  const Geometry& g = board.geometry();
  const DigitMask tried = board.mask(cell);
  std::array<int, 16> pairs_holding{};
  const int* peers = g.Peers(cell);
  for (int i = 0; i < g.peer_count(); ++i) {
    const DigitMask mask = board.mask(peers[i]);
    if (CountDigits(mask) != 2) continue;
    for (DigitMask both = mask & tried; both != 0; both &= static_cast<DigitMask>(both - 1)) {
      ++pairs_holding[static_cast<size_t>(LowestDigit(both))];
    }
  }
  int first = -1;
  for (DigitMask rest = tried; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    const int d = LowestDigit(rest);
    const int count = pairs_holding[static_cast<size_t>(d)];
    if (count == 0) return 0;
    if (first < 0 || count < pairs_holding[static_cast<size_t>(first)]) first = d;
  }
  return DigitBit(first);
}

}  // namespace

bool TryPlacements(Board& board) {
  // The method at work stays that of the method tried before while the attempts run, so
  // their placements mark the trace and the procedure under it.
  const int cell_count = board.cell_count();
  Board::AttemptRoom& room = board.attempt_room();
  std::vector<int>& open_cells = room.open_cells;
  open_cells.clear();
  bool any_pair = false;
  for (int cell = 1; cell <= cell_count; ++cell) {
    const DigitMask mask = board.mask(cell);
    if (!HasSeveral(mask)) continue;
    open_cells.push_back(cell);
    any_pair = any_pair || CountDigits(mask) == 2;
  }
  if (open_cells.empty()) return false;
  // An attempt is always set back: of its placements only the trace mark and the method of
  // the last recorded step stay, the same for every attempt.
  board.MarkPlacement();
  // Without a cell of two digits no attempt decides any cell but the one tried.
  if (!any_pair) return false;

  // The cells every attempt so far has decided alike, in cell order, with their digit; the
  // tried cell itself is decided otherwise by every attempt and never agrees.
  std::vector<int>& agreeing = room.agreeing;
  std::vector<DigitMask>& outcome = room.outcome;
  std::vector<char>& watched = room.watched;
  for (int tried : open_cells) {
    const DigitMask tried_candidates = board.mask(tried);
    const DigitMask first = FirstAttempt(board, tried);
    if (first == 0) continue;

    // The first attempt: the cells it decides are among those it changed.
    board.AttemptValue(tried, first, [](int) { return false; });
    agreeing.clear();
    // A cell struck twice is among the changes twice: taken once.
    for (const Board::Change& change : board.attempt_changes().subspan(1)) {
      const DigitMask mask = board.mask(change.cell);
      if (IsSingle(mask) && watched[change.cell] == 0) {
        watched[change.cell] = 1;
        agreeing.push_back(change.cell);
        outcome[change.cell] = mask;
      }
    }
    for (int cell : agreeing) watched[cell] = 0;
    board.UndoAttempt();
    std::sort(agreeing.begin(), agreeing.end());

    // The other attempts: single cells never change again, so an attempt stops once every
    // agreeing cell is decided.
    for (DigitMask rest = static_cast<DigitMask>(tried_candidates & ~first);
         rest != 0 && !agreeing.empty(); rest &= static_cast<DigitMask>(rest - 1)) {
      for (int cell : agreeing) watched[cell] = 1;
      size_t undecided = agreeing.size();
      board.AttemptValue(tried, static_cast<DigitMask>(rest & -rest),
                         [&](int cell) { return watched[cell] != 0 && --undecided == 0; });
      for (int cell : agreeing) watched[cell] = 0;
      std::erase_if(agreeing, [&](int cell) { return board.mask(cell) != outcome[cell]; });
      board.UndoAttempt();
    }
    if (agreeing.empty()) continue;

    const int cell = agreeing.front();
    const DigitMask value = outcome[cell];
    board.set_current_method(kMethodAttempts);
    board.MarkMethod();
    board.LogStep({.kind = StepKind::kAttempt,
                   .digit = static_cast<std::uint8_t>(LowestDigit(value)),
                   .cells = StepCells(cell, tried),
                   .digits = tried_candidates});
    board.set_mask(cell, value);
    board.PlaceValue(cell);
    return true;
  }
  return false;
}

}  // namespace zentha
