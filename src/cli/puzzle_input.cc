// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/puzzle_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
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

// How far a line without its end is followed. A regular file ends, so its longest line is
// skipped to its end and the lines after it are read; a stream (a pipe, /dev/zero) may never
// end, and is given up 16 MB into a line.
size_t SkipBound(bool regular) {
  return regular ? std::numeric_limits<size_t>::max() : LineReader::kMaxSkipped;
}

bool IsRegularFile(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool StandardInputIsRegular() {
  struct stat info {};
  return ::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode);
}

// The number of characters of a UTF-8 text: a lead byte with the continuation bytes after it
// is one, and so is each byte that is not valid UTF-8. `each` is called with every character.
template <typename Each>
size_t ForEachCharacter(std::string_view text, Each each) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                                                         : 1;
    size_t taken = 1;
    while (taken < length && at + taken < text.size() &&
           (static_cast<unsigned char>(text[at + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    if (taken < length) taken = 1;  // cut short: the lead byte alone
    each(text.substr(at, taken));
    at += taken;
  }
  return count;
}

size_t CharacterCount(std::string_view text) {
  return ForEachCharacter(text, [](std::string_view) {});
}

// std::cin reads C's stdin, which ends its input at a read error as at the end of the input:
// only stdin's error flag tells the two apart.
bool ReadFailed(std::istream& in) {
  // The buffers are compared, not the stream objects, so another stream that shares std::cin's
  // buffer also has stdin's error flag looked at.
  return in.bad() || (in.rdbuf() == std::cin.rdbuf() && std::ferror(stdin) != 0);
}

// Reads the lines of one input; `stopped` is set when the handler asks for no more.
bool ReadStream(std::istream& in, bool regular, const std::string& source, std::ostream& errors,
                const Handler& handle, bool& stopped) {
  bool ok = true;
  std::string line;
  long long line_number = 0;
  LineReader reader(in, LineReader::kMaxLine, SkipBound(regular));
  for (LineReader::Result read; (read = reader.Next(line)) != LineReader::Result::kEnd;) {
    ++line_number;
    if (read == LineReader::Result::kTooLong) {
      errors << source << ":" << line_number
             << ": a puzzle line needs 81 or 256 characters, this one has more than "
             << LineReader::kMaxLine << " bytes; it was skipped\n";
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
    if (text.empty() || text.front() == '#') continue;
    PuzzleLine puzzle;
    puzzle.source = source;
    puzzle.line_number = line_number;
    if (!ParsePuzzleLine(text, puzzle)) {
      errors << source << ":" << line_number
             << ": a puzzle line needs 81 or 256 characters, this one has "
             << CharacterCount(text) << "\n";
      ok = false;
      continue;
    }
    if (!handle(puzzle)) {
      stopped = true;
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
  // Counted in characters: an "é" is one cell, not two.
  const int grid_size = GridSizeOfLength(CharacterCount(text));
  if (grid_size == 0) return false;
  const std::string_view digits = kAllDigits.substr(0, static_cast<size_t>(grid_size * grid_size));
  out.text = text;
  out.grid_size = grid_size;
  out.puzzle.clear();
  ForEachCharacter(text, [&](std::string_view ch) {
    out.puzzle += ch.size() == 1 && digits.find(ch.front()) != std::string_view::npos ? ch.front()
                                                                                       : '0';
  });
  return true;
}

std::uint64_t CountPuzzleLines(const std::vector<std::string>& files) {
  std::uint64_t count = 0;
  for (const std::string& file : files) {
    if (file == "-") return 0;
    std::ifstream in(file, std::ios::binary);
    LineReader reader(in, LineReader::kMaxLine, SkipBound(IsRegularFile(file)));
    std::string line;
    PuzzleLine puzzle;
    for (LineReader::Result read; (read = reader.Next(line)) != LineReader::Result::kEnd;) {
      if (read == LineReader::Result::kEndless) break;
      count += read == LineReader::Result::kLine && ParsePuzzleLine(Trim(line), puzzle);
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
  const bool regular_input = &standard_input == &std::cin && StandardInputIsRegular();
  if (files.empty()) {
    return ReadStream(standard_input, regular_input, "<stdin>", errors, handle, stopped);
  }
  bool ok = true;
  for (const std::string& file : files) {
    if (stopped) break;
    if (file == "-") {
      ok &= ReadStream(standard_input, regular_input, "<stdin>", errors, handle, stopped);
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors << file << ": cannot open the file\n";
      ok = false;
      continue;
    }
    ok &= ReadStream(in, IsRegularFile(file), file, errors, handle, stopped);
  }
  return ok;
}

}  // namespace zentha::cli
