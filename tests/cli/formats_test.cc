// SPDX-License-Identifier: GPL-3.0-or-later
// --format line and csv say what the JSON lines say, for solve, rate and create.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/output_format.h"
#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

using Json = nlohmann::ordered_json;

// Quotes are not understood, so this fits only rows without quoted fields. An empty part in the
// middle is kept, but one after a last separator is dropped: "a,,b," gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The three formats of one command line: JSON objects, plain lines and CSV rows.
struct Formats {
  // Entry i here belongs to lines[i] and to csv[i + 1].
  std::vector<Json> json;
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> csv;  // the header first
};

// Runs the tool once per format, so a command that draws random numbers needs a --seed for the
// three outputs to agree. Standard input is empty, so args must name the files to read.
Formats RunFormats(const std::string& args) {
  const std::string err = testing::TestFileName("zsudoku_formats_err.txt");
  Formats formats;
  for (const char* format : {"json", "line", "csv"}) {
    const testing::ToolRun run =
        testing::RunTool(ZSUDOKU, args + " --format " + format, "/dev/null", err);
    EXPECT_EQ(run.status, 0) << args << " --format " << format << "\n" << run.err;
    if (format[0] == 'j') formats.json = run.lines;
    if (format[0] == 'l') formats.lines = Split(run.out, '\n');
    if (format[0] == 'c') {
      for (const std::string& row : Split(run.out, '\n')) formats.csv.push_back(Split(row, ','));
    }
  }
  // These do not end the test on a mismatch, so callers bound their loops by both json and lines.
  EXPECT_EQ(formats.lines.size(), formats.json.size());
  EXPECT_EQ(formats.csv.size(), formats.json.size() + 1);
  return formats;
}

// The puzzle as the line and CSV formats write it: "0" for every empty cell.
std::string Zeros(std::string puzzle) {
  for (char& ch : puzzle) {
    if (ch == '.') ch = '0';
  }
  return puzzle;
}

TEST(FormatsTest, SolveLineIsTheGridAndCsvHasTheKeys) {
  const std::string data = ZENTHA_TEST_DATA;
  const Formats f = RunFormats("solve --candidates " + data + "/sudoku9-expert.txt " + data +
                               "/sudoku16-110.txt");
  // Without this an empty output would pass the loop below, which would have nothing to compare.
  ASSERT_GT(f.json.size(), 200u);
  ASSERT_EQ(f.csv.size(), f.json.size() + 1);
  EXPECT_EQ(f.csv[0],
            (std::vector<std::string>{"puzzle", "solved", "score", "trace", "grid", "candidates"}));
  for (size_t i = 0; i < f.json.size() && i < f.lines.size(); ++i) {
    const Json& json = f.json[i];
    EXPECT_EQ(f.lines[i], json["grid"]) << i;
    std::string candidates;
    // JSON has a list, CSV one field with the entries joined by spaces. It is the last column, so
    // it must not be empty: Split would then return five parts, not six.
    for (const auto& cell : json["candidates"]) {
      candidates += (candidates.empty() ? "" : " ") + cell.get<std::string>();
    }
    EXPECT_EQ(f.csv[i + 1],
              (std::vector<std::string>{Zeros(json["puzzle"]), json["solved"] ? "true" : "false",
                                        std::to_string(json["score"].get<int>()), json["trace"],
                                        json["grid"], candidates}))
        << i;
  }
}

TEST(FormatsTest, RateAndCreateGiveThePuzzleAndItsLevel) {
  const std::string data = ZENTHA_TEST_DATA;
  const Formats rated = RunFormats("rate --seed 3 " + data + "/sudoku9-diabolical.txt");
  EXPECT_EQ(rated.csv.at(0), (std::vector<std::string>{"puzzle", "level", "name", "S", "T", "E"}));
  for (size_t i = 0; i < rated.json.size() && i < rated.lines.size(); ++i) {
    const Json& json = rated.json[i];
    const std::string level = std::to_string(json["level"].get<int>());
    EXPECT_EQ(rated.lines[i], Zeros(json["puzzle"]) + " " + level);
    // dump() writes E as the JSON line does; std::to_string would give a double six decimals,
    // 1.500000 for 1.5.
    EXPECT_EQ(rated.csv[i + 1], (std::vector<std::string>{
                                    Zeros(json["puzzle"]), level, json["name"],
                                    std::to_string(json["S"].get<long long>()),
                                    std::to_string(json["T"].get<long long>()), json["E"].dump()}));
  }

  const Formats created = RunFormats("create --level Harder --count 3 --seed 8");
  EXPECT_EQ(created.csv.at(0), (std::vector<std::string>{"puzzle", "level", "name", "ms"}));
  for (size_t i = 0; i < created.json.size() && i < created.lines.size(); ++i) {
    // Level Harder is number 5. The JSON puzzle is compared without Zeros(), so create must
    // already write its empty cells there as the line format does.
    EXPECT_EQ(created.lines[i], created.json[i]["puzzle"].get<std::string>() + " 5");
    EXPECT_EQ(created.csv[i + 1][0], created.json[i]["puzzle"]);
    EXPECT_EQ(created.csv[i + 1][2], "Harder");
  }
}

// Calls CsvRow directly, because Split cannot read quoted fields back. A comma, a quote or a line
// break puts a field in quotes, with inner quotes doubled; an empty field stays bare.
TEST(FormatsTest, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(CsvRow({"plain", "", "1.5"}), "plain,,1.5");
  EXPECT_EQ(CsvRow({"a,b", "say \"hi\"", "two\nlines"}),
            "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"");
}

}  // namespace
}  // namespace zentha::cli
