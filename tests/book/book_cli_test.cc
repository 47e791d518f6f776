// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku rate, create and book: output keys, repeatable runs, bad input named by file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "book/puzzle_book.h"
#include "book/safe_file.h"
#include "book/solution_counter.h"
#include "run_tool.h"
#include "slow_grid.h"
#include "test_folder.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the built command-line tool on files in a folder of the test's own, made before it and
// removed after it. book_ is just a path: the file is not there until a test writes it or a
// command creates it, so a test that needs old contents has to write them first.
class BookCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestFolder("cli_");
    book_ = (dir_ / "book.sbk").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  testing::ToolRun Run(const std::string& args) {
    return testing::RunTool(ZSUDOKU, args, "/dev/null", (dir_ / "err.txt").string());
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool is started on it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string ReadFile(const std::string& path) {
    std::ostringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string book_;
};

// A grid with two empty cells, one written as 0 and the other as a dot, so both spellings are
// exercised wherever it is used.
const std::string kEasy =
    "0473982566824751935396127483782495619158673242645319877961548328537264194219836.5";
const std::string kHard =
    "..9......1......4..679.15..7....5.6..51.......23...........2.733.2.174.....39...5";

// ordered_json keeps the keys as they came, so comparing this list checks their order in the
// output as well as their names.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// A book that is not there, or is no file, is told once per command, however often the
// command reads it.
TEST_F(BookCliTest, MissingBookIsToldOnce) {
  const std::string puzzles = WriteFile("p.txt", kHard + "\n" + kEasy + "\n");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0644), 0);
  struct Case {
    std::string book;
    std::string command;
    int status;
  };
  // A path with nothing there is told but is no failure, so those commands end with 0; a folder, a
  // device and a FIFO are refused with 1.
  const std::vector<Case> cases = {
      {(dir_ / "new.sbk").string(), "book add", 0},
      {(dir_ / "new2.sbk").string(), "book fetch --level 0 --seed 1", 0},
      {dir_.string(), "book add", 1},
      {"/dev/zero", "book add", 1},
      {(dir_ / "fifo").string(), "book add", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " --book " + c.book);
    // A fetch takes no puzzle file, so just the add commands get one.
    const std::string input = c.command == "book add" ? " " + puzzles : "";
    const testing::ToolRun run = Run(c.command + " --book " + c.book + input);
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string told = "File Not Found: " + c.book + " not found.\n";
    const auto first = run.err.find(told);
    EXPECT_NE(first, std::string::npos) << run.err;
    // Searching again from one past the first hit proves there is no second. Had the first search
    // failed, npos + 1 would wrap to 0 and simply search the whole text again.
    EXPECT_EQ(run.err.find(told, first + 1), std::string::npos) << run.err;
    if (c.status != 0) {
      EXPECT_NE(run.err.find("(not a file)"), std::string::npos) << run.err;
    }
  }
}

TEST_F(BookCliTest, RateIsRepeatableAndNamesBadLines) {
  const std::string file = WriteFile("p.txt", kEasy + "\n" + kHard + "\n12345\n");
  const testing::ToolRun run = Run("rate --seed 3 " + file);
  EXPECT_EQ(run.status, 1);
  // The comparison is with the whole error output, so the two good lines must cause no message.
  // They are still rated, though the bad third line makes the status 1.
  EXPECT_EQ(run.err, file + ":3: a puzzle line needs 81 or 256 characters, this one has 5\n");
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(Keys(run.lines[0]),
            (std::vector<std::string>{"puzzle", "level", "name", "S", "T", "E"}));
  EXPECT_EQ(run.lines[0]["puzzle"], kEasy);
  EXPECT_EQ(run.lines[0]["level"], 0);
  EXPECT_EQ(run.lines[0]["name"], "Easy");
  EXPECT_EQ(run.lines[0]["T"], 1);
  EXPECT_EQ(run.lines[1]["name"], "Hardest");
  EXPECT_EQ(Run("rate --seed 3 " + file).lines, run.lines);
  // One run is accepted and still gives a line for each puzzle; five runs are refused.
  EXPECT_EQ(Run("rate --runs 1 --seed 3 " + file).lines.size(), 2u);
  EXPECT_NE(Run("rate --runs 5 " + file).status, 0);
}

TEST_F(BookCliTest, CreateGivesOneSolutionPuzzlesOfTheLevel) {
  const testing::ToolRun run = Run("create --level Hard --count 2 --seed 5");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u);
  for (const Json& line : run.lines) {
    EXPECT_EQ(Keys(line), (std::vector<std::string>{"puzzle", "level", "name", "ms"}));
    EXPECT_EQ(line["level"], 4);
    EXPECT_EQ(line["name"], "Hard");
    // The solutions are counted here by the library, independently of what the tool says about its
    // puzzle.
    EXPECT_EQ(CountSolutions(line["puzzle"].get<std::string>()), 1);
  }
  // Level 4 is Hard by number, so with the same seed both spellings must lead to the same puzzles.
  const testing::ToolRun again = Run("create --level 4 --count 2 --seed 5");
  ASSERT_EQ(again.lines.size(), 2u);
  EXPECT_EQ(again.lines[1]["puzzle"], run.lines[1]["puzzle"]);
  const testing::ToolRun big = Run("create --level 0 --size 16 --seed 5");
  ASSERT_EQ(big.lines.size(), 1u);
  // A grid of size 16 has 16 * 16 = 256 cells, one character for each.
  EXPECT_EQ(big.lines[0]["puzzle"].get<std::string>().size(), 256u);
  EXPECT_NE(Run("create --level 7").status, 0);
}

// A line in Latin-1 (the empty cell of kEasy written as "\xE9") is a puzzle like any other;
// its text is echoed with U+FFFD for the byte that is not UTF-8, and nothing aborts.
TEST_F(BookCliTest, LinesThatAreNotUtf8AreEchoedAsValidJson) {
  std::string latin1 = kEasy;
  // Just the dot is replaced; the 0 at the start stays, so the grid keeps its two empty cells and
  // its level.
  latin1[latin1.find('.')] = '\xE9';
  const std::string file = WriteFile("latin1.txt", latin1 + "\n");
  std::string echoed = kEasy;
  echoed.replace(echoed.find('.'), 1, "\xEF\xBF\xBD");
  for (const std::string& command :
       {std::string("rate --seed 3 "), "book add --seed 1 --book " + book_ + " "}) {
    SCOPED_TRACE(command);
    const testing::ToolRun run = Run(command + file);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["puzzle"], echoed);
    EXPECT_EQ(run.lines[0]["level"], 0);
  }
}

TEST_F(BookCliTest, AddListAndFetch) {
  // The same puzzle twice: the first is filed under key 1, the second is reported as a duplicate,
  // and neither makes the command fail.
  const std::string file = WriteFile("p.txt", kEasy + "\n" + kEasy + "\n");
  const testing::ToolRun added = Run("book add --seed 1 --book " + book_ + " " + file);
  EXPECT_EQ(added.status, 0) << added.err;
  ASSERT_EQ(added.lines.size(), 2u);
  EXPECT_EQ(added.lines[0]["result"], "saved");
  EXPECT_EQ(added.lines[0]["key"], 1);
  EXPECT_EQ(added.lines[1]["result"], "already in book");
  EXPECT_NE(added.err.find("Puzzle saved as Easy"), std::string::npos);
  EXPECT_NE(added.err.find("This puzzle is already in the book"), std::string::npos);

  const testing::ToolRun list = Run("book list --book " + book_);
  EXPECT_EQ(list.status, 0);
  ASSERT_EQ(list.lines.size(), 1u);
  EXPECT_EQ(list.lines[0],
            Json({{"book", book_}, {"section", "3Easy"}, {"puzzles", 1}, {"damaged", 0}}));

  const testing::ToolRun fetched =
      Run("book fetch --no-create --level Easy --seed 2 --book " + book_);
  EXPECT_EQ(fetched.status, 0) << fetched.err;
  ASSERT_EQ(fetched.lines.size(), 1u);
  EXPECT_EQ(fetched.lines[0]["key"], 1);
  const std::string puzzle = fetched.lines[0]["puzzle"];
  ASSERT_EQ(puzzle.size(), 81u);
  // Compares where the empty cells are, not the digits. The fetched puzzle is checked for 0 alone,
  // while kEasy may have a 0 or a dot there.
  for (size_t i = 0; i < puzzle.size(); ++i) {
    EXPECT_EQ(puzzle[i] == '0', kEasy[i] == '0' || kEasy[i] == '.') << i;
  }

  // Puzzles without exactly one solution stay out of the book.
  const testing::ToolRun refused =
      Run("book add --book " + book_ + " " +
          WriteFile("bad.txt", std::string(81, '0') + "\n11" + kEasy.substr(2) + "\n"));
  // The first line is an empty grid, which has many solutions; the second starts with 11, two
  // equal digits in one row, so it has none. Both are named with their own line number, and no
  // result line is printed.
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.lines.empty());
  EXPECT_EQ(refused.err, (dir_ / "bad.txt").string() +
                             ":1: the puzzle has more than one solution; it was not added\n" +
                             (dir_ / "bad.txt").string() +
                             ":2: the puzzle has no solution; it was not added\n");

  // The book holds just an Easy puzzle, and --no-create rules out making one, so the fetch for
  // level 5 has to fail.
  const testing::ToolRun empty = Run("book fetch --no-create --level 5 --book " + book_);
  EXPECT_EQ(empty.status, 1);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_NE(empty.err.find("There are no puzzles for this level"), std::string::npos);
}

// A value in quotes, or with blanks around it, is the puzzle inside them, as a fetch reads it:
// book list does not call it damaged.
TEST_F(BookCliTest, QuotedValueIsAPuzzleForListAsForFetch) {
  std::string puzzle = kEasy;
  std::replace(puzzle.begin(), puzzle.end(), '.', '0');
  const std::string stored = EncodeBookPuzzle(puzzle);
  // Key 1 is in double quotes; key 2 is in single quotes with blanks around the equals sign and
  // after the value.
  WriteFile("book.sbk", "[3Easy]\n1=\"" + stored + "\"\n2 = '" + stored + "' \n");
  const testing::ToolRun list = Run("book list --book " + book_);
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.err, "");
  ASSERT_EQ(list.lines.size(), 1u);
  EXPECT_EQ(list.lines[0]["puzzles"], 2);
  EXPECT_EQ(list.lines[0]["damaged"], 0);
  // Several seeds are tried because the seed may decide which of the two entries is drawn; either
  // one must come out as a full grid of 81 cells.
  for (const char* seed : {"1", "2", "3", "4"}) {
    const testing::ToolRun fetched =
        Run(std::string("book fetch --no-create --level Easy --seed ") + seed + " --book " + book_);
    EXPECT_EQ(fetched.status, 0) << fetched.err;
    ASSERT_EQ(fetched.lines.size(), 1u);
    EXPECT_EQ(fetched.lines[0]["puzzle"].get<std::string>().size(), 81u);
  }
}

// A book a crash left half written, with the copy of its old contents beside it: the next
// command puts the copy back before it reads the book, and says so; a puzzle the check cannot
// decide within its work is named and not filed.
TEST_F(BookCliTest, InterruptedWriteIsRestoredAndAnUncheckableGridRefused) {
  const std::string whole = "[3Easy]\n1=" + std::string(81, 'x') + "\n";
  // The section line and "1=" take 10 bytes, so the first 20 keep ten of the 81 characters of the
  // value: a book cut off in the middle of a puzzle.
  WriteFile("book.sbk", whole.substr(0, 20));
  const std::string copy = InPlaceCopyPath(book_);
  std::ofstream(copy, std::ios::binary) << whole;
  const std::string slow = WriteFile("slow.txt", std::string(testing::kSlowToCount16) + "\n");
  const testing::ToolRun run = Run("book add --book " + book_ + " " + slow);
  EXPECT_EQ(run.status, 1);
  // The exact text also fixes the order: the restored book is reported before the puzzle is
  // refused.
  EXPECT_EQ(run.err, "Zentha Sudoku: " + book_ + " was restored from " + copy +
                         ", the copy of it that an interrupted write had left.\n" + slow +
                         ":1: the puzzle could not be checked for one solution in time; "
                         "it was not added\n");
  // The refused puzzle must leave the restored book byte for byte as the copy had it, and the copy
  // must be gone.
  EXPECT_EQ(ReadFile(book_), whole);
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(BookCliTest, GarbledBookIsNamedByLineAndKept) {
  const std::string garbled = "[3Easy]\n1=HIJ\nnonsense\n";
  WriteFile("book.sbk", garbled);
  const testing::ToolRun list = Run("book list --book " + book_);
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.err, book_ + ":2: key 1 of [3Easy] is not a stored 9x9 puzzle (3 characters)\n" +
                          book_ + ":3: neither a section nor a key line\n");
  ASSERT_EQ(list.lines.size(), 1u);
  // Two lines are named in the error output, but the section's count of damaged puzzles is 1.
  EXPECT_EQ(list.lines[0]["damaged"], 1);

  const testing::ToolRun added =
      Run("book add --seed 1 --book " + book_ + " " + WriteFile("p.txt", kEasy + "\n"));
  EXPECT_EQ(added.status, 0);
  // Adding puts the new line after the old contents and leaves the unreadable lines untouched. The
  // damaged entry still occupies key 1, so the new puzzle gets key 2.
  EXPECT_EQ(ReadFile(book_).substr(0, garbled.size()), garbled);
  EXPECT_EQ(ReadFile(book_).size(), garbled.size() + 2 + 81 + 1);  // "2=" + puzzle + "\n"
}

}  // namespace
}  // namespace zentha
