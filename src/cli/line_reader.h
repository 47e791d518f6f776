// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace zentha::cli {

// Reads an input line by line, in pieces, so that a line of any length costs at most
// max_line bytes of memory: a longer line is skipped to its end, and one that goes on past
// max_skipped bytes (no line end in sight, as in /dev/zero) ends the reading.
class LineReader {
 public:
  static constexpr size_t kMaxLine = 64 * 1024;
  static constexpr size_t kMaxSkipped = 16 * 1024 * 1024;

  enum class Result {
    kLine,     // `line` holds the next line, without its line end
    kTooLong,  // the next line was longer than max_line and was skipped
    kEndless,  // the next line went on past max_skipped bytes; stop reading
    kEnd,      // nothing more, or a read error (the stream's bad())
  };

  explicit LineReader(std::istream& in, size_t max_line = kMaxLine,
                      size_t max_skipped = kMaxSkipped)
      : in_(in), max_line_(max_line), max_skipped_(max_skipped) {}

  Result Next(std::string& line);
  // The system's reason for a read error (errno) at the end of the input, 0 when it did not
  // give one.
  int error() const { return error_; }

 private:
  std::istream& in_;
  size_t max_line_;
  size_t max_skipped_;
  int error_ = 0;
};

}  // namespace zentha::cli
