// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zentha {

// Counts the solutions of a puzzle string (81 or 256 characters, "0" or any character outside
// the grid's digits for an empty cell) by exact search, stopping once `limit` are found.
// Returns 0 for a contradictory puzzle or a string of another length.
int CountSolutions(std::string_view puzzle, int limit = 2);
// The same, and the first solution found goes into *first_solution (unchanged when there is
// none).
int CountSolutions(std::string_view puzzle, int limit, std::string* first_solution);

// True when the puzzle has exactly one solution.
inline bool HasOneSolution(std::string_view puzzle) { return CountSolutions(puzzle, 2) == 1; }

}  // namespace zentha
