// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zentha::cli {

// One puzzle line as read: the trimmed text, and the puzzle string made from it
// (every character outside the grid's digit set, "." included, becomes "0").
struct PuzzleLine {
  std::string source;  // file name, or "<stdin>"
  long long line_number = 0;
  std::string text;
  std::string puzzle;
  int grid_size = 3;  // 3 for 81 characters, 4 for 256
};

// Turns one trimmed line into a puzzle; false when its length in characters is neither 81 nor
// 256.
bool ParsePuzzleLine(const std::string& text, PuzzleLine& out);

// Reads puzzles, one per line, from the files (standard input when there are none). Blanks
// around a line and a trailing carriage return are ignored; blank lines and lines starting
// with "#" are skipped. Every bad line or unreadable file gets a message on `errors` naming the
// file and line; the other lines are still handed to `handle`. Lengths are counted in
// characters (UTF-8). A line longer than 64 KB is skipped without being kept whole, to its end
// in a regular file however long it is; a stream (a pipe, a device) whose line goes on past
// 16 MB is given up.
// Returns false when anything was wrong.
bool ReadPuzzles(const std::vector<std::string>& files, std::istream& standard_input,
                 std::ostream& errors, const std::function<void(const PuzzleLine&)>& handle);
// How many puzzle lines the files hold, to tell how far a run has come; 0 when standard input
// is among them, since it can be read only once.
std::uint64_t CountPuzzleLines(const std::vector<std::string>& files);

// ReadPuzzles, stopping when `handle` returns false (its output could not be written, say);
// the stop itself is not counted as something wrong.
bool ReadPuzzlesUntil(const std::vector<std::string>& files, std::istream& standard_input,
                      std::ostream& errors, const std::function<bool(const PuzzleLine&)>& handle);

}  // namespace zentha::cli
