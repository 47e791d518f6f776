// SPDX-License-Identifier: GPL-3.0-or-later
// Placement attempts: Each candidate of an undecided cell is placed in turn and
// carried through the grid, then undone; a cell that every attempt decides to the same digit
// is set to it. At most one such deduction per call.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/methods.h"

namespace zentha {

template <int kWords, typename OnDecided>
void Board::AttemptValue(int cell, DigitMask value, OnDecided on_decided) {
  std::uint64_t* planes = attempt_room_.planes.data();
  const auto leave_plane = [&](int digit, int other) {
    planes[digit * kWords + other / 64] &= ~(std::uint64_t{1} << (other % 64));
  };
  AttemptRoom::Change* changes = attempt_room_.changes.data();
  size_t count = 0;
  changes[count++] = {cell, candidates_[cell]};
  for (DigitMask rest = candidates_[cell]; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    leave_plane(LowestDigit(rest), cell);
  }
  candidates_[cell] = value;
  // Cells left with one digit are carried on last found first, as PlaceValue does. The peers
  // one placement strikes are the cells of several digits that hold its digit: found at once
  // in the digit's plane, and taken in the order of PlaceValue's walk over the peers.
  int* pending = pending_cells_.data();
  size_t pending_count = 0;
  std::array<int, 64> decided;  // by one placement: at most its peers, 39 on 16x16
  for (;;) {
    const DigitMask placed = candidates_[cell];
    const int digit = LowestDigit(placed);
    std::uint64_t* plane = planes + digit * kWords;
    const std::uint64_t* peers = geometry_->PeerParts(cell);
    size_t decided_count = 0;
#pragma GCC unroll 12
    for (int i = 0; i < 3 * kWords; ++i) {
      const int w = i % kWords;  // a constant once the loop is unrolled
      std::uint64_t struck = plane[w] & peers[i];
      plane[w] &= ~struck;
      for (; struck != 0; struck &= struck - 1) {
        const int other = w * 64 + std::countr_zero(struck);
        const DigitMask mask = candidates_[other];
        changes[count++] = {other, mask};
        const auto left = static_cast<DigitMask>(mask & ~placed);
        candidates_[other] = left;
        if (IsSingle(left)) {
          leave_plane(LowestDigit(left), other);
          decided[decided_count++] = other;
        }
      }
    }
    for (size_t i = 0; i < decided_count; ++i) {
      pending[pending_count++] = decided[i];
      if (on_decided(decided[i])) {
        attempt_room_.change_count = count;
        return;
      }
    }
    if (pending_count == 0) break;
    cell = pending[--pending_count];
  }
  attempt_room_.change_count = count;
}

namespace {

// The set bits of a word, counted without a library call (the package targets processors
// without a popcount instruction).
inline int CountBits(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// The digit of the cell to attempt first, or 0 when some attempt at it could decide no other
// cell: an attempt's first strikes can only leave one digit in a peer that holds the tried
// digit and exactly one more, and an attempt that decides nothing leaves nothing for the
// others to agree with. The cells every attempt decides alike are the same whichever attempt
// comes first; the first runs to its end and the others stop once they have decided what it
// did, so the first is the digit that the fewest peers of two digits hold.
template <int kWords>
DigitMask FirstAttempt(const Board& board, int cell) {
  const AttemptRoom& room = board.attempt_room();
  const std::uint64_t* parts = board.geometry().PeerParts(cell);
  std::array<std::uint64_t, kWords> pair_peers;
  for (int w = 0; w < kWords; ++w) {
    pair_peers[w] = (parts[w] | parts[kWords + w] | parts[2 * kWords + w]) & room.pairs[w];
  }
  int first = -1;
  int fewest = 0;
  for (DigitMask rest = board.mask(cell); rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    const int d = LowestDigit(rest);
    const std::uint64_t* plane = &room.planes[static_cast<size_t>(d * kWords)];
    int count = 0;
    for (int w = 0; w < kWords; ++w) count += CountBits(plane[w] & pair_peers[w]);
    if (count == 0) return 0;
    if (first < 0 || count < fewest) {
      first = d;
      fewest = count;
    }
  }
  return DigitBit(first);
}

template <int kWords>
bool TryPlacementsWith(Board& board) {
  const int cell_count = board.cell_count();
  AttemptRoom& room = board.attempt_room();
  std::vector<int>& open_cells = room.open_cells;
  open_cells.clear();
  bool any_pair = false;
  for (int cell = 0; cell < cell_count; ++cell) {
    const DigitMask mask = board.mask(cell);
    if (!HasSeveral(mask)) continue;
    open_cells.push_back(cell);
    any_pair = any_pair || CountDigits(mask) == 2;
  }
  if (open_cells.empty()) return false;
  // An attempt is always set back: of its placements only their mark in the trace and in
  // the procedure's state stay, the same for every attempt, and they count as made under
  // naked pairs, the method tried before the attempts (named, so that a method added between
  // them leaves every trace as it was).
  board.MarkPlacement(kMethodNakedPairs);
  // Without a cell of two digits no attempt decides any cell but the one tried.
  if (!any_pair) return false;

  // Per digit the undecided cells that hold it (the planes), and the copy every attempt is
  // set back to: the board does not change while the attempts find nothing.
  std::fill(room.planes.begin(), room.planes.end(), 0);
  std::fill(room.pairs.begin(), room.pairs.end(), 0);
  for (int cell : open_cells) {
    const DigitMask mask = board.mask(cell);
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    const int word = cell / 64;
    if (CountDigits(mask) == 2) room.pairs[static_cast<size_t>(word)] |= bit;
    for (DigitMask rest = mask; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      room.planes[static_cast<size_t>(LowestDigit(rest) * kWords + word)] |= bit;
    }
  }
  room.saved_planes = room.planes;

  // The cells every attempt so far has decided alike, in cell order, with their digit; the
  // tried cell itself is decided otherwise by every attempt and never agrees.
  std::vector<int>& agreeing = room.agreeing;
  std::vector<DigitMask>& outcome = room.outcome;
  std::vector<char>& watched = room.watched;
  for (int tried : open_cells) {
    const DigitMask tried_candidates = board.mask(tried);
    const DigitMask first = FirstAttempt<kWords>(board, tried);
    if (first == 0) continue;

    // The first attempt: every cell it decides is reported once (a decided cell leaves the
    // digit sets and is never struck again), and keeps its digit to the attempt's end.
    agreeing.clear();
    board.AttemptValue<kWords>(tried, first, [&](int cell) {
      agreeing.push_back(cell);
      return false;
    });
    for (int cell : agreeing) outcome[cell] = board.mask(cell);
    board.UndoAttempt();
    std::sort(agreeing.begin(), agreeing.end());

    // The other attempts: single cells never change again, so an attempt stops once every
    // agreeing cell is decided.
    for (DigitMask rest = static_cast<DigitMask>(tried_candidates & ~first);
         rest != 0 && !agreeing.empty(); rest &= static_cast<DigitMask>(rest - 1)) {
      for (int cell : agreeing) watched[cell] = 1;
      size_t undecided = agreeing.size();
      board.AttemptValue<kWords>(tried, static_cast<DigitMask>(rest & -rest),
                                 [&](int cell) { return watched[cell] != 0 && --undecided == 0; });
      for (int cell : agreeing) watched[cell] = 0;
      std::erase_if(agreeing, [&](int cell) { return board.mask(cell) != outcome[cell]; });
      board.UndoAttempt();
    }
    if (agreeing.empty()) continue;

    const int cell = agreeing.front();
    const DigitMask value = outcome[cell];
    board.LogStep({.kind = StepKind::kAttempt,
                   .digit = static_cast<std::uint8_t>(LowestDigit(value)),
                   .cells = StepCells(cell, tried),
                   .digits = tried_candidates});
    board.Narrow(cell, value);
    board.PlaceValue(cell);
    return true;
  }
  return false;
}

}  // namespace

bool LookForPlacementAttempts(Board& board, const Place&) {
  return board.geometry().cell_words() == 2 ? TryPlacementsWith<2>(board)
                                             : TryPlacementsWith<4>(board);
}

}  // namespace zentha
