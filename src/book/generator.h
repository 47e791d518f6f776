// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"

namespace zentha {

inline constexpr int kSeedSolutionCount = 10;

// The ten built-in solved grids of a grid size (3: 81 characters, 4: 256 characters).
const std::array<std::string_view, kSeedSolutionCount>& SeedSolutions(int grid_size);

// How many thinning attempts one new puzzle may take, counted over every CreatePuzzle call of
// a CreateRatedPuzzle. Measured over 200 seeds, the hardest 9x9 levels needed at most 86
// (median 9), 16x16 levels at most 5; a level not reached within this many is taken as out
// of reach (about 4 s of work for 9x9, 6 s for 16x16) instead of being tried forever.
constexpr int CreateAttemptLimit(int grid_size) { return grid_size <= 3 ? 500 : 100; }

// Makes a new puzzle of the wanted level (0..6) with exactly one solution, for the board's
// grid size: empties cells of a built-in solved grid one at a time, rating the puzzle (one
// silent run) after each removal, until the rating equals the level. An attempt that runs out
// of clues starts again from the same grid; each attempt takes one from *attempts_left, and
// when none are left the result is std::nullopt. Shows the "Creating new puzzle" busy window
// meanwhile (closed on either result). Overwrites the board like the rating does.
std::optional<std::string> CreatePuzzle(int level, Board& board, Host& host, RandomSource& random,
                                        int* attempts_left);

// A new puzzle as the book files one: CreatePuzzle, repeated until a ten-run silent rating
// agrees with the level. When the attempts run out, tells the user so and returns
// std::nullopt.
std::optional<std::string> CreateRatedPuzzle(int level, Board& board, Host& host,
                                             RandomSource& random, int attempt_limit);
std::optional<std::string> CreateRatedPuzzle(int level, Board& board, Host& host,
                                             RandomSource& random);

}  // namespace zentha
