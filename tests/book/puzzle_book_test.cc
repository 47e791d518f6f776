// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle book: stored form, fetching, adding and filling, with a scripted host.
#include "book/puzzle_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "book/generator.h"
#include "book/level_rating.h"
#include "book/profile_file.h"
#include "book/solution_counter.h"
#include "recording_host.h"
#include "test_folder.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;
using testing::RecordingHost;

// Easy puzzles of both sizes: a built-in grid with a few cells emptied.
std::string EasyPuzzle(int grid_size, int seed_index = 0) {
  std::string puzzle(SeedSolutions(grid_size)[seed_index]);
  for (size_t i = 0; i < puzzle.size(); i += 7) puzzle[i] = '0';
  return puzzle;
}

TEST(StoredFormTest, RoundTripAndLetters) {
  for (int grid_size : {3, 4}) {
    std::string puzzle = EasyPuzzle(grid_size);
    const std::string original = puzzle;
    const std::string stored = EncodeBookPuzzle(puzzle);
    EXPECT_EQ(puzzle, stored);  // changed in place
    EXPECT_TRUE(IsStoredPuzzle(stored, grid_size));
    EXPECT_FALSE(IsStoredPuzzle(stored, 7 - grid_size));
    EXPECT_EQ(stored.find_first_of("0123456789ABCDEFG"), std::string::npos);
    EXPECT_EQ(DecodeBookPuzzle(stored), original);
    EXPECT_EQ(stored[0], 'x');
  }
  std::string small = "1234567890";
  small.resize(81, '9');
  EncodeBookPuzzle(small);
  EXPECT_EQ(small.substr(0, 10), "HIJKLMNOPx");
  EXPECT_EQ(BookSection(3, 0), "3Easy");
  EXPECT_EQ(BookSection(4, 6), "4Hardest");
  EXPECT_FALSE(IsStoredPuzzle(std::string(80, 'x') + "0", 3));
}

class PuzzleBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestFolder("book_");
    book_.InitPuzzleBook(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Read() const {
    std::ostringstream s;
    s << std::ifstream(book_.book_path(), std::ios::binary).rdbuf();
    return s.str();
  }
  void Write(const std::string& text) {
    std::ofstream(book_.book_path(), std::ios::binary) << text;
  }
  std::string Stored(std::string puzzle) { return EncodeBookPuzzle(puzzle); }

  fs::path dir_;
  PuzzleBook book_;
  Board board_{3};
  RecordingHost host_;
  RandomSource random_{7};
};

TEST_F(PuzzleBookTest, StartValues) {
  EXPECT_EQ(book_.book_path(), (dir_ / "Sudokubook.sbk").string());
  EXPECT_TRUE(book_.auto_create());
  EXPECT_EQ(book_.last_fetched(), (LastFetched{0, 0}));
}

TEST_F(PuzzleBookTest, AddSavesThenRefusesTheSamePuzzle) {
  std::string puzzle = EasyPuzzle(3);
  const std::string stored = Stored(puzzle);
  AddResult added = book_.AddToBook(puzzle, false, board_, host_, random_);
  EXPECT_EQ(added.outcome, AddResult::Outcome::kSaved);
  EXPECT_EQ(added.level, 0);
  EXPECT_EQ(added.key, 1);
  EXPECT_EQ(puzzle, stored);  // the caller's string holds the stored form
  EXPECT_EQ(Read(), "[3Easy]\n1=" + stored + "\n");
  // No book yet: the count and the in-book test say so, then the write makes it.
  const std::string missing = book_.book_path() + " not found.";
  EXPECT_EQ(host_.MessageTexts(),
            (std::vector<std::string>{missing, missing, "Puzzle saved as Easy"}));
  EXPECT_EQ(host_.messages.back().title, "Zentha Sudoku");
  EXPECT_EQ(host_.busy, (std::vector<std::string>{"show checking", "close checking"}));

  host_.Clear();
  puzzle = EasyPuzzle(3);
  added = book_.AddToBook(puzzle, false, board_, host_, random_);
  EXPECT_EQ(added.outcome, AddResult::Outcome::kAlreadyInBook);
  EXPECT_EQ(host_.MessageTexts(), (std::vector<std::string>{"This puzzle is already in the book"}));
  EXPECT_EQ(Read(), "[3Easy]\n1=" + stored + "\n");

  // Quiet: nothing said. A 16x16 puzzle of the same level goes to its own section.
  host_.Clear();
  puzzle = EasyPuzzle(4);
  added = book_.AddToBook(puzzle, true, board_, host_, random_);
  EXPECT_EQ(added.outcome, AddResult::Outcome::kSaved);
  EXPECT_EQ(NumKeys(book_.book_path(), "4Easy", host_), 1);
  EXPECT_EQ(NumKeys(book_.book_path(), "3Easy", host_), 1);
  // Only the section-missing boxes of the count and of the in-book test.
  ASSERT_EQ(host_.messages.size(), 2u);
  for (const auto& message : host_.messages) {
    EXPECT_EQ(message.text.rfind("Section, 4Easy, Not Found. ~(NumKeys)", 0), 0u);
  }
}

TEST_F(PuzzleBookTest, AddNeverOverwritesAnExistingKey) {
  // Books edited by hand, whose keys are not 1 to n: the count + 1 may be taken, also by a
  // name that only the write's comparison (case and blanks ignored) finds.
  const std::string a = Stored(EasyPuzzle(3, 1)), b = Stored(EasyPuzzle(3, 2));
  struct Case {
    std::string keys;  // the section's lines
    int key;           // the key the new puzzle gets
  };
  const std::vector<Case> cases = {
      {"1=" + a + "\n3=" + b + "\n", 4},
      {"1=" + a + "\n 3=" + b + "\n", 4},
      {"1=" + a + "\n3 \t=" + b + "\n", 4},
      {"1=" + a + "\n2=" + b + "\n3=x\n4=x\n", 5},
      {"2=" + a + "\n3=" + b + "\n", 4},
      {"1=" + a + "\n03=" + b + "\n", 3},  // "03" is not "3"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Write("[3Easy]\n" + c.keys);
    std::string puzzle = EasyPuzzle(3, 3);
    const AddResult added = book_.AddToBook(puzzle, true, board_, host_, random_);
    EXPECT_EQ(added.outcome, AddResult::Outcome::kSaved);
    EXPECT_EQ(added.key, c.key);
    EXPECT_EQ(Read(), "[3Easy]\n" + c.keys + std::to_string(c.key) + "=" + puzzle + "\n");
  }
}

TEST_F(PuzzleBookTest, LockHeldElsewhereIsReportedNotSaved) {
  Write("[3Easy]\n");
  MessageText reason;
  // Another writer holds the book's lock and never gives it back.
  const FileLock other = FileLock::Acquire(book_.book_path(), std::chrono::seconds(1), reason);
  ASSERT_TRUE(other.held()) << reason.English();
  book_.set_lock_wait(std::chrono::milliseconds(200));
  std::string puzzle = EasyPuzzle(3);
  const AddResult added = book_.AddToBook(puzzle, false, board_, host_, random_);
  EXPECT_EQ(added.outcome, AddResult::Outcome::kWriteFailed);
  EXPECT_EQ(Read(), "[3Easy]\n");
  EXPECT_EQ(host_.MessageTexts(),
            std::vector<std::string>{book_.book_path() +
                                     " could not be written (another program kept its lock file " +
                                     book_.book_path() +
                                     ".lock locked for 200 milliseconds). It was left as it was."});
  // The rating's "Checking level", then the same window again while waiting for the book.
  EXPECT_EQ(host_.busy, (std::vector<std::string>{"show checking", "close checking",
                                                  "show checking", "close checking"}));
}

TEST_F(PuzzleBookTest, FetchWithoutAutoCreateFromAnEmptyLevel) {
  book_.set_auto_create(false);
  EXPECT_EQ(book_.FetchPuzzle(2, board_, host_, random_), "");
  EXPECT_EQ(host_.MessageTexts(),
            (std::vector<std::string>{book_.book_path() + " not found.",
                                      "There are no puzzles for this level"}));
  EXPECT_FALSE(fs::exists(book_.book_path()));
  book_.set_auto_create(true);
  EXPECT_EQ(book_.FetchPuzzle(7, board_, host_, random_), "");
}

// The relabelling maps each stored letter to one digit and different letters to different ones.
void ExpectRelabelled(const std::string& puzzle, const std::string& stored) {
  ASSERT_EQ(puzzle.size(), stored.size());
  std::map<char, char> digit_of, letter_of;
  for (size_t i = 0; i < stored.size(); ++i) {
    ASSERT_EQ(stored[i] == 'x', puzzle[i] == '0') << "same pattern of clues";
    if (stored[i] == 'x') continue;
    auto [it, fresh] = digit_of.emplace(stored[i], puzzle[i]);
    EXPECT_EQ(it->second, puzzle[i]);
    auto [back, fresh_back] = letter_of.emplace(puzzle[i], stored[i]);
    EXPECT_EQ(back->second, stored[i]);
  }
}

TEST_F(PuzzleBookTest, SecondFetchOfALonePuzzleCreatesANewOne) {
  std::string puzzle = EasyPuzzle(3);
  book_.AddToBook(puzzle, true, board_, host_, random_);
  host_.Clear();

  const std::string first = book_.FetchPuzzle(0, board_, host_, random_);
  ExpectRelabelled(first, puzzle);
  EXPECT_EQ(book_.last_fetched(), (LastFetched{0, 1}));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.busy.empty());

  const std::string second = book_.FetchPuzzle(0, board_, host_, random_);
  EXPECT_EQ(book_.last_fetched(), (LastFetched{0, 0}));
  EXPECT_EQ(CountSolutions(second), 1);
  EXPECT_EQ(host_.busy.front(), "show new");
  EXPECT_TRUE(host_.messages.empty());
  // The new puzzle was filed, under the level its own rating found.
  int filed = 0;
  for (int level = 0; level < kLevelCount; ++level) {
    if (SectionExists(book_.book_path(), BookSection(3, level), host_)) {
      filed += NumKeys(book_.book_path(), BookSection(3, level), host_);
    }
  }
  EXPECT_EQ(filed, 2);

  // With automatic creation off the same key may come twice in a row.
  book_.set_auto_create(false);
  host_.Clear();
  const std::string third = book_.FetchPuzzle(0, board_, host_, random_);
  EXPECT_FALSE(third.empty());
  EXPECT_TRUE(host_.busy.empty());
}

TEST_F(PuzzleBookTest, DamagedValueIsNotHandedOut) {
  Write("[3Easy]\n1=" + std::string(80, 'x') + "\n");
  EXPECT_EQ(book_.FetchPuzzle(0, board_, host_, random_), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("damaged"), std::string::npos);
  EXPECT_EQ(Read(), "[3Easy]\n1=" + std::string(80, 'x') + "\n");
}

TEST_F(PuzzleBookTest, FillTopsUpOnlyShortSectionsOfTheActiveSize) {
  // Every 9x9 level but Easy is full; Easy holds 13. The 16x16 sections stay as they are.
  std::string text;
  for (int level = 0; level < kLevelCount; ++level) {
    text += "[" + BookSection(3, level) + "]\n";
    for (int key = 1; key <= (level == 0 ? 13 : 15); ++key) {
      text += std::to_string(key) + "=" + std::string(81, 'x') + "\n";
    }
  }
  text += "[4Easy]\n";
  Write(text);
  std::vector<int> progress_levels;
  book_.FillBook(board_, host_, random_,
                 [&](int level, int done, int wanted, const AddResult& added) {
                   progress_levels.push_back(level);
                   EXPECT_EQ(wanted, 2);
                   EXPECT_EQ(added.outcome, AddResult::Outcome::kSaved);
                   EXPECT_LE(done, wanted);
                 });
  EXPECT_EQ(progress_levels, (std::vector<int>{0, 0}));
  int total = 0;
  for (int level = 0; level < kLevelCount; ++level) {
    total += NumKeys(book_.book_path(), BookSection(3, level), host_);
  }
  EXPECT_EQ(total, 13 + 6 * 15 + 2);
  EXPECT_EQ(NumKeys(book_.book_path(), "4Easy", host_), 0);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(PuzzleBookTest, FillCommandAsksFirst) {
  host_.answer = false;
  bool hidden = false;
  EXPECT_FALSE(ConfirmAndFillBook(book_, board_, host_, random_, [&] { hidden = true; }));
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0].title, "Create book");
  EXPECT_EQ(host_.questions[0].text,
            "This option will fill the book until 15 puzzles of every level is reached\r\n"
            "it will do that for the active GRIDSIZE\r\n"
            "WARNING. This can take a long time (especially by 4x4)\r\n"
            "Do you like to continue");
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(fs::exists(book_.book_path()));
}

}  // namespace
}  // namespace zentha
