// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/board.h"
#include "engine/solver.h"

namespace zentha::testing {

// A board after ResetBoard whose candidates are set by cell reference, e.g. {"A1", "12"}.
inline int CellAt(const Board& board, const std::string& ref) {
  const int row = ref[0] - 'A';
  const int column = std::stoi(ref.substr(1)) - 1;
  return board.geometry().RowCol(row, column);
}

inline DigitMask MaskOf(const Board& board, const std::string& digits) {
  DigitMask mask = 0;
  for (char ch : digits) mask |= DigitBit(board.geometry().DigitIndex(ch));
  return mask;
}

inline void SetCandidates(Board& board,
                          std::initializer_list<std::pair<const char*, const char*>> cells) {
  for (const auto& [ref, digits] : cells) board.set_mask(CellAt(board, ref), MaskOf(board, digits));
}

inline std::string Candidates(const Board& board, const std::string& ref) {
  return board.CandidateString(CellAt(board, ref));
}

// Records a puzzle string (0 or . for empty cells) as givens.
inline void EnterPuzzle(Board& board, std::string puzzle) {
  std::replace(puzzle.begin(), puzzle.end(), '.', '0');
  board.LoadPuzzle(puzzle);
}

inline bool Solve(Board& board, const std::string& puzzle, bool guessing) {
  EnterPuzzle(board, puzzle);
  SilentHost host;
  return SolvePuzzle(board, SolveOptions{true, guessing}, host);
}

}  // namespace zentha::testing
