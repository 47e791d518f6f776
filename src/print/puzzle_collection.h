// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"
#include "print/print_settings.h"

namespace zentha::print {

// How many of count puzzles each of level_count selected levels gets, in their order. Each
// gets count / level_count rounded to the nearest whole number (halves to even) and the first
// takes what is left over. Where that would leave the first with less than nothing, and
// whenever there are fewer puzzles than levels, the puzzles are dealt out evenly from the
// first level on instead: the first count % level_count levels get one more. The shares add
// up to count (none when count is below 1) and none is below 0.
std::vector<int> LevelShares(int count, int level_count);

// The digits of the checked levels in index order: "025" for the first, third and sixth.
std::string SelectedLevels(const std::vector<bool>& checked);

// Fills the settings' puzzles and levels with print_count puzzles fetched from the book for
// the selected levels (a string of level digits), each shuffled, by the shares of
// LevelShares: level after level, or with random_order (which needs two levels or more) in
// an order drawn at random. A puzzle the book cannot hand out stays "" (an empty grid). The
// board gives the grid size; creating missing puzzles may overwrite it.
void CollectPuzzles(PrintSettings& settings, std::string_view selected_levels, bool random_order,
                    PuzzleBook& book, Board& board, Host& host, RandomSource& random);

// True when the grid's puzzle string has at least one clue and at least one empty cell.
bool HoldsPuzzle(std::string_view puzzle);

// Sets up the job for one puzzle from the grid: one to a page, with its caption, its level
// found by ten silent solving runs on the board.
void SetUpGridPuzzle(PrintSettings& settings, const std::string& puzzle, Board& board, Host& host,
                     RandomSource& random);

}  // namespace zentha::print
