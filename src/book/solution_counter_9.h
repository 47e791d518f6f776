// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace zentha {

// CountSolutions for an 81-character puzzle, on bit boards: the same count, found sooner.
// Which solution it comes to first is its own, so it gives none.
// kUndecided (-1) when more than `node_budget` branches (unless 0) did not decide it.
int CountSolutions9(std::string_view puzzle, int limit, std::int64_t node_budget = 0);

}  // namespace zentha
