// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentha {

// What a count gives when its work ran out before the puzzle was decided.
inline constexpr int kUndecided = -1;
// The work a check of a puzzle from outside (Save to book, book add, Hint) may spend: search
// nodes, each a branch tried after the singles. A puzzle a person could solve needs a few
// thousand at most; this many take about a second, on the slowest grids.
inline constexpr std::int64_t kCheckNodeBudget = 200'000;
// No bound: the generator's puzzles come from solved grids and are decided quickly.
inline constexpr std::int64_t kNoNodeBudget = 0;

// The search nodes a count may still spend, as both counters keep them.
class NodeBudget {
 public:
  explicit NodeBudget(std::int64_t nodes) : left_(nodes > 0 ? nodes : -1) {}
  // Spends one node; false, and spent() from then on, when none was left.
  bool Take() {
    if (left_ < 0) return true;
    if (left_ == 0) {
      spent_ = true;
      return false;
    }
    --left_;
    return true;
  }
  bool spent() const { return spent_; }

 private:
  std::int64_t left_;  // -1: no bound
  bool spent_ = false;
};

// Counts the solutions of a puzzle string (81 or 256 characters, "0" or any character outside
// the grid's digits for an empty cell) by exact search, stopping once `limit` are found.
// Returns 0 for a contradictory puzzle or a string of another length; kUndecided when more
// than `node_budget` search nodes (unless kNoNodeBudget) did not decide it.
int CountSolutions(std::string_view puzzle, int limit = 2,
                   std::int64_t node_budget = kNoNodeBudget);
// The same, and the first solution found goes into *first_solution (unchanged when there is
// none).
int CountSolutions(std::string_view puzzle, int limit, std::string* first_solution,
                   std::int64_t node_budget = kNoNodeBudget);

// True when the puzzle has exactly one solution.
inline bool HasOneSolution(std::string_view puzzle) { return CountSolutions(puzzle, 2) == 1; }

}  // namespace zentha
