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

LineOrders DrawLineOrders(int grid_size, RandomSource& random) {
  const int a = grid_size;
  const int n = a * a;
  LineOrders orders;
  std::array<int, 16>& rows = orders.rows;
  std::array<int, 16>& columns = orders.columns;
  for (int i = 0; i < n; ++i) rows[i] = columns[i] = i;
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    const bool whole_blocks = random.RndAboveHalf();
    const bool along_rows = random.RndAboveHalf();
    const int e = random.UniformInt(0, a - 1);
    int f = random.UniformInt(0, a - 1);
    while (f == e) f = random.UniformInt(0, a - 1);
    std::array<int, 16>& lines = along_rows ? rows : columns;
    if (!whole_blocks) {
      const int h = random.UniformInt(0, a - 1);
      std::swap(lines[a * h + e], lines[a * h + f]);
    } else {
      // Each line of band (stack) e changes place with the line at the same place in f.
      for (int i = 0; i < a; ++i) std::swap(lines[a * e + i], lines[a * f + i]);
    }
  }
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
  if (Shufflable(puzzle, grid_size)) DrawLineOrders(grid_size, random);
}

}  // namespace zentha
