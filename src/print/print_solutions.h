// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "print/print_settings.h"

namespace zentha::print {

// What the search found for one puzzle of a job.
enum class SolutionState {
  kOne,      // its solution is printed
  kNone,     // its givens contradict each other
  kSeveral,  // more than one solution
  kMissing,  // "": a puzzle the book could not hand out, printed as an empty grid
};

// Fills settings.solutions with the one solution of each of the first print_count puzzles,
// found by the exact solution search, and "" for a puzzle without exactly one. Returns what was
// found for each puzzle, in order.
std::vector<SolutionState> FindSolutions(PrintSettings& settings);

}  // namespace zentha::print
