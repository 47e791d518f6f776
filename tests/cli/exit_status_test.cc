// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku's exit statuses and messages: usage errors, bad values, output that cannot be
// written and input that cannot be used, each as a command line a user might type.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

namespace fs = std::filesystem;

const std::string kPuzzle =
    ".......1...6...83..1..34276.7.2.6....45...1......4.....3..6.4..1....7..34.7...62.";

struct Case {
  const char* args;  // {dir} is the test's folder, {data} the test data, {book} a copy of
                     // the starter book; standard input is one puzzle
  int status;
  const char* message;                 // a part of standard error; "" when it must be empty
  int lines = -1;                      // the lines expected on standard output, when not -1
  const char* input = "{dir}/in.txt";  // standard input
};

std::string Expand(std::string text, const fs::path& dir) {
  const auto replace = [&](const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  };
  replace("{dir}", dir.string());
  replace("{data}", ZENTHA_TEST_DATA);
  replace("{book}", (dir / "book.sbk").string());
  return text;
}

void RunCases(const std::vector<Case>& cases) {
  const fs::path dir = testing::FreshTestFolder("cli_");
  std::ofstream(dir / "long.txt") << std::string(70000, '1') << "\n" << kPuzzle << "\n";
  // A line past the bound of a stream, that ends all the same.
  std::ofstream(dir / "huge.txt") << std::string(20 << 20, '1') << "\n" << kPuzzle << "\n";
  std::string accents;
  for (int i = 0; i < 81 + 1 + 82; ++i) accents += i == 81 ? "\n" : "\u00e9";
  std::ofstream(dir / "accents.txt") << accents << "\n";
  for (const Case& c : cases) {
    const std::string args = Expand(c.args, dir);
    SCOPED_TRACE(args);
    fs::copy_file(ZENTHA_STARTER_BOOK, dir / "book.sbk", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "in.txt") << kPuzzle << "\n";
    const testing::ToolRun run =
        testing::RunTool(ZSUDOKU, args, Expand(c.input, dir), (dir / "err.txt").string());
    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.message == '\0') {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(Expand(c.message, dir)), std::string::npos) << run.err;
    }
    if (c.lines >= 0) {
      EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.lines) << run.out;
    }
  }
  fs::remove_all(dir);
}

// Output that cannot be written is a failure, named with the system's reason, whether it
// shows at a line (solve's long lines fill the buffer) or only at the final flush.
TEST(ExitStatusTest, OutputThatCannotBeWritten) {
  const char* full = "cannot write to standard output: No space left on device";
  RunCases({
      {"solve {data}/sudoku9-easy.txt >/dev/full", 1, full},
      {"solve --no-procedure >/dev/full", 1, full},
      {"rate --seed 1 >/dev/full", 1, full},
      {"create --level 0 --seed 1 >/dev/full", 1, full},
      {"book list --book {book} >/dev/full", 1, full},
      {"book add --seed 1 --book {book} >/dev/full", 1, full},
      {"book fetch --level 0 --seed 1 --book {book} >/dev/full", 1, full},
#ifdef ZENTHA_WITH_PRINT
      {"print --pdf {dir}/p.pdf >/dev/full", 1, full},
#endif
      // A new puzzle that cannot be filed is still handed out, but the run failed.
      {"book fetch --level 0 --seed 1 --book {dir}/missing/b.sbk >/dev/null", 1,
       "{dir}/missing/b.sbk could not be written"},
  });
}

// Usage errors exit with 2 and say what was wrong; numbers are decimal and in range, and the
// message names the option and what it takes.
TEST(ExitStatusTest, UsageErrorsAndBadNumbers) {
  RunCases({
      {"", 2, "A subcommand is required"},
      {"solve --bogus", 2, "The following argument was not expected: --bogus"},
      {"solve -x.txt", 2, "The following argument was not expected: -x.txt"},
      {"create --count 2", 2, "--level is required"},
      {"create --level 9", 2, "--level: a level is 0 to 6"},
      {"create --level 0 --count -1", 2, "--count: -1 is not a whole number from 0 to 2147483647"},
      {"create --level 0 --count 0x10", 2, "--count: 0x10 is not a whole number from 0 to"},
      {"create --level 0 --count 2147483648", 2, "--count: 2147483648 is not a whole number"},
      {"create --level 0 --count ' 1'", 2, "--count:  1 is not a whole number"},
      {"create --level 0 --seed -1", 2,
       "--seed: -1 is not a whole number from 0 to 18446744073709551615"},
      {"rate --seed 18446744073709551616", 2,
       "--seed: 18446744073709551616 is not a whole number from 0 to 18446744073709551615"},
      {"rate --seed 1e3", 2, "--seed: 1e3 is not a whole number"},
      {"rate --runs 5", 2, "--runs: 5 is not 1 or 10"},
      {"rate --runs 0xA", 2, "--runs: 0xA is not 1 or 10"},
      {"book fill --size 12 --book {book}", 2, "--size: 12 is not 9 or 16"},
      {"print --pdf {dir}/p.pdf --per-page 3", 2, "--per-page: 3 is not 1, 2 or 4"},
      {"print --pdf {dir}/p.pdf --paper B5", 2, "--paper: B5 not in {A4,Letter}"},
      {"print --pdf {dir}/p.pdf --count 2", 2, "--count goes with --book"},
      {"print --pdf {dir}/p.pdf --book {book} --levels 0,9 --count 2", 2,
       "--levels: \"9\": a level is 0 to 6"},
      // Leading zeros are decimal, not octal; the largest seed is taken.
      {"create --level 0 --count 010 --seed 18446744073709551615", 0, "", 10},
      {"--version", 0, "", 5},  // the name and version, then the licence
      // An empty book path is no way to name the program's own book.
      {"book list --book ''", 2, "--book: the book's path is empty"},
      {"book add --book= {dir}/in.txt", 2, "--book: the book's path is empty"},
      {"print --pdf {dir}/p.pdf --book '' --levels 0 --count 1", 2,
       "--book: the book's path is empty"},
  });
}

// Lines too long to be puzzles are named and skipped without being read whole, to their end
// in a file however long they are; a stream with no line end in sight is given up. Lengths are
// counted in characters.
TEST(ExitStatusTest, InputThatCannotBeUsed) {
  RunCases({
      {"solve --no-procedure {dir}/long.txt", 1,
       "{dir}/long.txt:1: a puzzle line needs 81 or 256 characters, this one has more than "
       "65536 bytes; it was skipped",
       1},
      {"solve --no-procedure {dir}/huge.txt", 1,
       "{dir}/huge.txt:1: a puzzle line needs 81 or 256 characters, this one has more than "
       "65536 bytes; it was skipped",
       1},
      {"solve --no-procedure", 1,
       "<stdin>:1: a puzzle line needs 81 or 256 characters, this one has more than 65536 bytes; "
       "it was skipped",
       1, "{dir}/huge.txt"},
      {"rate --seed 1 {dir}/accents.txt", 1,
       "{dir}/accents.txt:2: a puzzle line needs 81 or 256 characters, this one has 82", 1},
      {"rate --seed 1 {dir}/long.txt", 1, "{dir}/long.txt:1: a puzzle line needs", 1},
      {"hint {dir}/long.txt", 1, "{dir}/long.txt:1: a puzzle line needs", 1},
      {"solve", 1, "<stdin>:1: the line goes on past 16 MB without a line end", 0, "/dev/zero"},
      {"solve {dir}/missing.txt {dir}", 1, "{dir}/missing.txt: cannot open the file", 0},
      {"solve {dir}", 1, "{dir}: read error after line 0: Is a directory", 0},
      // Standard input that cannot be read is not an empty input.
      {"solve", 1, "<stdin>: read error after line 0: Bad file descriptor", 0, "&-"},
      {"solve -", 1, "<stdin>: read error after line 0: Is a directory", 0, "{dir}"},
      {"rate --seed 1", 1, "<stdin>: read error after line 0: Bad file descriptor", 0, "&-"},
      {"rate --seed 1", 1, "<stdin>: read error after line 0: Is a directory", 0, "{dir}"},
      {"book add --book {book}", 1, "<stdin>: read error after line 0: Bad file descriptor", 0,
       "&-"},
      {"book add --book {book}", 1, "<stdin>: read error after line 0: Is a directory", 0,
       "{dir}"},
  });
}

#ifdef ZENTHA_WITH_PRINT
// Paper names ignore case, as level names do, and give that paper.
TEST(ExitStatusTest, PaperNamesIgnoreCase) {
  const fs::path dir = testing::FreshTestFolder("cli_");
  std::ofstream(dir / "in.txt") << kPuzzle << "\n";
  for (const char* paper : {"letter", "LETTER", "a4"}) {
    SCOPED_TRACE(paper);
    const fs::path pdf = dir / "p.pdf";
    const testing::ToolRun run =
        testing::RunTool(ZSUDOKU, "print --pdf " + pdf.string() + " --paper " + paper,
                         (dir / "in.txt").string(), (dir / "err.txt").string());
    EXPECT_EQ(run.status, 0) << run.err;
    std::ostringstream text;
    text << std::ifstream(pdf, std::ios::binary).rdbuf();
    const bool letter = paper[0] != 'a';
    // Letter is 612 x 792 points, A4 595 x 842.
    EXPECT_NE(text.str().find(letter ? "/MediaBox [0 0 612" : "/MediaBox [0 0 595"),
              std::string::npos);
  }
  fs::remove_all(dir);
}
#endif

}  // namespace
}  // namespace zentha::cli
