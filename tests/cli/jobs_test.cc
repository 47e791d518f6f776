// SPDX-License-Identifier: GPL-3.0-or-later
// --jobs: the same output and the same book, byte for byte, whatever the number of threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Each time taken (which differs from run to run) replaced by "_": "ms":<number>,
// "(<digits> ms)" and "done in <number> s". Written out rather than with std::regex, which
// gcc 12 warns about under the sanitizers.
std::string WithoutTimes(const std::string& text) {
  const auto is_number_char = [](char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == '+' || ch == '-';
  };
  const auto is_digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // A run of number characters from start, or start when there is none.
    const auto number_end = [&](size_t start, bool digits_only) {
      size_t end = start;
      while (end < text.size() && (digits_only ? is_digit(text[end]) : is_number_char(text[end]))) {
        ++end;
      }
      return end;
    };
    const std::string_view rest(text.data() + i, text.size() - i);
    size_t end = i;
    if (rest.starts_with("\"ms\":")) {
      end = number_end(i + 5, false);
      if (end == i + 5) end = i;
    } else if (rest.starts_with("(")) {
      const size_t digits = number_end(i + 1, true);
      if (digits > i + 1 && text.compare(digits, 4, " ms)") == 0) end = digits + 4;
    } else if (rest.starts_with("done in ")) {
      const size_t number = number_end(i + 8, false);
      if (number > i + 8 && text.compare(number, 2, " s") == 0) end = number + 2;
    }
    if (end > i) {
      out += '_';
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Output and messages of a run, the times taken left out.
std::string Normalised(const testing::ToolRun& run) {
  return WithoutTimes(run.out + "\n--- stderr\n" + run.err) + "\n--- status " +
         std::to_string(run.status);
}

class JobsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestFolder("cli_"); }
  void TearDown() override { fs::remove_all(dir_); }
  testing::ToolRun Run(const std::string& args) {
    return testing::RunTool(ZSUDOKU, args, "/dev/null", (dir_ / "err.txt").string());
  }
  fs::path dir_;
};

TEST_F(JobsTest, OutputIsTheSameForAnyNumberOfThreads) {
  const std::string data = ZENTHA_TEST_DATA;
  // A bad line among the puzzles: its message comes at the same place too.
  const std::string mixed = (dir_ / "mixed.txt").string();
  std::ofstream(mixed) << ReadFile(data + "/sudoku9-diabolical.txt") << "12345\n"
                       << ReadFile(data + "/sudoku16-140.txt");
  for (const std::string& args : {
           "solve --candidates " + data + "/sudoku9-expert.txt " + data + "/sudoku16-110.txt " +
               mixed,
           "solve --format csv --no-guessing " + mixed,
           "rate --seed 11 " + mixed,
           "rate --runs 1 --seed 12 --format line " + data + "/sudoku9-intermediate.txt",
           std::string("create --level Hard --count 7 --seed 3"),
           std::string("create --size 16 --level 2 --count 3 --seed 4 --format line"),
       }) {
    SCOPED_TRACE(args);
    const testing::ToolRun one = Run(args + " --jobs 1");
    EXPECT_FALSE(one.out.empty());
    EXPECT_EQ(Normalised(Run(args + " --jobs 3")), Normalised(one));
  }
}

// Each puzzle has a random stream of its own, the first one the run's seed: the first puzzle
// of a run is the puzzle a run of one gives, the next ones differ from it.
TEST_F(JobsTest, TheFirstPuzzleOfARunIsTheSingleRunsPuzzle) {
  const testing::ToolRun three = Run("create --level 1 --count 3 --seed 21 --format line");
  const testing::ToolRun one = Run("create --level 1 --seed 21 --format line");
  ASSERT_EQ(three.status, 0);
  const std::string first = one.out;
  EXPECT_EQ(three.out.substr(0, first.size()), first);
  EXPECT_EQ(three.out.find(first, first.size()), std::string::npos);
}

// A book filled on three threads gets the same puzzles under the same keys as one filled on
// one; the 9x9 sections start with 12 of their puzzles, so each level gets three.
TEST_F(JobsTest, BookFillFilesTheSamePuzzles) {
  std::istringstream starter(ReadFile(ZENTHA_STARTER_BOOK));
  std::string book;
  bool nine = false;
  for (std::string line; std::getline(starter, line);) {
    if (line.starts_with("[")) nine = line.starts_with("[3");
    if (nine && !line.starts_with("[") && std::stoi(line) > 12) continue;
    book += line + "\n";
  }
  std::string filled[2];
  for (const int jobs : {1, 3}) {
    const fs::path path = dir_ / ("book" + std::to_string(jobs) + ".sbk");
    std::ofstream(path) << book;
    const testing::ToolRun run =
        Run("book fill --seed 5 --book " + path.string() + " --jobs " + std::to_string(jobs));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("fill 3Easy 3/3: saved in 3Easy as key 15"), std::string::npos)
        << run.err;
    filled[jobs == 1 ? 0 : 1] = ReadFile(path);
  }
  EXPECT_GT(filled[0].size(), book.size() + 20 * 80);
  EXPECT_EQ(filled[1], filled[0]);
}

}  // namespace
}  // namespace zentha::cli
