// SPDX-License-Identifier: GPL-3.0-or-later
// The book file as it may be found on disk: truncated, hand-edited or plain junk. Fetching
// from every level of both sizes hands out whole puzzles or nothing, and filing a puzzle
// keeps every line that was in the file.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "book/level_names.h"
#include "book/profile_file.h"
#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "temp_file.h"

namespace {

// The file's lines without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// True when every line of `before` appears in `after`, in the same order.
bool KeepsLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::size_t j = 0;
  for (const std::string& line : before) {
    while (j < after.size() && after[j] != line) ++j;
    if (j == after.size()) return false;
    ++j;
  }
  return true;
}

bool IsPuzzleOf(const std::string& puzzle, const zentha::Board& board) {
  if (static_cast<int>(puzzle.size()) != board.cell_count()) return false;
  const std::string_view digits = board.geometry().digit_set();
  for (char ch : puzzle) {
    if (ch != '0' && digits.find(ch) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zentha::fuzz::TempFile book_file("Sudokubook.sbk");
  static zentha::Board boards[2] = {zentha::Board(3), zentha::Board(4)};
  book_file.Write(data, size);
  zentha::SilentHost host;
  zentha::RandomSource random(size);
  zentha::PuzzleBook book;
  book.set_book_path(book_file.path());
  book.set_auto_create(false);

  for (zentha::Board& board : boards) {
    const int grid_size = board.geometry().grid_size();
    for (int level = 0; level < zentha::kLevelCount; ++level) {
      const std::string puzzle = book.FetchPuzzle(level, board, host, random);
      if (!puzzle.empty() && !IsPuzzleOf(puzzle, board)) std::abort();
      const std::string section = zentha::BookSection(grid_size, level);
      const int n = zentha::NumKeys(book_file.path(), section, host);
      if (n < 0) std::abort();
      for (int i = 0; i < n && i < 20; ++i) {
        const std::string key = zentha::GetKey(book_file.path(), section, i, host);
        zentha::GetKeyValue(book_file.path(), section, key, host);
      }
    }
  }

  // Filing a puzzle adds to the book and loses nothing of what was there.
  const std::vector<std::string> before = Lines(book_file.Read());
  std::string puzzle =
      "070003000090000000001002467000000024000007080004000910000400690968300000002000308";
  const zentha::AddResult added = book.AddToBook(puzzle, true, boards[0], host, random);
  if (added.outcome != zentha::AddResult::Outcome::kWriteFailed) {
    if (!KeepsLines(before, Lines(book_file.Read()))) std::abort();
    if (!book.IsInBook(puzzle, added.level, 3, host)) std::abort();
  }
  return 0;
}
