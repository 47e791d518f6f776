// SPDX-License-Identifier: GPL-3.0-or-later
// The level rating, the shuffle and the solution count on any grid of digits. A shuffle only
// exchanges rows, columns, bands and stacks, so it keeps the characters and the number of
// solutions; a rating always names one of the seven levels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "book/level_rating.h"
#include "book/random_source.h"
#include "book/shuffle.h"
#include "book/solution_counter.h"
#include "engine/board.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zentha::Board board;
  const zentha::fuzz::PuzzleInput input = zentha::fuzz::ReadPuzzleInput(data, size);
  // The same input always takes the same random draws.
  zentha::RandomSource random(size);
  zentha::SilentHost host;

  for (int mode : {zentha::kRateOnce, zentha::kRateSilent}) {
    zentha::RatingDetail detail;
    const int level = zentha::RatePuzzle(board, input.puzzle, mode, host, random, &detail);
    if (level < 0 || level > 6 || level != detail.level) std::abort();
    if (detail.runs != (mode == zentha::kRateOnce ? 1 : 10)) std::abort();
  }

  const std::string shuffled = zentha::ShufflePuzzle(input.puzzle, input.grid_size, random);
  std::string before = input.puzzle, after = shuffled;
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  if (before != after) std::abort();
  if (zentha::CountSolutions(shuffled) != zentha::CountSolutions(input.puzzle)) std::abort();

  // Raw bytes of any length: a string that is not a grid comes back unchanged.
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  if (size != 81 && size != 256 && zentha::ShufflePuzzle(raw, 3, random) != raw) std::abort();
  zentha::CountSolutions(raw);
  return 0;
}
