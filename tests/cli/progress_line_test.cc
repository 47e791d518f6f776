// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line: only when shown, first after a while, not redrawn too often, wiped before
// messages; and its text.
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zentha::cli {
namespace {

using std::chrono::milliseconds;

TEST(ProgressLineTest, DrawnLateAndSeldomAndWipedBeforeMessages) {
  std::chrono::steady_clock::time_point now{};
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    std::ostringstream out;
    {
      ProgressLine line("zsudoku rate", 10, out, shown, [&] { return now; });
      now += milliseconds(1900);
      line.Step();
      EXPECT_EQ(out.str(), "");  // too early
      now += milliseconds(600);
      line.Step();  // 2 done after 2.5 s
      now += milliseconds(100);
      line.Step();  // too soon after the last one
      line.messages() << "";  // nothing to tell: the line stays
      line.messages() << "file:3: a bad line\n";
      now += milliseconds(100);
      line.Step();  // drawn again after the message
    }
    EXPECT_EQ(out.str(), shown ? "\rzsudoku rate: 2/10 puzzles, 0.80 a second, 10 s left\033[K"
                                 "\r\033[Kfile:3: a bad line\n"
                                 "\rzsudoku rate: 4/10 puzzles, 1.48 a second, 5 s left\033[K"
                                 "\r\033[K"
                               : "file:3: a bad line\n");
  }
}

TEST(ProgressLineTest, Text) {
  const struct {
    std::uint64_t done, total;
    double seconds;
    const char* text;
  } cases[] = {
      {1, 0, 3.0, "x: 1 puzzle, 0.33 a second"},
      {5000, 0, 4.0, "x: 5000 puzzles, 1250.0 a second"},
      {50, 1000, 10.0, "x: 50/1000 puzzles, 5.00 a second, 3 min 10 s left"},
      {10, 100000, 20.0, "x: 10/100000 puzzles, 0.50 a second, 55 h 33 min left"},
      {100, 100, 20.0, "x: 100/100 puzzles, 5.00 a second"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressLine::Text("x", c.done, c.total, c.seconds), c.text);
  }
}

}  // namespace
}  // namespace zentha::cli
