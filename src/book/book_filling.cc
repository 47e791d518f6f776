// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/generator.h"
#include "book/profile_file.h"
#include "book/puzzle_book.h"

namespace zentha {

void PuzzleBook::FillBook(Board& board, Host& host, RandomSource& random,
                          const FillProgress& progress) {
  const int grid_size = board.geometry().grid_size();
  for (int level = 0; level < kLevelCount; ++level) {
    // The count is read once, before the level's additions.
    const int n = NumKeys(book_path_, BookSection(grid_size, level), host);
    const int wanted = n < kBookTarget ? kBookTarget - n : 0;
    for (int done = 1; done <= wanted; ++done) {
      std::optional<std::string> puzzle = CreateRatedPuzzle(level, board, host, random);
      // Told to the user; the other levels may still be reachable.
      if (!puzzle) break;
      const AddResult added = AddToBook(*puzzle, true, board, host, random);
      if (progress) progress(level, done, wanted, added);
      // The failure was reported; more puzzles would only fail the same way.
      if (added.outcome == AddResult::Outcome::kWriteFailed) return;
    }
  }
}

bool ConfirmAndFillBook(PuzzleBook& book, Board& board, Host& host, RandomSource& random,
                        const std::function<void()>& before, const std::function<void()>& after) {
  // The question's wording ("15 puzzles ... is reached", "Do you like to continue") is the
  // program's own, kept on purpose.
  const bool yes = host.AskYesNo(
      "This option will fill the book until 15 puzzles of every level is reached\r\n"
      "it will do that for the active GRIDSIZE\r\n"
      "WARNING. This can take a long time (especially by 4x4)\r\n"
      "Do you like to continue",
      "Create book", MessageIcon::kNone);
  if (!yes) return false;
  if (before) before();
  host.ProcessEvents();
  book.FillBook(board, host, random);
  if (after) after();
  return true;
}

}  // namespace zentha
