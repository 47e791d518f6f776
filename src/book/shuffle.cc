// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/shuffle.h"

#include <array>
#include <utility>

namespace zentha {
namespace {

constexpr int kShuffleSwaps = 40;

// Row swaps and column swaps commute, so the swaps are gathered as one order of the rows and
// one of the columns.
struct LineOrders {
  std::array<int, 16> rows{};
  std::array<int, 16> columns{};
};

bool Shufflable(std::string_view puzzle, int grid_size) {
  return (grid_size == 3 || grid_size == 4) &&
         puzzle.size() == static_cast<size_t>(grid_size * grid_size * grid_size * grid_size);
}

// Draws the 40 swaps of a grid of block side kA; with kMakeOrders, carries them out on the
// line orders too (without, only the random stream moves on, as by the same draws).
template <int kA, bool kMakeOrders>
void DrawSwaps(RandomSource& random, LineOrders& orders) {
  RandomSource::Words words(random);
  const auto draw_index = [&words] { return RandomSource::UniformOf(words.Next(), 0, kA - 1); };
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    const bool whole_blocks = RandomSource::AboveHalf(words.Next());
    const bool along_rows = RandomSource::AboveHalf(words.Next());
    const int e = draw_index();
    int f = draw_index();
    while (f == e) f = draw_index();
    const int h = whole_blocks ? 0 : draw_index();
    if constexpr (kMakeOrders) {
      std::array<int, 16>& lines = along_rows ? orders.rows : orders.columns;
      if (!whole_blocks) {
        std::swap(lines[kA * h + e], lines[kA * h + f]);
      } else {
        // Each line of band (stack) e changes place with the line at the same place in f.
        for (int i = 0; i < kA; ++i) std::swap(lines[kA * e + i], lines[kA * f + i]);
      }
    }
  }
}

// DrawSwaps for a grid of block side grid_size (3 or 4).
template <bool kMakeOrders>
void DrawSwapsFor(int grid_size, RandomSource& random, LineOrders& orders) {
  if (grid_size == 3) {
    DrawSwaps<3, kMakeOrders>(random, orders);
  } else {
    DrawSwaps<4, kMakeOrders>(random, orders);
  }
}

LineOrders DrawLineOrders(int grid_size, RandomSource& random) {
  LineOrders orders;
  for (int i = 0; i < 16; ++i) orders.rows[i] = orders.columns[i] = i;
  DrawSwapsFor<true>(grid_size, random, orders);
  return orders;
}

}  // namespace

std::string ShufflePuzzle(std::string_view puzzle, int grid_size, RandomSource& random) {
  if (!Shufflable(puzzle, grid_size)) return std::string(puzzle);
  const LineOrders orders = DrawLineOrders(grid_size, random);
  const int n = grid_size * grid_size;
  const std::array<int, 16>& rows = orders.rows;
  const std::array<int, 16>& columns = orders.columns;
  std::string s(puzzle.size(), '0');
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) s[r * n + c] = puzzle[rows[r] * n + columns[c]];
  }
  return s;
}

void DrawShuffle(std::string_view puzzle, int grid_size, RandomSource& random) {
  if (!Shufflable(puzzle, grid_size)) return;
  LineOrders unused;
  DrawSwapsFor<false>(grid_size, random, unused);
}

}  // namespace zentha
