// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <cerrno>
#include <istream>

namespace zentha::cli {

LineReader::Result LineReader::Next(std::string& line) {
  line.clear();
  char piece[4096];
  size_t length = 0;
  bool any = false;
  while (true) {
    // Reads up to a line end (taken, not stored), the end of the input or a full piece.
    errno = 0;
    in_.getline(piece, sizeof piece);
    if (in_.bad()) {
      error_ = errno;
      return Result::kEnd;
    }
    const auto stored = static_cast<size_t>(in_.gcount()) - (in_.fail() || in_.eof() ? 0 : 1);
    const bool piece_full = in_.fail() && !in_.eof();
    any |= in_.gcount() > 0;
    length += stored;
    if (length <= max_line_) {
      line.append(piece, stored);
    } else if (!line.empty()) {
      line.clear();
      line.shrink_to_fit();
    }
    if (piece_full) {
      in_.clear();
      if (length > max_skipped_) return Result::kEndless;
      continue;
    }
    if (!any) {
      // A read error may also end the input without the stream going bad (std::cin on C's
      // stdin): the reason is kept for whoever can tell.
      error_ = errno;
      return Result::kEnd;
    }
    return length <= max_line_ ? Result::kLine : Result::kTooLong;
  }
}

}  // namespace zentha::cli
