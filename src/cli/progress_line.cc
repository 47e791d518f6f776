// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress_line.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

namespace zentha::cli {

// Keeps one line of progress on a terminal, redrawn in place as Step counts puzzles and wiped by
// Clear. Step limits how often it draws and has Text word the line. WipingBuffer passes other
// output on to the same stream and clears the line first, so the two do not mix.
ProgressLine::ProgressLine(std::string what, std::uint64_t total)
    : ProgressLine(std::move(what), total, std::cerr, ::isatty(STDERR_FILENO) == 1) {}

// `start_` calls `clock_`, so `clock_` must be declared before it in the class: members are
// initialised in that order.
ProgressLine::ProgressLine(std::string what, std::uint64_t total, std::ostream& out, bool shown,
                           Clock clock)
    : what_(std::move(what)),
      total_(total),
      out_(out),
      shown_(shown),
      clock_(std::move(clock)),
      start_(clock_()),
      drawn_at_(start_) {}

void ProgressLine::Step() {
  ++done_;
  if (!shown_) return;
  const auto now = clock_();
  // The first drawing waits for kFirstAfter, later ones for kRedrawEvery since the last. After
  // Clear, `drawn_` is false, so the next Step draws again without that wait.
  if (now - start_ < kFirstAfter || (drawn_ && now - drawn_at_ < kRedrawEvery)) return;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // Back to the start of the line, the text, and the rest of the line wiped.
  out_ << '\r' << Text(what_, done_, total_, seconds) << "\033[K" << std::flush;
  drawn_ = true;
  drawn_at_ = now;
}

// Does nothing when no line stands, so it can be called before every write.
void ProgressLine::Clear() {
  if (!drawn_) return;
  drawn_ = false;
  out_ << "\r\033[K" << std::flush;
}

std::string ProgressLine::Text(const std::string& what, std::uint64_t done, std::uint64_t total,
                               double seconds) {
  std::string text = what + ": " + std::to_string(done);
  if (total > 0) text += "/" + std::to_string(total);
  text += done == 1 ? " puzzle" : " puzzles";
  if (seconds <= 0 || done == 0) return text;
  // For 30 of 100 in 12 seconds the rate is 2.50 and the 70 left take 28 s. With a total of 0,
  // meaning unknown, no time left is given.
  const double rate = static_cast<double>(done) / seconds;
  char number[32];
  std::snprintf(number, sizeof number, rate < 10 ? "%.2f" : "%.1f", rate);
  text += std::string(", ") + number + " a second";
  if (total > done) {
    const auto left = static_cast<long long>(std::ceil(static_cast<double>(total - done) / rate));
    text += ", ";
    // Seconds are dropped from an hour on: 3725 gives "1 h 2 min".
    if (left >= 3600) {
      text += std::to_string(left / 3600) + " h " + std::to_string(left % 3600 / 60) + " min";
    } else if (left >= 60) {
      text += std::to_string(left / 60) + " min " + std::to_string(left % 60) + " s";
    } else {
      text += std::to_string(left) + " s";
    }
    text += " left";
  }
  return text;
}

// An eof carries no character to write, so it reports success and leaves the line standing.
int ProgressLine::WipingBuffer::overflow(int ch) {
  if (ch == traits_type::eof()) return traits_type::not_eof(ch);
  line_.Clear();
  return line_.out_.rdbuf()->sputc(traits_type::to_char_type(ch));
}

std::streamsize ProgressLine::WipingBuffer::xsputn(const char* text, std::streamsize count) {
  if (count == 0) return 0;
  line_.Clear();
  return line_.out_.rdbuf()->sputn(text, count);
}

// A flush alone writes no text, so the progress line stays.
int ProgressLine::WipingBuffer::sync() { return line_.out_.rdbuf()->pubsync(); }

}  // namespace zentha::cli
