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

}  // namespace zentha
