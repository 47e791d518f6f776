// SPDX-License-Identifier: GPL-3.0-or-later
// Reading lines in pieces: lines across the piece size come out whole, an over-long line is
// skipped and reading goes on after it, an endless one ends the reading.
#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zentha::cli {
namespace {

using Result = LineReader::Result;

struct Read {
  Result result;
  std::string line;  // for kLine
  bool operator==(const Read&) const = default;
};

std::vector<Read> ReadAll(const std::string& input) {
  std::istringstream in(input);
  LineReader reader(in, 5000, 20000);
  std::vector<Read> reads;
  std::string line;
  for (Result result = reader.Next(line);; result = reader.Next(line)) {
    reads.push_back({result, result == Result::kLine ? line : ""});
    if (result == Result::kEnd || result == Result::kEndless) break;
  }
  return reads;
}

TEST(LineReaderTest, LinesOfEveryLength) {
  const std::string a4095(4095, 'a'), b4096(4096, 'b'), c4097(4097, 'c'), d5000(5000, 'd');
  const struct {
    std::string input;
    std::vector<Read> reads;
  } cases[] = {
      {"", {{Result::kEnd, ""}}},
      {"x\n\ny",
       {{Result::kLine, "x"}, {Result::kLine, ""}, {Result::kLine, "y"}, {Result::kEnd, ""}}},
      {std::string("a\0b\r\n", 5), {{Result::kLine, std::string("a\0b\r", 4)}, {Result::kEnd, ""}}},
      // Around the size of the pieces read.
      {a4095 + "\n" + b4096 + "\n" + c4097,
       {{Result::kLine, a4095},
        {Result::kLine, b4096},
        {Result::kLine, c4097},
        {Result::kEnd, ""}}},
      // The longest line kept, one byte more, and the line after it.
      {d5000 + "\n" + d5000 + "d\nok\n",
       {{Result::kLine, d5000}, {Result::kTooLong, ""}, {Result::kLine, "ok"}, {Result::kEnd, ""}}},
      {std::string(15000, 'e') + "\nok",
       {{Result::kTooLong, ""}, {Result::kLine, "ok"}, {Result::kEnd, ""}}},
      // No line end within the bound: nothing after it is read.
      {std::string(30000, '\0') + "\nok\n", {{Result::kEndless, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    EXPECT_EQ(ReadAll(c.input), c.reads);
  }
}

}  // namespace
}  // namespace zentha::cli
