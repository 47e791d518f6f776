// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/puzzle_input.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <ostream>

#include "cli/line_reader.h"
#include "engine/geometry.h"

namespace zentha::cli {
namespace {

// Reads puzzle lines from files or standard input and hands each good one to a callback.
// ReadPuzzlesUntil walks the files and gives each opened stream to ReadStream, which takes lines
// from a LineReader, trims them, passes over blank and "#" lines, and lets ParsePuzzleLine check
// the length and build the puzzle string. A bad line or file makes the result false but does not
// end the walk, while the stopped flag carries the callback's refusal out to the file loop.
// CountPuzzleLines is a separate pass over the files that goes by length alone.
std::string Trim(const std::string& line) {
  const char* blanks = " \t\r\n\f\v";
  const auto first = line.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  const auto last = line.find_last_not_of(blanks);
  return line.substr(first, last - first + 1);
}

using Handler = std::function<bool(const PuzzleLine&)>;

// std::cin reads C's stdin, which ends its input at a read error as at the end of the input:
// only stdin's error flag tells the two apart.
bool ReadFailed(std::istream& in) {
  // The buffers are compared, not the stream objects, so another stream that shares std::cin's
  // buffer also has stdin's error flag looked at.
  return in.bad() || (in.rdbuf() == std::cin.rdbuf() && std::ferror(stdin) != 0);
}

// Reads the lines of one input; `stopped` is set when the handler asks for no more.
bool ReadStream(std::istream& in, const std::string& source, std::ostream& errors,
                const Handler& handle, bool& stopped) {
  bool ok = true;
  std::string line;
  long long line_number = 0;
  LineReader reader(in);
  for (LineReader::Result read; (read = reader.Next(line)) != LineReader::Result::kEnd;) {
    // Counted before any check, so that blank, skipped and overlong lines still move the number
    // used in messages.
    ++line_number;
    if (read == LineReader::Result::kTooLong) {
      errors << source << ":" << line_number
             << ": a puzzle line needs 81 or 256 characters, this one has more than "
             << LineReader::kMaxLine << "; it was skipped\n";
      ok = false;
      continue;
    }
    if (read == LineReader::Result::kEndless) {
      errors << source << ":" << line_number << ": the line goes on past "
             << LineReader::kMaxSkipped / (1024 * 1024)
             << " MB without a line end; this is not a puzzle file, the rest of it is not read\n";
      return false;
    }
    const std::string text = Trim(line);
    // The empty test has to come first: front() must not be called on an empty string.
    if (text.empty() || text.front() == '#') continue;
    PuzzleLine puzzle;
    puzzle.source = source;
    puzzle.line_number = line_number;
    if (!ParsePuzzleLine(text, puzzle)) {
      errors << source << ":" << line_number
             << ": a puzzle line needs 81 or 256 characters, this one has " << text.size() << "\n";
      ok = false;
      continue;
    }
    if (!handle(puzzle)) {
      stopped = true;
      // A stop keeps the result of the lines read so far and passes over the read error check
      // below.
      return ok;
    }
  }
  if (ReadFailed(in)) {
    errors << source << ": read error after line " << line_number;
    if (reader.error() != 0) errors << ": " << std::strerror(reader.error());
    errors << "\n";
    ok = false;
  }
  return ok;
}

}  // namespace

bool ParsePuzzleLine(const std::string& text, PuzzleLine& out) {
  const int grid_size = GridSizeOfLength(text.size());
  if (grid_size == 0) return false;
  // Grid size 3 leaves the first 9 digit characters and 4 the first 16, so a letter that is a
  // digit on 16x16 becomes "0" in an 81-character line.
  const std::string_view digits = kAllDigits.substr(0, static_cast<size_t>(grid_size * grid_size));
  out.text = text;
  out.grid_size = grid_size;
  out.puzzle = text;
  for (char& ch : out.puzzle) {
    if (digits.find(ch) == std::string_view::npos) ch = '0';
  }
  return true;
}

std::uint64_t CountPuzzleLines(const std::vector<std::string>& files) {
  std::uint64_t count = 0;
  for (const std::string& file : files) {
    if (file == "-") return 0;
    std::ifstream in(file, std::ios::binary);
    LineReader reader(in);
    std::string line;
    for (LineReader::Result read; (read = reader.Next(line)) != LineReader::Result::kEnd;) {
      if (read == LineReader::Result::kEndless) break;
      const std::string text = Trim(line);
      count += text.size() == 81 || text.size() == 256;
    }
  }
  return files.empty() ? 0 : count;
}

bool ReadPuzzles(const std::vector<std::string>& files, std::istream& standard_input,
                 std::ostream& errors, const std::function<void(const PuzzleLine&)>& handle) {
  // The wrapper answers true for each line, so this form of reading is never stopped by the
  // handler.
  return ReadPuzzlesUntil(files, standard_input, errors, [&](const PuzzleLine& line) {
    handle(line);
    return true;
  });
}

bool ReadPuzzlesUntil(const std::vector<std::string>& files, std::istream& standard_input,
                      std::ostream& errors, const Handler& handle) {
  bool stopped = false;
  if (files.empty()) return ReadStream(standard_input, "<stdin>", errors, handle, stopped);
  bool ok = true;
  for (const std::string& file : files) {
    // Tested before the next file is opened; without it, the reading would go on with the next
    // file after the handler had asked for no more.
    if (stopped) break;
    if (file == "-") {
      // The plain "&=" does not short-circuit: the stream is read even when an earlier file
      // failed, and that earlier failure is kept.
      ok &= ReadStream(standard_input, "<stdin>", errors, handle, stopped);
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors << file << ": cannot open the file\n";
      ok = false;
      continue;
    }
    ok &= ReadStream(in, file, errors, handle, stopped);
  }
  return ok;
}

}  // namespace zentha::cli
