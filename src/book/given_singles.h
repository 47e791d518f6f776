// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentha {

// How far the givens of a puzzle string and the single digits they leave, drawn to the end,
// get: every cell decided, cells left open, or a contradiction (also for a string that is
// neither 81 nor 256 characters). "0" and any character outside the grid's digits are empty
// cells. Without a contradiction the outcome does not depend on the order of placing.
enum class GivenSingles { kSolved, kOpen, kContradiction };
GivenSingles PlaceGivenSingles(std::string_view puzzle);

// What a solve that only places the givens scores, as the board's own placing would, in its
// order: each given in cell order, unless a strike has already left its cell with one digit,
// and the cells each placement leaves with one digit, last found first. strikes counts the
// strikes that left a cell (a given's too) with one digit, givens_placed the givens placed
// at their turn; solved tells whether every cell ended with one digit, each unit holding
// every digit and each given in its cell. For a string of 81 or 256 characters.
// With enough_givens, the placing stops once that many givens have been placed at their
// turn, and solved is false.
struct GivensRun {
  bool solved = false;
  int strikes = 0;
  int givens_placed = 0;
};
GivensRun PlaceGivensInOrder(std::string_view puzzle, int enough_givens = 256);

}  // namespace zentha
