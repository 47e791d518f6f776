#include "play/hint.h"

#include "engine/board.h"
#include "engine/solver.h"

namespace zentha::play {
namespace {

// True when the step is a method's finding that decides the cell to the digit.
bool Decides(const SolveStep& step, int cell, int digit) {
  if (step.cells[0] != cell) return false;
  switch (step.kind) {
    case StepKind::kHiddenSingle:
    case StepKind::kAttempt:
    case StepKind::kGuess:
      return step.digit == digit;
    case StepKind::kPeerLeftOne:
    case StepKind::kClaimStrike:
    case StepKind::kPointStrike:
    case StepKind::kPairStrike:
      return step.left == DigitBit(digit);
    case StepKind::kSquare:  // the square's first corner takes its lower digit
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Hint> FirstDecision(const Board& board, std::string_view grid) {
  const std::span<const SolveStep> steps = board.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    const SolveStep& placed = steps[i];
    if (placed.kind != StepKind::kPlaced || !IsSingle(placed.left)) continue;
    const int cell = placed.cells[0];
    if (cell < 1 || static_cast<size_t>(cell) > grid.size()) continue;
    if (grid[static_cast<size_t>(cell) - 1] != '0') continue;  // a given, or a digit the user has

    // The method's step that decided the cell, or else the placement itself.
    const int digit = LowestDigit(placed.left);
    const SolveStep* reason = &placed;
    for (size_t j = i; j-- > 0;) {
      if (Decides(steps[j], cell, digit)) {
        reason = &steps[j];
        break;
      }
    }
    return Hint{cell, kAllDigits[static_cast<size_t>(digit)], board.StepSentence(*reason)};
  }
  return std::nullopt;
}

std::optional<Hint> FindHint(std::string_view grid, int grid_size, bool use_guessing, Host& host) {
  Board board(grid_size);
  board.LoadPuzzle(grid);
  SolveOptions options;
  options.quiet = false;
  options.use_guessing = use_guessing;
  SolvePuzzle(board, options, host);
  return FirstDecision(board, grid);
}

}  // namespace zentha::play
