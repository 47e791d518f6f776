// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "book/random_source.h"

namespace zentha {

// An equivalent puzzle made by 40 random exchanges of two rows inside a band, two columns
// inside a stack, two bands or two stacks. Digits are never relabelled, so the clue count and
// the characters are kept. grid_size is the block side (3 or 4); a string whose length is not
// the grid's cell count comes back unchanged.
std::string ShufflePuzzle(std::string_view puzzle, int grid_size, RandomSource& random);
// Draws what ShufflePuzzle draws, for the random stream, without making the puzzle: for a
// caller whose answer no shuffle changes.
void DrawShuffle(std::string_view puzzle, int grid_size, RandomSource& random);

}  // namespace zentha
