// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace zentha {

struct SolveOptions {
  // Show the busy window while solving (through the host).
  bool quiet = true;
  // When the methods are stuck, try each digit of each undecided cell in turn.
  bool use_guessing = true;
  // Stop after the givens and the single digits they leave: unless they solve the puzzle, it
  // stays unsolved without any method tried.
  bool givens_only = false;
};

// Solves the puzzle whose givens were recorded with LoadPuzzle (or SetCellText after
// ResetBoard). The board, its steps, score and trace stay behind. Returns true when the grid
// is solved.
bool SolvePuzzle(Board& board, const SolveOptions& options, Host& host);

// Makes one solving method look at each of its places in turn; returns whether it changed
// the board.
bool ApplyMethod(Board& board, const SolvingMethod& method);
inline bool ApplyMethod(Board& board, int method_number) {
  return ApplyMethod(board, MethodNumbered(method_number));
}

// Lets the methods in their order look until one changes the board; false when none does.
bool RunMethods(Board& board);

// Ends a solve that did not give up guessing: the closing count of solutions and the last
// status, with no method at work.
void CloseSolve(Board& board);

// Places the recorded givens in cell order.
void PlaceGivens(Board& board);

}  // namespace zentha
