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
// emptied_cell, when not -1, is a cell whose given was just taken out of a puzzle that
// rated 0 and whose givens never clash (thinning a solved grid): on 9x9 the answer is then
// yes when the givens in the cell's block, row and column leave it one digit.
bool RatesLevelZero(Board& board, std::string_view puzzle, Host& host, RandomSource& random,
                    int emptied_cell = -1);

// One silent rating run, as RatePuzzle in mode 1 makes it (the same random draws, the same
// level), that stops as soon as the level it tells is known to reach a given one. The board
// takes the puzzle's grid size and is left with the run as far as it went, without a
// procedure; its record-procedure setting is as before when the run is dropped.
//
// While the methods work, the score and the trace only grow, and a run they cannot finish
// adds more: the value E of the run so far never exceeds the final one, so once it belongs
// to a level the rating is that level or a higher one.
class BoundedRating {
 public:
  // Draws the shuffled copy and places its givens.
  BoundedRating(Board& board, std::string_view puzzle, Host& host, RandomSource& random);
  ~BoundedRating();
  BoundedRating(const BoundedRating&) = delete;
  BoundedRating& operator=(const BoundedRating&) = delete;

  // Runs the methods on until the rating is known to be `level` or higher, or the run has
  // ended; true when the rating is `level` or higher. Calls may go on with higher levels.
  bool Reaches(int level);
  // Whether the run went to its end, as the rating's run does.
  bool ended() const { return ended_; }

 private:
  // The level that the run so far would rate.
  int LevelSoFar();
  void End(bool solved);

  Board& board_;
  int grid_size_ = 0;
  bool record_steps_ = false;
  bool ended_ = false;
  bool unsolved_ = false;
  std::int64_t trace_value_ = 0;
  size_t trace_counted_ = 0;
};

// RatePuzzle, and in mode 0 the message "Puzzle belongs to the <level> level of sudokus".
int ReportPuzzleLevel(Board& board, std::string_view puzzle, int mode, Host& host,
                      RandomSource& random, RatingDetail* detail = nullptr);

}  // namespace zentha
