#pragma once

#include <array>
#include <string>
#include <string_view>

#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"

namespace zentha {

inline constexpr int kSeedSolutionCount = 10;

// The ten built-in solved grids of a grid size (3: 81 characters, 4: 256 characters).
const std::array<std::string_view, kSeedSolutionCount>& SeedSolutions(int grid_size);

// Makes a new puzzle of the wanted level (0..6) with exactly one solution, for the board's
// grid size: empties cells of a built-in solved grid one at a time, rating the puzzle (one
// silent run) after each removal, until the rating equals the level. Shows the "Creating new
// puzzle" busy window meanwhile. Overwrites the board like the rating does.
std::string CreatePuzzle(int level, Board& board, Host& host, RandomSource& random);

}  // namespace zentha
