// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku print, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "pdf_text.h"
#include "run_tool.h"
#include "test_book.h"
#include "test_folder.h"

namespace zentha::print {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the zsudoku executable's print command as a separate process and judges it by exit status,
// standard error, the JSON lines on standard output and the PDF file it leaves. A test writes its
// input into the fixture's folder, passes an argument string through Run and compares the result.
// The runs of one test share out.pdf and err.txt, so a test that runs the tool repeatedly has to
// clear the PDF when its existence matters. Text on the pages is checked through pdftotext where
// it is available; the other checks do not depend on it.
class PrintCliTest : public ::testing::Test {
 protected:
  // Sets just the name of the PDF. Nothing here creates the file, so its existence after a run
  // shows that the tool wrote it.
  void SetUp() override {
    dir_ = zentha::testing::FreshTestFolder("print_cli_");
    pdf_ = (dir_ / "out.pdf").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Standard input is /dev/null, so a test that feeds puzzles that way calls RunTool itself.
  zentha::testing::ToolRun Run(const std::string& args) {
    return zentha::testing::RunTool(ZSUDOKU, "print " + args, "/dev/null",
                                    (dir_ / "err.txt").string());
  }
  // Binary mode keeps the newlines as given. The stream is a temporary that closes at the end of
  // its statement, so the text is on disk before the path is returned.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  fs::path dir_;
  std::string pdf_;
};

TEST_F(PrintCliTest, PuzzlesFromFilesWithTheirLevels) {
  // Five lines of text but three puzzles: the comment line and the blank line must not be counted.
  const std::string file = WriteFile("three.txt", "# three puzzles\n" + testing::kBookPuzzles[0] +
                                                      "\n" + testing::kBookPuzzles[1] + "\n\n" +
                                                      testing::kBookPuzzles[0] + "\n");
  const zentha::testing::ToolRun run =
      Run("--pdf " + pdf_ + " --per-page 2 --names --seed 4 " + file);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.lines.size(), 3u);
  // With two to a page, puzzles 1 and 2 fall on page 1 and puzzle 3 on page 2.
  EXPECT_EQ(run.lines[0]["page"], 1);
  EXPECT_EQ(run.lines[1]["page"], 1);
  EXPECT_EQ(run.lines[2]["page"], 2);
  EXPECT_EQ(run.lines[1]["puzzle"], testing::kBookPuzzles[1]);
  EXPECT_TRUE(run.lines[0].contains("name"));
  const std::string text = testing::PdfText(pdf_);
  // Empty text means that pdftotext is missing or could not read the file; the page checks are
  // then passed over, not failed.
  if (!text.empty()) {
    EXPECT_EQ(testing::PageCount(text), 2);
    // Ties the two outputs together: the name reported in the JSON line must be the caption on the
    // page.
    EXPECT_NE(text.find("level : " + run.lines[2]["name"].get<std::string>()), std::string::npos);
  }
}

TEST_F(PrintCliTest, PuzzlesFromStandardInput) {
  const std::string input = WriteFile("in.txt", testing::kBookPuzzles[1] + "\n");
  // No file is named among the arguments, so the puzzles have to come from standard input, here
  // in.txt.
  const zentha::testing::ToolRun run = zentha::testing::RunTool(
      ZSUDOKU, "print --pdf " + pdf_ + " --names --seed 1", input, (dir_ / "err.txt").string());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0]["puzzle"], testing::kBookPuzzles[1]);
  EXPECT_TRUE(fs::exists(pdf_));
}

TEST_F(PrintCliTest, PuzzlesFromTheBookByLevels) {
  const testing::TestBook book({0, 2, 5}, "cli");
  // A level may be given by name or by digit, and both forms may stand in one list: Easy is level
  // 0.
  const zentha::testing::ToolRun run = Run("--pdf " + pdf_ + " --book " + book.path() +
                                           " --levels Easy,2,5 --count 10 --per-page 4 --seed 9");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string levels;
  for (const Json& line : run.lines) levels += std::to_string(line["level"].get<int>());
  // Ten puzzles over three levels come out as 4 + 3 + 3, grouped by level in the order asked.
  EXPECT_EQ(levels, "0000222555");
  // Ten puzzles at four to a page fill 4 + 4 + 2 places, so the last one is on page 3.
  EXPECT_EQ(run.lines.back()["page"], 3);
  const std::string text = testing::PdfText(pdf_);
  if (!text.empty()) {
    EXPECT_EQ(testing::PageCount(text), 3);
  }
}

TEST_F(PrintCliTest, ALevelTheBookLacksIsReported) {
  const testing::TestBook book({0}, "lacks");
  const zentha::testing::ToolRun run =
      Run("--pdf " + pdf_ + " --book " + book.path() + " --levels 0,1 --count 2 --no-create");
  // The status reports the gap even though a PDF is written, so status 1 alone does not mean that
  // there is no file.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("There are no puzzles for this level"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(pdf_)) << "the other puzzles are printed, the missing one empty";
}

// A puzzle with one solution gets its solution, one whose givens clash and one with many
// solutions are named and get none; the exit status tells of them.
TEST_F(PrintCliTest, SolutionsAfterThePuzzles) {
  // Overwrites the first two cells with 5, which puts the same given twice in the first row, so no
  // solution can exist.
  const std::string clashing = "55" + testing::kBookPuzzles[0].substr(2);
  const std::string open = std::string(80, '0') + "1";
  const std::string file =
      WriteFile("three.txt", testing::kBookPuzzles[0] + "\n" + clashing + "\n" + open + "\n");
  const zentha::testing::ToolRun run = Run("--pdf " + pdf_ + " --solutions --names " + file);
  EXPECT_EQ(run.status, 1);
  // The whole of standard error is compared, so the order of the warnings counts and nothing else
  // may be printed. The number after the file name is the line, equal to the puzzle number here
  // because the file has no comment or blank lines.
  EXPECT_EQ(run.err, "zsudoku print: puzzle 2 (" + file +
                         ":2) has no solution; no solution is printed for it\n"
                         "zsudoku print: puzzle 3 (" + file +
                         ":3) has more than one solution; no solution is printed for it\n");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0]["number"], 1);
  EXPECT_EQ(run.lines[0]["solution_page"], 4);  // after three pages of one puzzle each
  // The key must be present and hold null. The run is const, and operator[] on a const JSON object
  // cannot add a missing key.
  EXPECT_TRUE(run.lines[1]["solution"].is_null());
  EXPECT_TRUE(run.lines[2]["solution_page"].is_null());
  // The solution is the grid that zsudoku solve comes to.
  const std::string one = WriteFile("one.txt", testing::kBookPuzzles[0] + "\n");
  const zentha::testing::ToolRun solve = zentha::testing::RunTool(
      ZSUDOKU, "solve --no-procedure " + one, "/dev/null", (dir_ / "err.txt").string());
  ASSERT_EQ(solve.lines.size(), 1u);
  EXPECT_EQ(run.lines[0]["solution"], solve.lines[0]["grid"]);
  const std::string text = testing::PdfText(pdf_);
  if (!text.empty()) {
    EXPECT_EQ(testing::PageCount(text), 4);
    EXPECT_NE(text.find("Puzzle 3"), std::string::npos);
    EXPECT_NE(text.find("Solution 1"), std::string::npos);
    // Solutions keep the number of their puzzle, so leaving out the second leaves a gap and does
    // not renumber.
    EXPECT_EQ(text.find("Solution 2"), std::string::npos);
    EXPECT_NE(text.find("Page 4"), std::string::npos);
  }
}

TEST_F(PrintCliTest, BadInputIsRefusedWithAMessage) {
  const std::string puzzle9 = WriteFile("nine.txt", testing::kBookPuzzles[0] + "\n");
  // 255 blanks and one given make 256 cells, a 16x16 puzzle.
  const std::string puzzle16 = WriteFile("sixteen.txt", std::string(255, '0') + "A\n");
  const std::string mixed =
      WriteFile("mixed.txt", testing::kBookPuzzles[0] + "\n" + std::string(256, '.') + "\n");
  const std::string short_line = WriteFile("short.txt", "123\n" + testing::kBookPuzzles[0] + "\n");
  const testing::TestBook book({0}, "bad");
  const std::string with_book = " --book " + book.path();
  struct Case {
    std::string args;
    std::string message;
    // True for the mixed and the short line: the bad line is reported with a non-zero status, yet
    // the good puzzle in the same file is still printed.
    bool pdf_written;
  };
  // The counts 0 and 501 lie just outside the accepted range. Each message is a fragment, enough
  // to show which rule refused the arguments.
  const std::vector<Case> cases = {
      {puzzle9, "--pdf is required", false},
      {"--pdf " + pdf_ + " --per-page 3 " + puzzle9, "--per-page", false},
      {"--pdf " + pdf_ + " --per-page 4 " + puzzle16, "9x9 puzzles only", false},
      {"--pdf " + pdf_ + " " + mixed, "mixed.txt:2: a 16x16 puzzle among 9x9 puzzles", true},
      {"--pdf " + pdf_ + " " + short_line, "short.txt:1:", true},
      {"--pdf " + pdf_ + " " + (dir_ / "missing.txt").string(), "cannot open", false},
      {"--pdf " + pdf_ + " --levels 0 " + puzzle9, "--levels goes with --book", false},
      {"--pdf " + pdf_ + with_book + " " + puzzle9, "not both", false},
      {"--pdf " + pdf_ + with_book + " --levels 0", "--book needs --levels and --count", false},
      {"--pdf " + pdf_ + with_book + " --levels 0,9 --count 2", "\"9\"", false},
      {"--pdf " + pdf_ + with_book + " --levels 0 --count 501", "--count", false},
      {"--pdf " + pdf_ + with_book + " --levels 0 --count 0", "--count", false},
      {"--pdf " + pdf_ + with_book + " --size 16 --per-page 4 --levels 0 --count 2",
       "9x9 puzzles only", false},
      {"--pdf " + pdf_ + " --book " + (dir_ / "none.sbk").string() + " --levels 0 --count 1",
       "no book there", false},
      {"--pdf " + (dir_ / "no-folder" / "x.pdf").string() + " " + puzzle9,
       "the PDF could not be written", false},
  };
  for (const Case& c : cases) {
    // The cases that write a PDF would otherwise leave it behind and spoil the existence check of
    // the next one.
    fs::remove(pdf_);
    const zentha::testing::ToolRun run = Run(c.args);
    EXPECT_NE(run.status, 0) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    EXPECT_EQ(fs::exists(pdf_), c.pdf_written) << c.args;
  }
}

// zsudoku runs another program for the pages; zsudoku itself reads the options. A copy of
// zsudoku alone, as built and as installed, shows where it looks and what it says when that
// program cannot be run.
TEST_F(PrintCliTest, WithoutThePrintProgram) {
  const std::string puzzles = WriteFile("nine.txt", testing::kBookPuzzles[0] + "\n");
  struct Layout {
    bool installed;
    bool unrunnable_program;  // a file that may not be run where the program belongs
  };
  // Three layouts: built without the program, installed without it, and built with a file in its
  // place that cannot be run.
  for (const Layout layout : {Layout{false, false}, Layout{true, false}, Layout{false, true}}) {
    const fs::path root = dir_ / (std::string(layout.installed ? "installed" : "built") +
                                  (layout.unrunnable_program ? "-unrunnable" : ""));
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    fs::copy_file(ZSUDOKU, bin / "zsudoku");
    // The message shows the resolved path, so symbolic links in the test folder must be resolved
    // here too. The canonical call needs an existing folder, hence bin is created first.
    fs::path program = fs::canonical(bin) / "zsudoku-print";
    if (layout.installed) {
      const fs::path data = bin / ZENTHA_DATA_FROM_BIN;
      fs::create_directories(data);
      std::ofstream(data / "Sudokubook.sbk") << "[3Easy]\n";
      // Removes dot parts by text alone, since the helper folder need not exist and canonical
      // would throw on a missing path.
      program = (fs::canonical(bin) / ZENTHA_HELPERS_FROM_BIN).lexically_normal() /
                "zsudoku-print";
    }
    // A file made by ofstream has no execute permission, so it is found but starting it fails with
    // "Permission denied" and not as missing.
    if (layout.unrunnable_program) std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    const std::string what = root.filename().string();
    const auto run = [&](const std::string& args) {
      // Starts the copy instead of ZSUDOKU, so that the search for the print program begins in
      // this layout's bin folder.
      return zentha::testing::RunTool((bin / "zsudoku").string(), "print " + args, "/dev/null",
                                      (dir_ / "err.txt").string());
    };

    const zentha::testing::ToolRun print = run("--pdf " + pdf_ + " " + puzzles);
    EXPECT_EQ(print.status, 1) << what;
    EXPECT_EQ(print.out, "") << what;
    EXPECT_EQ(print.err, "zsudoku print: " + program.string() +
                             (layout.unrunnable_program
                                  ? " could not be started: Permission denied\n"
                                  : " is missing (the program that writes the PDF file)\n"))
        << what;
    EXPECT_FALSE(fs::exists(pdf_)) << what;

    // Help and usage errors do without it.
    const zentha::testing::ToolRun help = run("--help");
    EXPECT_EQ(help.status, 0) << what;
    EXPECT_NE(help.out.find("--per-page INT:{1,2,4}"), std::string::npos) << what;
    const zentha::testing::ToolRun usage = run("--pdf " + pdf_ + " --per-page 3 " + puzzles);
    // Status 2 marks a usage error, apart from status 1 for a print that failed. It is reached
    // even though the print program cannot be run.
    EXPECT_EQ(usage.status, 2) << what;
    EXPECT_NE(usage.err.find("--per-page"), std::string::npos) << what << usage.err;
  }
}

}  // namespace
}  // namespace zentha::print
