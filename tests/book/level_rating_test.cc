// SPDX-License-Identifier: GPL-3.0-or-later
// The level rating: thresholds, the trace value, rounding, and what a rating shows.
#include "book/level_rating.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "book/generator.h"
#include "book/level_names.h"
#include "recording_host.h"

namespace zentha {
namespace {

using testing::RecordingHost;

TEST(LevelRatingTest, ThresholdTableWithBoundsBelongingToTheHigherLevel) {
  struct Case {
    double e;
    int level9;
    int level16;
  };
  const Case cases[] = {
      {0, 0, 0},        {1.99, 0, 0},  {2, 1, 1},        {199.99, 1, 1},    {200, 2, 1},
      {249.99, 2, 1},   {250, 2, 2},   {2799.99, 2, 2},  {2800, 3, 2},      {5000, 3, 2},
      {6000, 4, 2},     {7000, 4, 3},  {28999.99, 4, 3}, {29000, 5, 3},     {50000, 5, 4},
      {69999.99, 5, 4}, {70000, 6, 4}, {100000, 6, 5},   {799999.99, 6, 5}, {800000, 6, 6},
      {1e12, 6, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelForValue(c.e, 3), c.level9) << "E = " << c.e;
    EXPECT_EQ(LevelForValue(c.e, 4), c.level16) << "E = " << c.e;
  }
}

TEST(LevelRatingTest, TraceValueWeighsLaterSymbolsMore) {
  EXPECT_EQ(TraceValue(""), 0);
  EXPECT_EQ(TraceValue("1"), 1);
  EXPECT_EQ(TraceValue("12"), 1 + 2 * 30);
  EXPECT_EQ(TraceValue("12345678"),
            1 + 2 * 30 + 3 * 100 + 4 * 100 + 5 * 80 + 6 * 100 + 7 * 100 + 8 * 600);
  // Symbols other than 1 to 8 weigh nothing but still take a position.
  EXPECT_EQ(TraceValue("1x8"), 1 + 3 * 600);
  // Far past where position x 600 leaves 16 bits.
  EXPECT_EQ(TraceValue(std::string(1000, '8')), 600LL * 1000 * 1001 / 2);
}

TEST(LevelRatingTest, RoundsHalvesToEven) {
  struct Case {
    std::int64_t numerator, denominator, rounded;
  };
  const Case cases[] = {{5, 2, 2},   {7, 2, 4},   {15, 10, 2}, {25, 10, 2},       {35, 10, 4},
                        {14, 10, 1}, {16, 10, 2}, {0, 10, 0},  {12345, 1, 12345}, {-15, 10, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.numerator, c.denominator), c.rounded)
        << c.numerator << "/" << c.denominator;
  }
}

// Seed grid 0 with a few cells emptied: the givens alone decide every cell.
std::string NearlySolved() {
  std::string puzzle(SeedSolutions(3)[0]);
  for (int cell : {0, 10, 40, 80}) puzzle[cell] = '0';
  return puzzle;
}

TEST(LevelRatingTest, InteractiveReportShowsCheckingThenNamesTheLevel) {
  Board board(3);
  RecordingHost host;
  RandomSource random(1);
  EXPECT_EQ(ReportPuzzleLevel(board, NearlySolved(), kRateInteractive, host, random), 0);
  EXPECT_EQ(host.busy, (std::vector<std::string>{"show checking", "close checking"}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Puzzle belongs to the Easy level of sudokus");
  EXPECT_EQ(host.messages[0].title, "Zentha Sudoku");
  EXPECT_GE(host.events, 1);
}

TEST(LevelRatingTest, SilentModesShowNothing) {
  Board board(3);
  RandomSource random(1);
  for (int mode : {kRateOnce, kRateSilent, 7}) {
    RecordingHost host;
    ReportPuzzleLevel(board, NearlySolved(), mode, host, random);
    EXPECT_TRUE(host.busy.empty()) << mode;
    EXPECT_TRUE(host.messages.empty()) << mode;
  }
}

// The sums of one run are the board's score and trace value, plus the unsolved penalty.
TEST(LevelRatingTest, OneRunSumsAreTheBoardsScoreAndTrace) {
  const std::string hard =
      "..9......1......4..679.15..7....5.6..51.......23...........2.733.2.174.....39...5";
  const std::string medium =
      "...3......64....2..2.14..93..3....41.9.......41...825..5.....3.1.....86284..2....";
  for (const std::string& text : {hard, medium, NearlySolved(), std::string(81, '0')}) {
    std::string puzzle = text;
    for (char& ch : puzzle) ch = ch == '.' ? '0' : ch;
    Board board(3);
    board.record().set_record_steps(true);
    RecordingHost host;
    RandomSource random(3);
    RatingDetail detail;
    const int level = RatePuzzle(board, puzzle, kRateOnce, host, random, &detail);
    const bool unsolved = detail.unsolved_runs == 1;
    EXPECT_EQ(unsolved, !board.IsSolved());
    EXPECT_EQ(detail.s, board.record().difficulty_score() + (unsolved ? 1000 : 0));
    EXPECT_EQ(detail.t, TraceValue(board.record().method_trace()) + (unsolved ? 100000 : 0));
    EXPECT_DOUBLE_EQ(detail.e, static_cast<double>(detail.s * detail.t) / 100.0);
    EXPECT_EQ(level, LevelForValue(detail.e, 3));
    if (unsolved) {
      EXPECT_EQ(level, 6);
    }
    EXPECT_TRUE(board.record().record_steps());  // the caller's setting is back
    // The board keeps the last run's procedure for the procedure window.
    EXPECT_NE(board.record().solve_log().find("Last status"), std::string::npos);
  }
}

// Ten runs average what ten single runs on the same random draws give, halves to even.
TEST(LevelRatingTest, TenRunsAverageTheSingleRuns) {
  const std::string puzzle =
      "000000010006000830010034276070206000045000100000040000030060400100007003407000620";
  Board board(3);
  RecordingHost host;
  RandomSource ten(11);
  RatingDetail detail;
  RatePuzzle(board, puzzle, kRateSilent, host, ten, &detail);
  RandomSource once(11);
  std::int64_t score_sum = 0, trace_sum = 0;
  for (int run = 0; run < 10; ++run) {
    RatingDetail single;
    RatePuzzle(board, puzzle, kRateOnce, host, once, &single);
    score_sum += single.score_sum;
    trace_sum += single.trace_sum;
  }
  EXPECT_EQ(detail.runs, 10);
  EXPECT_EQ(detail.score_sum, score_sum);
  EXPECT_EQ(detail.trace_sum, trace_sum);
  EXPECT_EQ(detail.s, RoundHalfEven(score_sum, 10));
  EXPECT_EQ(detail.t, RoundHalfEven(trace_sum, 10));
}

// Seeded ratings are repeatable: a seed gives the same shuffles, so the same score, trace
// value and level, on every machine and build.
TEST(LevelRatingTest, SeededRatingsStayTheSame) {
  struct Case {
    const char* puzzle;
    std::uint64_t seed;
    int level;
    int s;
    int t;
  };
  const Case cases[] = {
      {"43......9..1....3.......2...5.3...26....2...1.9....5....3......6..9..415.485..6..", 1, 3,
       870, 361},
      {"43......9..1....3.......2...5.3...26....2...1.9....5....3......6..9..415.485..6..", 2, 3,
       856, 361},
      {".5.........6.....4..8.75..3.8..51..2....2.4..2.....7.8..37.2.....1.48...7.4....6.", 1, 4,
       1536, 937},
      {".5.........6.....4..8.75..3.8..51..2....2.4..2.....7.8..37.2.....1.48...7.4....6.", 2, 4,
       1519, 990},
      {"...3......64....2..2.14..93..3....41.9.......41...825..5.....3.1.....86284..2....", 2, 6,
       1755, 22620},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.puzzle) + " seed " + std::to_string(c.seed));
    Board board(3);
    RecordingHost host;
    RandomSource random(c.seed);
    RatingDetail detail;
    EXPECT_EQ(RatePuzzle(board, c.puzzle, kRateSilent, host, random, &detail), c.level);
    EXPECT_EQ(detail.s, c.s);
    EXPECT_EQ(detail.t, c.t);
  }
}

// The quick level-0 check that thinning uses tells what one run of the full rating would, on
// the same random draws, and leaves the random stream where the run leaves it.
TEST(LevelRatingTest, LevelZeroCheckAgreesWithOneRun) {
  std::string thinned(SeedSolutions(3)[2]);  // singles still solve it
  for (int cell = 0; cell < 81; cell += 2) thinned[cell] = '0';
  std::string clash = NearlySolved();
  clash[0] = clash[1];  // two equal digits in row A
  std::string sixteen(SeedSolutions(4)[1]);
  for (int cell = 0; cell < 256; cell += 3) sixteen[cell] = '0';
  std::vector<std::string> puzzles = {
      NearlySolved(),
      thinned,
      clash,
      std::string(81, '0'),
      sixteen,
      "000000010006000830010034276070206000045000100000040000030060400100007003407000620",
      "009000000100000040067901500700005060051000000023000000000002073302017400000390005"};
  // 16x16 grids thinned from a third to four fifths of their cells: singles solve some, leave
  // others open, and a digit changed in every fifth makes a contradiction.
  std::mt19937 thinning(33);
  for (int trial = 0; trial < 40; ++trial) {
    std::string grid(SeedSolutions(4)[static_cast<size_t>(trial % 10)]);
    const int empty_percent = 30 + trial * 50 / 40;
    for (char& ch : grid) {
      if (static_cast<int>(thinning() % 100) < empty_percent) ch = '0';
    }
    if (trial % 5 == 4) grid[thinning() % 256] = 'A';
    puzzles.push_back(grid);
  }
  for (const std::string& puzzle : puzzles) {
    for (std::uint64_t seed : {1, 7, 12}) {
      SCOPED_TRACE(puzzle + " seed " + std::to_string(seed));
      Board quick(3), full(3);
      RecordingHost host;
      RandomSource quick_random(seed), full_random(seed);
      const bool zero = RatesLevelZero(quick, puzzle, host, quick_random);
      EXPECT_EQ(zero, RatePuzzle(full, puzzle, kRateOnce, host, full_random) == 0);
      EXPECT_EQ(quick_random.Rnd(), full_random.Rnd());
    }
  }
}

// Told which given was just taken out of a puzzle that rated 0, the check answers as without
// being told, on the same random draws: for every given of thinned solved grids.
TEST(LevelRatingTest, LevelZeroCheckOfOneGivenLessAgreesWithTheWholeCheck) {
  std::mt19937 thinning(7);
  for (int trial = 0; trial < 12; ++trial) {
    std::string puzzle(SeedSolutions(3)[static_cast<size_t>(trial % 10)]);
    for (char& ch : puzzle) {
      if (static_cast<int>(thinning() % 100) < 30 + 3 * trial) ch = '0';
    }
    Board board(3);
    RecordingHost host;
    RandomSource check(1);
    if (!RatesLevelZero(board, puzzle, host, check)) continue;
    for (int cell = 0; cell < 81; ++cell) {
      if (puzzle[static_cast<size_t>(cell)] == '0') continue;
      std::string fewer = puzzle;
      fewer[static_cast<size_t>(cell)] = '0';
      SCOPED_TRACE(fewer);
      RandomSource told(cell), whole(cell);
      EXPECT_EQ(RatesLevelZero(board, fewer, host, told, cell),
                RatesLevelZero(board, fewer, host, whole));
      EXPECT_EQ(told.Rnd(), whole.Rnd());
    }
  }
}

// A rating run cut short at a level tells what the whole run would: whether the rating
// reaches that level, on the same random draws; asked again, it goes on from where it stopped.
TEST(LevelRatingTest, BoundedRunAgreesWithOneRunAtEveryLevel) {
  std::vector<std::string> puzzles = {NearlySolved(), std::string(81, '0'),
                                      std::string(SeedSolutions(4)[1]).replace(0, 120, 120, '0')};
  std::string clash = NearlySolved();
  clash[0] = clash[1];
  puzzles.push_back(clash);
  std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/sudoku9-expert.txt");
  std::string line;
  for (int n = 0; n < 12 && std::getline(in, line); ++n) {
    if (line.size() != 81) continue;
    puzzles.push_back(line);
    // With a few clues fewer: mostly more than one solution, some that squares still finish.
    for (int cell = 0, removed = 0; cell < 81 && removed < n % 4 + 1; cell += 7) {
      if (line[cell] != '0') line[cell] = '0', ++removed;
    }
    puzzles.push_back(line);
  }
  for (const std::string& puzzle : puzzles) {
    for (std::uint64_t seed : {2, 9}) {
      SCOPED_TRACE(puzzle + " seed " + std::to_string(seed));
      Board board(3);
      RecordingHost host;
      RandomSource full_random(seed);
      const int level = RatePuzzle(board, puzzle, kRateOnce, host, full_random);
      for (int wanted = 0; wanted <= kHardestLevel + 1; ++wanted) {
        RandomSource random(seed);
        BoundedRating rating(board, puzzle, host, random);
        EXPECT_EQ(random.Rnd(), RandomSource(full_random).Rnd());
        EXPECT_EQ(rating.Reaches(wanted), level >= wanted) << wanted;
        EXPECT_EQ(rating.Reaches(wanted + 1), level >= wanted + 1) << wanted;
        if (!rating.Reaches(wanted + 1)) {
          EXPECT_TRUE(rating.ended());
        }
      }
    }
  }
}

TEST(LevelRatingTest, SixteenBySixteenPuzzleSetsTheBoardsSize) {
  std::string puzzle(SeedSolutions(4)[3]);
  puzzle[0] = puzzle[100] = '0';
  Board board(3);
  RecordingHost host;
  RandomSource random(5);
  EXPECT_EQ(RatePuzzle(board, puzzle, kRateOnce, host, random), 0);
  EXPECT_EQ(board.geometry().grid_size(), 4);
  // An empty 16x16 grid cannot be finished without guessing.
  EXPECT_EQ(RatePuzzle(board, std::string(256, '0'), kRateOnce, host, random), 6);
}

}  // namespace
}  // namespace zentha
