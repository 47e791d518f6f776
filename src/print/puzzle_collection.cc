// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/puzzle_collection.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/shuffle.h"

namespace zentha::print {

// Turns a choice of levels and a wanted number of puzzles into the print settings' puzzle strings
// and their level digits. SelectedLevels writes the choice as digits, LevelShares splits the count
// over them, and CollectPuzzles fetches and shuffles one puzzle for each unit of a share.
// SetUpGridPuzzle fills the same settings from one given puzzle, without the book.
std::vector<int> LevelShares(int count, int level_count) {
  if (level_count < 1) return {};
  std::vector<int> shares(static_cast<size_t>(level_count), 0);
  if (count < 1) return shares;
  const int each = static_cast<int>(RoundHalfEven(count, level_count));
  const int first = count - (level_count - 1) * each;
  // Ten puzzles over four levels round 2.5 to 2 and leave 10 - 6 = 4 for the first: 4, 2, 2, 2.
  // Eleven over seven round up to 2 and would leave -1, so the loop below deals 2, 2, 2, 2, 1, 1,
  // 1.
  if (count >= level_count && first >= 0) {
    shares.assign(shares.size(), each);
    shares[0] = first;
    return shares;
  }
  for (int k = 0; k < level_count; ++k) {
    shares[static_cast<size_t>(k)] = count / level_count + (k < count % level_count ? 1 : 0);
  }
  return shares;
}

std::string SelectedLevels(const std::vector<bool>& checked) {
  std::string levels;
  for (size_t i = 0; i < checked.size() && i < static_cast<size_t>(kLevelCount); ++i) {
    if (checked[i]) levels += static_cast<char>('0' + i);
  }
  return levels;
}

void CollectPuzzles(PrintSettings& settings, std::string_view selected, bool random_order,
                    PuzzleBook& book, Board& board, Host& host, RandomSource& random) {
  // Each level once; anything that is not a level digit is passed over.
  std::string selected_levels;
  for (const char ch : selected) {
    if (ch >= '0' && ch < '0' + kLevelCount && selected_levels.find(ch) == std::string::npos) {
      selected_levels += ch;
    }
  }
  const int count = std::max(settings.print_count, 0);
  settings.print_puzzles.assign(static_cast<size_t>(count), std::string());
  settings.print_levels.clear();
  const int level_count = static_cast<int>(selected_levels.size());
  if (level_count == 0) return;
  const std::vector<int> shares = LevelShares(count, level_count);

  auto fetch = [&](int index, int level) {
    const std::string puzzle = book.FetchPuzzle(level, board, host, random);
    settings.print_puzzles[static_cast<size_t>(index)] =
        ShufflePuzzle(puzzle, board.geometry().grid_size(), random);
    // The digit is appended, not stored by index, so fetch must be called with rising indexes from
    // 0 to keep digits and puzzles paired.
    settings.print_levels += static_cast<char>('0' + level);
  };

  if (random_order && level_count > 1) {
    // Indexed by level, not by place in the selection; unselected levels keep 0, so the search
    // below skips them.
    std::array<int, kLevelCount> remaining{};
    for (int k = 0; k < level_count; ++k) {
      remaining[static_cast<size_t>(selected_levels[static_cast<size_t>(k)] - '0')] =
          shares[static_cast<size_t>(k)];
    }
    for (int d = 0; d < count; ++d) {
      // A level drawn from the selection; one whose share is used up passes the turn on to
      // the next level that still has puzzles to give.
      int e = static_cast<int>(std::nearbyint(random.Rnd() * level_count + 1));
      // With three levels a draw of 0.9 gives 3.7, rounded to 4, which would index past the
      // selection.
      if (e > level_count) e = level_count;
      int level = selected_levels[static_cast<size_t>(e - 1)] - '0';
      while (remaining[static_cast<size_t>(level)] == 0) level = (level + 1) % kLevelCount;
      // The shares add up to count and each turn takes one, so the search above always finds a
      // level with puzzles left.
      --remaining[static_cast<size_t>(level)];
      fetch(d, level);
    }
    return;
  }
  int index = 0;
  for (int k = 0; k < level_count; ++k) {
    for (int s = 0; s < shares[static_cast<size_t>(k)]; ++s) {
      fetch(index++, selected_levels[static_cast<size_t>(k)] - '0');
    }
  }
}

// An empty string fails the first test, a full grid too; a grid of zeros alone fails the second.
bool HoldsPuzzle(std::string_view puzzle) {
  return puzzle.find('0') != std::string_view::npos &&
         puzzle.find_first_not_of('0') != std::string_view::npos;
}

void SetUpGridPuzzle(PrintSettings& settings, const std::string& puzzle, Board& board, Host& host,
                     RandomSource& random) {
  settings.puzzles_per_page = 1;
  settings.print_count = 1;
  settings.show_level_names = true;
  settings.print_levels = std::to_string(RatePuzzle(board, puzzle, kRateSilent, host, random));
  settings.print_puzzles = {puzzle};
}

}  // namespace zentha::print
