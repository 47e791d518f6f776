// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/level_rating.h"

#include <algorithm>
#include <array>
#include <bit>

#include "book/given_singles.h"
#include "book/level_names.h"
#include "book/shuffle.h"
#include "engine/solver.h"

namespace zentha {
namespace {

constexpr int kRunsSilentOnce = 1;
constexpr int kRunsTen = 10;
// What one run that the methods cannot finish adds to the sums.
constexpr std::int64_t kUnsolvedScore = 1000;
constexpr std::int64_t kUnsolvedTrace = 100000;

// Bounds of levels 0 to 5: E below the bound belongs to that level.
constexpr std::array<double, kHardestLevel> kBounds9 = {2, 200, 2800, 6000, 29000, 70000};
constexpr std::array<double, kHardestLevel> kBounds16 = {2, 250, 7000, 50000, 100000, 800000};

}  // namespace

int MethodWeight(char symbol) {
  const SolvingMethod* method = MethodOfSymbol(symbol);
  return method != nullptr ? method->trace_weight : 0;
}

std::int64_t TraceValue(std::string_view trace) {
  std::int64_t sum = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    sum += static_cast<std::int64_t>(i + 1) * MethodWeight(trace[i]);
  }
  return sum;
}

std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  // Bring the remainder to the sign of the denominator (floor division).
  if (remainder < 0) {
    remainder += denominator;
    --quotient;
  }
  const std::int64_t twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

int LevelForValue(double e, int grid_size) {
  const auto& bounds = grid_size == 4 ? kBounds16 : kBounds9;
  for (int level = 0; level < kHardestLevel; ++level) {
    if (e < bounds[level]) return level;
  }
  return kHardestLevel;
}

namespace {

// Gives the board the grid size of an 81- or 256-character puzzle; returns the board's size.
int TakeGridSize(Board& board, std::string_view puzzle) {
  const int puzzle_size = GridSizeOfLength(puzzle.size());
  if (puzzle_size != 0 && puzzle_size != board.geometry().grid_size()) {
    board.InitGeometry(puzzle_size);
  }
  return board.geometry().grid_size();
}

// One run: solves a shuffled copy of the puzzle without guessing and adds what it scored.
void RateRun(Board& board, std::string_view puzzle, int grid_size, const SolveOptions& options,
             Host& host, RandomSource& random, RatingDetail& result) {
  const std::string s = ShufflePuzzle(puzzle, grid_size, random);
  board.LoadPuzzle(s);
  if (!SolvePuzzle(board, options, host)) {
    ++result.unsolved_runs;
    result.score_sum += kUnsolvedScore;
    result.trace_sum += kUnsolvedTrace;
  }
  result.score_sum += board.record().difficulty_score();
  result.trace_sum += TraceValue(board.record().method_trace());
}

// How a rating solves: quietly and never guessing.
SolveOptions RatingOptions() {
  SolveOptions options;
  options.quiet = true;
  options.use_guessing = false;
  return options;
}

// The averages, E and the level of the runs summed up in result.
void FinishRating(RatingDetail& result, int grid_size) {
  result.s = RoundHalfEven(result.score_sum, result.runs);
  result.t = RoundHalfEven(result.trace_sum, result.runs);
  // The product is formed in extended precision, so no trace, however long, overflows it.
  result.e = static_cast<double>(static_cast<long double>(result.s) *
                                 static_cast<long double>(result.t) / 100.0L);
  result.level = LevelForValue(result.e, grid_size);
}

}  // namespace

int RatePuzzle(Board& board, std::string_view puzzle, int mode, Host& host, RandomSource& random,
               RatingDetail* detail) {
  if (mode == kRateInteractive) host.ShowBusy(BusyWindow::kChecking);
  host.ProcessEvents();

  const int grid_size = TakeGridSize(board, puzzle);
  // Only the score and the trace are read; the procedure is written for the last run alone,
  // which the board keeps for the procedure window.
  const bool record_steps = board.record().record_steps();

  const SolveOptions options = RatingOptions();

  RatingDetail result;
  result.runs = mode == kRateOnce ? kRunsSilentOnce : kRunsTen;
  for (int run = 0; run < result.runs; ++run) {
    board.record().set_record_steps(record_steps && run == result.runs - 1);
    RateRun(board, puzzle, grid_size, options, host, random, result);
  }
  board.record().set_record_steps(record_steps);
  FinishRating(result, grid_size);

  if (mode == kRateInteractive) host.CloseBusy(BusyWindow::kChecking);
  if (detail != nullptr) *detail = result;
  return result.level;
}

// What RatesLevelZero leans on: the smallest finding of any method already rates above 0.
// A method's finding records at least one step that scores, and every step that scores gives,
// its points times the method's trace weight, at least 100 times the lowest bound (E = S x T /
// 100 reaches level 1 from one such step alone).
static_assert([] {
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.number == kMethodGivens) continue;
    bool scores = false;
    for (const StepRule& rule : method.steps) scores = scores || rule.points > 0;
    if (!scores) return false;
  }
  return true;
}(), "a method (other than the givens) needs a kind of step that scores points");
static_assert([] {
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.number == kMethodGivens) continue;
    for (const StepRule& rule : method.steps) {
      if (rule.points == 0) continue;
      if (rule.points * method.trace_weight < 100 * std::min(kBounds9[0], kBounds16[0])) {
        return false;
      }
    }
  }
  return true;
}(), "a method's step that scores must reach 200 as its points times the method's trace "
     "weight, or the quick level-0 check of the rating would be wrong");

namespace {

// Whether the givens among a cell's peers hold every digit but one.
bool PeersLeaveOneDigit(const Geometry& geometry, std::string_view puzzle, int cell) {
  const int side = geometry.grid_side();
  const int* peers = geometry.Peers(cell);
  unsigned digits = 0;
  for (int i = 0; i < geometry.peer_count(); ++i) {
    const int d = DigitIndexOf(puzzle[static_cast<size_t>(peers[i])], side);
    if (d >= 0) digits |= 1u << d;
  }
  return std::popcount(digits) == side - 1;
}

}  // namespace

bool RatesLevelZero(Board& board, std::string_view puzzle, Host& host, RandomSource& random,
                    int emptied_cell) {
  host.ProcessEvents();
  const int grid_size = TakeGridSize(board, puzzle);
  // Level 0 is E below 2. Any method's finding scores 30 points or more and puts a mark of
  // weight 30 or more in the trace, which makes E 9 or more, and a run the methods cannot
  // finish rates 6: only a run that the givens and the single digits they leave solve can
  // rate 0, and its score and trace are complete when they have been placed.
  //
  // Such a run scores one point per cell a strike left with one digit (a given's cell too,
  // when the strikes of the givens before it decide it), and its trace is "1".
  //
  // On 9x9 its E is below 2 whatever it scores, as there are fewer cells than 200. A shuffled
  // copy is the same puzzle with its rows and columns moved within their bands and stacks,
  // and without a contradiction the single digits end the same whatever the order: the copy
  // is solved by them exactly when the puzzle is. The copy is still drawn, for the random
  // stream.
  //
  // A puzzle that rated 0 is solved by its single digits; with one given taken out whose
  // cell its peers' givens still decide, the single digits decide that cell first and go on
  // as before: it is solved by them too.
  static_assert(81 < 100 * kBounds9[0]);
  if (grid_size == 3 && puzzle.size() == 81) {
    if (emptied_cell >= 0 && PeersLeaveOneDigit(board.geometry(), puzzle, emptied_cell)) {
      DrawShuffle(puzzle, grid_size, random);
      return true;
    }
    const GivenSingles singles = PlaceGivenSingles(puzzle);
    if (singles != GivenSingles::kContradiction) {
      DrawShuffle(puzzle, grid_size, random);
      return singles == GivenSingles::kSolved;
    }
  }
  // On 16x16 the score decides, and it depends on the order of placing: the givens of the
  // shuffled copy are placed on the board, without steps. A run the single digits solve
  // places every cell once, a given at its turn or a cell a strike left with one digit, so
  // its score is 256 less the givens placed at their turn: below 200 (E below 2) when at
  // least 57 are, and the placing need not go further.
  static_assert(kBounds16[0] == 2 && MethodNumbered(kMethodGivens).trace_weight == 1);
  constexpr int kEnoughGivens = 256 - 199;
  if (grid_size == 4 && puzzle.size() == 256) {
    const std::string shuffled = ShufflePuzzle(puzzle, grid_size, random);
    const GivenSingles singles = PlaceGivenSingles(shuffled);
    if (singles == GivenSingles::kOpen) return false;
    const bool record_steps = board.record().record_steps();
    board.record().set_record_steps(false);
    board.LoadPuzzle(shuffled);
    board.set_current_method(kMethodGivens);
    bool zero = false;
    if (singles == GivenSingles::kSolved) {
      zero = board.PlaceGivensQuietly(kEnoughGivens) == kEnoughGivens;
    } else if (board.PlaceGivensQuietly(); board.IsSolved()) {
      RatingDetail result;
      result.runs = kRunsSilentOnce;
      result.score_sum = board.record().difficulty_score();
      result.trace_sum = TraceValue(board.record().method_trace());
      FinishRating(result, grid_size);
      zero = result.level == 0;
    }
    board.record().set_record_steps(record_steps);
    return zero;
  }
  SolveOptions options = RatingOptions();
  options.givens_only = true;
  const bool record_steps = board.record().record_steps();
  board.record().set_record_steps(false);
  RatingDetail result;
  result.runs = kRunsSilentOnce;
  RateRun(board, puzzle, grid_size, options, host, random, result);
  board.record().set_record_steps(record_steps);
  FinishRating(result, grid_size);
  return result.level == 0;
}

// What BoundedRating leans on: no step takes points away and no trace symbol weighs less
// than nothing.
static_assert([] {
  for (const int points : kStepPointTable) {
    if (points < 0) return false;
  }
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.trace_weight < 0) return false;
  }
  return true;
}(), "a kind of step takes points away, or a method's trace weight is below 0");

BoundedRating::BoundedRating(Board& board, std::string_view puzzle, Host& host,
                             RandomSource& random)
    : board_(board) {
  host.ProcessEvents();
  grid_size_ = TakeGridSize(board, puzzle);
  record_steps_ = board.record().record_steps();
  board.record().set_record_steps(false);
  board.LoadPuzzle(ShufflePuzzle(puzzle, grid_size_, random));
  // What SolvePuzzle does quietly and without guessing, a method at a time.
  board.record().StartSolve();
  PlaceGivens(board);
}

BoundedRating::~BoundedRating() { board_.record().set_record_steps(record_steps_); }

bool BoundedRating::Reaches(int level) {
  for (;;) {
    if (LevelSoFar() >= level) return true;
    if (ended_) return false;
    if (board_.IsSolved()) {
      End(true);
      continue;
    }
    if (!RunMethods(board_)) End(false);
  }
}

int BoundedRating::LevelSoFar() {
  // The trace's new symbols are counted on from where the last look stopped.
  const std::string& trace = board_.record().method_trace();
  for (; trace_counted_ < trace.size(); ++trace_counted_) {
    trace_value_ +=
        static_cast<std::int64_t>(trace_counted_ + 1) * MethodWeight(trace[trace_counted_]);
  }
  RatingDetail result;
  result.runs = kRunsSilentOnce;
  result.score_sum = board_.record().difficulty_score() + (unsolved_ ? kUnsolvedScore : 0);
  result.trace_sum = trace_value_ + (unsolved_ ? kUnsolvedTrace : 0);
  FinishRating(result, grid_size_);
  return result.level;
}

void BoundedRating::End(bool solved) {
  CloseSolve(board_);
  unsolved_ = !solved;
  ended_ = true;
}

int ReportPuzzleLevel(Board& board, std::string_view puzzle, int mode, Host& host,
                      RandomSource& random, RatingDetail* detail) {
  const int level = RatePuzzle(board, puzzle, mode, host, random, detail);
  if (mode == kRateInteractive) {
    host.ShowMessage(MessageText{"Puzzle belongs to the %1 level of sudokus",
                                 {std::string(LevelNames(level))}},
                     kDefaultTitle, MessageIcon::kNone);
  }
  return level;
}

}  // namespace zentha
