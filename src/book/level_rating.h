// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"

namespace zentha {

// Rating modes: 0 shows the "Checking level" busy window (and, with ReportPuzzleLevel, the
// result), 1 is one silent solving run, any other value ten silent runs.
inline constexpr int kRateInteractive = 0;
inline constexpr int kRateOnce = 1;
inline constexpr int kRateSilent = 2;

// What a rating found: the averaged score S and trace value T, and E = S x T / 100.
struct RatingDetail {
  int runs = 0;
  int unsolved_runs = 0;
  std::int64_t score_sum = 0;
  std::int64_t trace_sum = 0;
  std::int64_t s = 0;
  std::int64_t t = 0;
  double e = 0.0;
  int level = 0;
};

// The weight of one method symbol of the trace ("1" 1, "2" 30, ..., "8" 600; others 0).
int MethodWeight(char symbol);
// Sum over the trace of (1-based position) x weight(symbol), without overflow.
std::int64_t TraceValue(std::string_view trace);
// numerator / denominator rounded to the nearest integer, halves to the even one
// (denominator > 0).
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator);
// The level of a combined value E: the first level whose bound E is below; 6 above the last.
int LevelForValue(double e, int grid_size);

// Rates a puzzle string (not changed) by solving shuffled copies of it without guessing, once
// (mode 1) or ten times (other modes). The board takes the grid size of an 81- or
// 256-character puzzle (otherwise it keeps its own) and afterwards holds the last run on a
// shuffled copy, with its procedure when the board records procedures: a caller that goes on
// using the board loads its puzzle again. Its
// record-procedure setting is as before the call. Lets pending window events run once.
int RatePuzzle(Board& board, std::string_view puzzle, int mode, Host& host, RandomSource& random,
               RatingDetail* detail = nullptr);

// Whether RatePuzzle in mode 1 would rate the puzzle 0, with the same random draws, but
// quicker: the run stops once the givens are placed, and on 9x9 it is not run on the board
// at all. The board may be left with that part run, without a procedure.
bool RatesLevelZero(Board& board, std::string_view puzzle, Host& host, RandomSource& random);

// RatePuzzle, and in mode 0 the message "Puzzle belongs to the <level> level of sudokus".
int ReportPuzzleLevel(Board& board, std::string_view puzzle, int mode, Host& host,
                      RandomSource& random, RatingDetail* detail = nullptr);

}  // namespace zentha
