// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/puzzle_collection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../book/recording_host.h"
#include "book/level_rating.h"
#include "print/print_settings.h"
#include "test_book.h"

namespace zentha::print {
namespace {

using zentha::testing::RecordingHost;

// Checks how a print job is put together before anything is drawn: how many puzzles each level
// gets, what a typed count means, and which puzzles and levels end up in PrintSettings. The small
// helpers are tested by tables of input and result, the shares also over their whole range.
// CollectPuzzles draws from a test book and fills two parallel lists, one digit of print_levels
// for each entry of print_puzzles. Random sources start from fixed seeds, so a drawn order or a
// rating can be repeated exactly.
TEST(LevelShares, RoundedShareWithTheRestOnTheFirstLevel) {
  struct Case {
    int count, levels;
    std::vector<int> shares;
  };
  // Later levels get the rounded share and the first gets what is left: 6 over 4 is 1.5, rounded
  // to 2, so three levels take all 6 and the first gets 0. For 500 over 7 the share is 71, and 500
  // - 6 x 71 leaves 74.
  const std::vector<Case> cases = {
      {10, 3, {4, 3, 3}},  // 10 / 3 rounds to 3; the first takes 10 - 2 x 3
      {3, 2, {1, 2}},      // 1.5 rounds to the even 2
      {6, 4, {0, 2, 2, 2}},
      {500, 7, {74, 71, 71, 71, 71, 71, 71}},
      {1, 1, {1}},
      // Fewer puzzles than levels: one each for the first levels.
      {4, 7, {1, 1, 1, 1, 0, 0, 0}},
      {3, 7, {1, 1, 1, 0, 0, 0, 0}},
      // 11 / 7 rounds to 2, which would leave the first level -1: dealt out evenly.
      {11, 7, {2, 2, 2, 2, 1, 1, 1}},
      {0, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelShares(c.count, c.levels), c.shares)
        << c.count << " puzzles over " << c.levels << " levels";
  }
}

TEST(LevelShares, AlwaysAddUpAndNeverBelowZero) {
  for (int levels = 1; levels <= 7; ++levels) {
    for (int count = 1; count <= kMaxPrintCount; ++count) {
      const std::vector<int> shares = LevelShares(count, levels);
      // ASSERT stops at the first bad pair, where EXPECT could report up to 3500 of them.
      ASSERT_EQ(std::accumulate(shares.begin(), shares.end(), 0), count)
          << count << " over " << levels;
      ASSERT_GE(*std::min_element(shares.begin(), shares.end()), 0) << count << " over " << levels;
    }
  }
}

TEST(PrintCountFromText, TypedCounts) {
  // Only the number at the start counts, so "2e" is 2 and "0x1A" stops at the x with 0. Halves go
  // to the even neighbour, 2.5 to 2 and 3.5 to 4. Negative numbers become 0, and "1e3" is read as
  // 1000 and then cut to 500.
  const std::vector<std::pair<std::string, int>> cases = {
      {"12", 12},
      {" 7", 7},
      {"2.5", 2},
      {"3.5", 4},
      {"12 puzzles", 12},
      {"abc", 0},
      {"", 0},
      {"0", 0},
      {"-5", 0},
      {"500", 500},
      {"501", 500},
      {"1e3", 500},
      {"99999999999999999999", 500},
      {"0x1A", 0},
      {"2e", 2},
      {"+3", 3},
      {".6", 1},
  };
  for (const auto& [text, count] : cases) {
    EXPECT_EQ(PrintCountFromText(text), count) << "\"" << text << "\"";
  }
}

TEST(SelectedLevels, CheckedBoxesInIndexOrder) {
  // The position of a checked box becomes its digit: boxes 0, 2 and 5 give "025".
  EXPECT_EQ(SelectedLevels({true, false, true, false, false, true, false}), "025");
  EXPECT_EQ(SelectedLevels(std::vector<bool>(7, false)), "");
}

TEST(HoldsPuzzle, NeedsAClueAndAnEmptyCell) {
  EXPECT_FALSE(HoldsPuzzle(std::string(81, '0')));
  EXPECT_FALSE(HoldsPuzzle(std::string(81, '5')));
  EXPECT_TRUE(HoldsPuzzle(std::string(80, '0') + "5"));
}

class CollectPuzzlesTest : public ::testing::Test {
 protected:
  CollectPuzzlesTest() : book_file_({0, 2, 5}, "collect") {
    book_.set_book_path(book_file_.path());
    book_.set_auto_create(false);
  }

  testing::TestBook book_file_;
  PuzzleBook book_;
  Board board_{3};
  RecordingHost host_;
  RandomSource random_{7};
};

TEST_F(CollectPuzzlesTest, LevelAfterLevelByTheirShares) {
  PrintSettings settings;
  settings.print_count = 10;
  CollectPuzzles(settings, "025", false, book_, board_, host_, random_);
  EXPECT_EQ(settings.print_levels, "0000222555");
  ASSERT_EQ(settings.print_puzzles.size(), 10u);
  for (const std::string& puzzle : settings.print_puzzles) {
    EXPECT_EQ(puzzle.size(), 81u);
    // Shuffling keeps the number of clues, so 30 or 17 still tells that a puzzle came from the
    // book.
    const auto clues =
        std::count_if(puzzle.begin(), puzzle.end(), [](char ch) { return ch != '0'; });
    EXPECT_TRUE(clues == 30 || clues == 17) << puzzle;  // one of the book's two, shuffled
  }
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(CollectPuzzlesTest, RandomOrderKeepsTheShares) {
  PrintSettings settings;
  settings.print_count = 10;
  CollectPuzzles(settings, "025", true, book_, board_, host_, random_);
  // Sorting takes the random order out again, which leaves the shares to compare.
  std::string sorted = settings.print_levels;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "0000222555");
  EXPECT_NE(settings.print_levels, "0000222555") << "seed 7 draws a mixed order";
  // Drawn again from the same seed, the same order.
  PrintSettings again;
  again.print_count = 10;
  // random_ has already been drawn from and would go on from where it stopped, so the repeat needs
  // a new source with the same seed, and it gets a new book as well.
  PuzzleBook book;
  book.set_book_path(book_file_.path());
  book.set_auto_create(false);
  RandomSource random(7);
  CollectPuzzles(again, "025", true, book, board_, host_, random);
  EXPECT_EQ(again.print_levels, settings.print_levels);
}

TEST_F(CollectPuzzlesTest, ALevelTheBookLacksPrintsEmptyGrids) {
  PrintSettings settings;
  settings.print_count = 3;
  CollectPuzzles(settings, "13", false, book_, board_, host_, random_);
  EXPECT_EQ(settings.print_levels, "133");  // 3 over 2 levels: 1 and 2
  // An empty string stands in for each missing puzzle, so both lists keep the same length and
  // positions still match.
  EXPECT_EQ(settings.print_puzzles, std::vector<std::string>(3, ""));
  const std::vector<std::string> texts = host_.MessageTexts();
  // The message comes once for each puzzle that is missing, three times here, not once for each of
  // the two levels.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "There are no puzzles for this level"), 3);
}

TEST_F(CollectPuzzlesTest, CountBelowOneCollectsNothing) {
  PrintSettings settings;
  settings.print_count = 0;
  // Levels left over from an earlier job must be cleared even when nothing is collected.
  settings.print_levels = "stale";
  CollectPuzzles(settings, "0", false, book_, board_, host_, random_);
  EXPECT_TRUE(settings.print_puzzles.empty());
  EXPECT_EQ(settings.print_levels, "");
}

TEST(SetUpGridPuzzle, OnePageWithTheRatedLevel) {
  PrintSettings settings;
  // These values do not suit a single puzzle, so the checks for 1 below show that they are
  // overwritten.
  settings.print_count = 40;
  settings.puzzles_per_page = 4;
  Board board(3);
  RecordingHost host;
  RandomSource random(1);
  const std::string& puzzle = testing::kBookPuzzles[0];
  SetUpGridPuzzle(settings, puzzle, board, host, random);
  EXPECT_EQ(settings.print_count, 1);
  EXPECT_EQ(settings.puzzles_per_page, 1);
  EXPECT_TRUE(settings.show_level_names);
  EXPECT_EQ(settings.print_puzzles, std::vector<std::string>{puzzle});
  // The rating draws random numbers, so a second source with the same seed is needed to arrive at
  // the same level.
  RandomSource same(1);
  EXPECT_EQ(settings.print_levels,
            std::to_string(RatePuzzle(board, puzzle, kRateSilent, host, same)));
  EXPECT_TRUE(host.busy.empty()) << "ten silent runs show no window";
}

}  // namespace
}  // namespace zentha::print
