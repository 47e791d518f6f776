// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku solve: input rules, output keys and exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/puzzle_input.h"
#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

// Runs zsudoku with the arguments, feeding `input` on standard input; stderr goes to err_file.
testing::ToolRun RunTool(const std::string& args, const std::string& input,
                         const std::string& err_file) {
  // The input file takes its name from err_file, so a test that passes its own err_file name gets
  // its own input file too.
  const std::string in_file = err_file + ".in";
  // The temporary stream is closed at the end of this statement, so the input is complete on disk
  // before the tool starts. Binary mode keeps the line ends as given.
  std::ofstream(in_file, std::ios::binary) << input;
  return testing::RunTool(ZSUDOKU, args, in_file, err_file);
}

const std::string kPuzzle =
    ".......1...6...83..1..34276.7.2.6....45...1......4.....3..6.4..1....7..34.7...62.";

TEST(PuzzleInputTest, LinesAreTrimmedSkippedOrReported) {
  // Five lines: a comment, an empty one, the puzzle between blanks and a CR, one of 5 characters,
  // and one of 80 + 1 = 81 characters whose last is no digit.
  std::istringstream in("# a comment\n\n  " + kPuzzle + " \r\n" + "12345\n" +
                        kPuzzle.substr(0, 80) + "x\n");
  std::ostringstream errors;
  std::vector<PuzzleLine> lines;
  const bool ok =
      ReadPuzzles({}, in, errors, [&](const PuzzleLine& line) { lines.push_back(line); });
  // One bad line makes the result false, though the good lines before and after it are still
  // handed over.
  EXPECT_FALSE(ok);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, kPuzzle);
  // Comment and empty lines count too, so the number matches the line in the input.
  EXPECT_EQ(lines[0].line_number, 3);
  EXPECT_EQ(lines[0].puzzle.substr(0, 9), "000000010");
  // Characters outside the digit set are empty cells; "x" ends the second puzzle.
  EXPECT_EQ(lines[1].puzzle.back(), '0');
  // The whole text is compared, so the comment, the empty line and the "x" must not be reported.
  EXPECT_EQ(errors.str(), "<stdin>:4: a puzzle line needs 81 or 256 characters, this one has 5\n");
}

TEST(PuzzleInputTest, SixteenByTwentyFiveSixKeepsLettersAToG) {
  std::string line(256, '.');
  line[0] = 'G';
  line[1] = 'H';  // not a digit of a 16x16 grid
  line[2] = 'g';  // lower case is not a digit either
  PuzzleLine parsed;
  ASSERT_TRUE(ParsePuzzleLine(line, parsed));
  // The size is the side of a block: 4 for a grid of 16 x 16 = 256 cells.
  EXPECT_EQ(parsed.grid_size, 4);
  EXPECT_EQ(parsed.puzzle.substr(0, 4), "G000");
}

TEST(SolveCommandTest, PrintsOneObjectPerPuzzleAndReportsBadLines) {
  const std::string err = testing::TestFileName("zsudoku_err.txt");
  const testing::ToolRun run =
      RunTool("solve --candidates", kPuzzle + "\nshort\n" + kPuzzle + "\n", err);
  // The bad line alone sets the status to 1; both puzzles around it are still solved and printed.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "<stdin>:2: a puzzle line needs 81 or 256 characters, this one has 5\n");
  std::istringstream out(run.out);
  std::string line;
  int count = 0;
  while (std::getline(out, line)) {
    // ordered_json keeps the keys as written; plain nlohmann::json would sort them and hide their
    // order from the check below.
    const auto json = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"puzzle", "solved", "score", "trace", "grid",
                                              "procedure", "candidates"}));
    EXPECT_EQ(json["puzzle"], kPuzzle);
    EXPECT_EQ(json["solved"], true);
    EXPECT_EQ(json["score"], 1871);
    EXPECT_EQ(json["candidates"].size(), 81u);
    ++count;
  }
  // Without this count, empty output would skip the loop and pass.
  EXPECT_EQ(count, 2);
}

TEST(SolveCommandTest, FilesNoGuessingNoProcedure) {
  const std::string err = testing::TestFileName("zsudoku_err2.txt");
  const std::string file = testing::TestFileName("zsudoku_puzzles.txt");
  std::ofstream(file) << kPuzzle << "\n";
  const testing::ToolRun run =
      RunTool("solve --no-guessing --no-procedure " + file + " /nonexistent/file", "", err);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("/nonexistent/file: cannot open the file"), std::string::npos);
  // Parsing the whole output at once works only if it is a single object: the missing file must
  // add nothing to it.
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["solved"], false);
  // One character for each method that left a mark; method 6 left none here, so 7 follows 5.
  EXPECT_EQ(json["trace"], "123457");
  EXPECT_FALSE(json.contains("procedure"));
}

// The lines of a procedure that steps write for themselves: no empty line, header or status grid.
std::vector<std::string> StepLines(const std::string& procedure) {
  std::vector<std::string> lines;
  std::istringstream in(procedure);
  for (std::string line; std::getline(in, line);) {
    // Procedure lines end in CR LF and getline removes only the LF. The CR must go before the
    // tests below, or an empty line would not look empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Rows are lettered A to P, enough for the 16 rows of the larger grid. The size is checked
    // first because line[1] is read.
    const bool grid_row = line.size() > 1 && line[1] == '|' && line[0] >= 'A' && line[0] <= 'P';
    if (line.empty() || grid_row || line.starts_with(" |") || line.starts_with("---") ||
        line.starts_with("Solving using ") || line == "Last status") {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(SolveCommandTest, StepsSayWhatTheProcedureSaysAndAddOnlyTheirKey) {
  const std::string err = testing::TestFileName("zsudoku_err4.txt");
  std::string puzzles;
  for (const char* name : {"sudoku9.guessing.jsonl", "sudoku16.guessing.jsonl"}) {
    std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/reference/" + name);
    for (std::string line; std::getline(in, line);) {
      puzzles += nlohmann::json::parse(line)["puzzle"].get<std::string>() + "\n";
    }
  }
  const testing::ToolRun with = RunTool("solve --steps", puzzles, err);
  const testing::ToolRun without = RunTool("solve", puzzles, err);
  ASSERT_EQ(with.status, 0);
  std::istringstream with_lines(with.out), without_lines(without.out);
  int checked = 0;
  for (std::string line, plain; std::getline(with_lines, line);) {
    ASSERT_TRUE(std::getline(without_lines, plain));
    // The same line with the steps after every other key.
    ASSERT_EQ(line.substr(0, plain.size() - 1) + "}", plain);
    // The steps start where the plain line has its closing brace: for a plain line of 100
    // characters, at index 99. The text compared is 10 characters long.
    ASSERT_EQ(line.substr(plain.size() - 1, 10), ",\"steps\":[");
    const auto json = nlohmann::json::parse(line);
    std::vector<std::string> sentences;
    for (const auto& step : json["steps"]) sentences.push_back(step["sentence"]);
    // Comparing whole lists also catches a step that is missing, extra or out of order.
    EXPECT_EQ(sentences, StepLines(json["procedure"]));
    EXPECT_EQ(json["steps"].back()["score"], json["score"]);
    ++checked;
  }
  // A data file that cannot be opened just adds no puzzles, so this total shows that both were
  // read. It must change when puzzles are added to or removed from them.
  EXPECT_EQ(checked, 58);
}

TEST(SolveCommandTest, HelpDescribesTheInterface) {
  const std::string err = testing::TestFileName("zsudoku_err3.txt");
  const testing::ToolRun run = RunTool("solve --help", "", err);
  EXPECT_EQ(run.status, 0);
  for (const char* word :
       {"--no-guessing", "--no-procedure", "--candidates", "--steps", "FILE", "\"trace\""}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace zentha::cli
