// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hint_check.h"

#include "book/solution_counter.h"

namespace zentha::play {

HintCheck CheckGridForHint(std::string_view puzzle, std::string_view grid) {
  HintCheck check;
  // Keeps the verdict at its default, kNoSolution, and ensures the loop below can use one index
  // for both grid and solution.
  if (puzzle.size() != grid.size()) return check;
  // A puzzle typed in by hand has no digits of its own: all of the grid's digits are its givens.
  const bool typed_in = puzzle.find_first_not_of('0') == std::string_view::npos;
  const std::string_view givens = typed_in ? grid : puzzle;
  // A limit of two is enough to tell a single solution from several.
  const int count = CountSolutions(givens, 2, &check.solution, kCheckNodeBudget);
  // Tested before the numeric cases, so that an unfinished search is not read as a count.
  if (count == kUndecided) {
    check.verdict = HintCheck::Verdict::kNotChecked;
    check.solution.clear();
    return check;
  }
  if (count == 0) {
    check.verdict = HintCheck::Verdict::kNoSolution;
    check.solution.clear();
    return check;
  }
  if (count > 1) {
    check.verdict = HintCheck::Verdict::kSeveralSolutions;
    check.solution.clear();
    return check;
  }
  // Empty cells are skipped and the first mismatch in cell order is reported. For a typed-in
  // puzzle the solution was built on these same digits, so none can differ.
  for (size_t i = 0; i < grid.size(); ++i) {
    if (grid[i] != '0' && grid[i] != check.solution[i]) {
      check.verdict = HintCheck::Verdict::kWrongDigit;
      check.cell = static_cast<int>(i);
      return check;
    }
  }
  check.verdict = HintCheck::Verdict::kSound;
  return check;
}

MessageText WrongDigitQuestion(std::string_view cell_ref, char digit) {
  return MessageText{kWrongDigitPattern, {std::string(cell_ref), std::string(1, digit)}};
}

}  // namespace zentha::play
