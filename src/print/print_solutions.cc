// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_solutions.h"

#include <algorithm>
#include <string>

#include "book/solution_counter.h"

namespace zentha::print {

// Asks CountSolutions about each puzzle string and keeps the solution only when the count is
// exactly 1; solutions and states are first sized to print_count (a negative one gives empty
// lists), so a missing or empty string leaves "" and kMissing at its index.
std::vector<SolutionState> FindSolutions(PrintSettings& settings) {
  const size_t count = static_cast<size_t>(std::max(settings.print_count, 0));
  settings.solutions.assign(count, std::string());
  std::vector<SolutionState> states(count, SolutionState::kMissing);
  for (size_t i = 0; i < count && i < settings.print_puzzles.size(); ++i) {
    const std::string& puzzle = settings.print_puzzles[i];
    if (puzzle.empty()) continue;
    std::string solution;
    const int found = CountSolutions(puzzle, 2, &solution);
    if (found == 1) {
      settings.solutions[i] = solution;
      states[i] = SolutionState::kOne;
    } else {
      states[i] = found == 0 ? SolutionState::kNone : SolutionState::kSeveral;
    }
  }
  return states;
}

}  // namespace zentha::print
