// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentha {

// CountSolutions for an 81-character puzzle, on bit boards: the same count, found sooner.
// Which solution it comes to first is its own, so it gives none.
int CountSolutions9(std::string_view puzzle, int limit);

}  // namespace zentha
