// --jobs: the same output and the same book, byte for byte, whatever the number of threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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

// Output and messages of a run, the times taken (which differ from run to run) left out.
std::string Normalised(const testing::ToolRun& run) {
  static const std::regex kTimes(R"("ms":[0-9.e+-]+|\([0-9]+ ms\)|done in [0-9.e+-]+ s)");
  return std::regex_replace(run.out + "\n--- stderr\n" + run.err, kTimes, "_") + "\n--- status " +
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
