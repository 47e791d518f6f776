// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: every puzzle is a thinned built-in grid with exactly one solution.
#include "book/generator.h"

#include <gtest/gtest.h>

#include "book/level_rating.h"
#include "book/solution_counter.h"
#include "recording_host.h"

namespace zentha {
namespace {

// True when every clue of the puzzle agrees with one of the size's built-in grids.
bool ThinnedFromSeed(const std::string& puzzle, int grid_size) {
  for (std::string_view grid : SeedSolutions(grid_size)) {
    bool agrees = grid.size() == puzzle.size();
    for (size_t i = 0; agrees && i < puzzle.size(); ++i) {
      agrees = puzzle[i] == '0' || puzzle[i] == grid[i];
    }
    if (agrees) return true;
  }
  return false;
}

TEST(GeneratorTest, EveryLevelGivesOneSolutionPuzzleFromABuiltInGrid) {
  struct Case {
    int grid_size;
    int level;
  };
  std::vector<Case> cases;
  for (int level = 0; level <= 6; ++level) cases.push_back({3, level});
  for (int level : {0, 3, 6}) cases.push_back({4, level});
  for (const Case& c : cases) {
    Board board(c.grid_size);
    testing::RecordingHost host;
    RandomSource random(100 + c.level);
    const int limit = CreateAttemptLimit(c.grid_size);
    int attempts_left = limit;
    const std::string puzzle =
        CreatePuzzle(c.level, board, host, random, &attempts_left).value_or("");
    SCOPED_TRACE(puzzle);
    EXPECT_LT(attempts_left, limit);
    EXPECT_TRUE(ThinnedFromSeed(puzzle, c.grid_size));
    EXPECT_NE(puzzle.find('0'), std::string::npos);
    EXPECT_EQ(CountSolutions(puzzle), 1);
    EXPECT_EQ(host.busy, (std::vector<std::string>{"show new", "close new"}));
    EXPECT_TRUE(host.messages.empty());
    // Every rating let window events run.
    EXPECT_GT(host.events, 1);
  }
}

TEST(GeneratorTest, SameSeedSamePuzzle) {
  Board board(3);
  testing::RecordingHost host;
  RandomSource first(42), second(42);
  EXPECT_EQ(CreateRatedPuzzle(4, board, host, first), CreateRatedPuzzle(4, board, host, second));
}

// A level out of reach within the attempts is given up with a message, not tried forever,
// and the busy window is closed.
TEST(GeneratorTest, GivesUpWhenTheAttemptsRunOut) {
  for (int limit : {0, 1}) {
    SCOPED_TRACE(limit);
    Board board(3);
    testing::RecordingHost host;
    RandomSource random(7);
    // From this seed one attempt does not give a Harder puzzle that ten runs agree on.
    EXPECT_EQ(CreateRatedPuzzle(5, board, host, random, limit), std::nullopt);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "No puzzle of level Harder could be created after " +
                                         std::to_string(limit) +
                                         " attempts. Please try again, or choose another level.");
    ASSERT_FALSE(host.busy.empty());
    EXPECT_EQ(host.busy.back(), "close new");
  }
}

TEST(GeneratorTest, RatedPuzzleAgreesWithATenRunRating) {
  Board board(3);
  testing::RecordingHost host;
  RandomSource random(3);
  const std::optional<std::string> puzzle = CreateRatedPuzzle(3, board, host, random);
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_EQ(ReportPuzzleLevel(board, *puzzle, kRateSilent, host, random), 3);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace zentha
