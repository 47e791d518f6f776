// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku hint: the next step of each puzzle as JSON, or why there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

TEST(HintCommandTest, NextStepOrWhyThereIsNone) {
  const fs::path dir = testing::FreshTestFolder("hint_");
  // The top right cell can take no digit, though no digit clashes with another.
  std::string unsolvable = "12345678." + std::string(72, '.');
  unsolvable[44] = '9';
  std::string wrong_digit =
      "07000300009000000000100246700000002400000708000400091000040069096830000000200030.";
  wrong_digit[80] = '1';  // the solution has 8 there
  struct Case {
    const char* name;
    std::string puzzle;
    Json expected;  // the line without "puzzle"
  };
  const std::vector<Case> cases = {
      {"a single digit left", ".7...3....9.........1..2467.......24.....7.8...4...91....4..69.9683.......2...3.8",
       {{"cell", "A8"},
        {"digit", "5"},
        {"method", 1},
        {"name", "placing givens and single digits"},
        {"sentence", "Removing 9 from [A8] leaves only 5"},
        {"cells", {"A8"}},
        {"unit", nullptr}}},
      {"a hidden single in a block",
       "5.2........7.9.82.3..5........13...2..5...1..7.....43......95...9.....1.8..4.7...",
       {{"cell", "C3"},
        {"digit", "9"},
        {"method", 2},
        {"name", "hidden singles"},
        {"sentence", "Number 9 appearce only once at [C3] in block [A1]"},
        {"cells", {"C3"}},
        {"unit", {{"kind", "block"}, {"number", 1}}}}},
      {"no solution", unsolvable, {{"none", "no solution"}}},
      // Every digit of a line is the puzzle's own: a wrong one leaves no solution.
      {"a wrong digit", wrong_digit, {{"none", "no solution"}}},
      {"one digit", "1" + std::string(80, '.'), {{"none", "more than one solution"}}},
  };
  std::string input;
  for (const Case& c : cases) input += c.puzzle + "\n";
  std::ofstream(dir / "in.txt") << input;
  const testing::ToolRun run =
      testing::RunTool(ZSUDOKU, "hint", (dir / "in.txt").string(), (dir / "err.txt").string());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.lines.size(), cases.size()) << run.out;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    Json expected = {{"puzzle", cases[i].puzzle}};
    expected.update(cases[i].expected);
    EXPECT_EQ(run.lines[i], expected);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zentha::cli
