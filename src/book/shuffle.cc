#include "book/shuffle.h"

#include <utility>

namespace zentha {
namespace {

constexpr int kShuffleSwaps = 40;

void SwapRows(std::string& s, int n, int r1, int r2) {
  for (int c = 0; c < n; ++c) std::swap(s[r1 * n + c], s[r2 * n + c]);
}

void SwapColumns(std::string& s, int n, int c1, int c2) {
  for (int r = 0; r < n; ++r) std::swap(s[r * n + c1], s[r * n + c2]);
}

}  // namespace

std::string ShufflePuzzle(std::string_view puzzle, int grid_size, RandomSource& random) {
  std::string s(puzzle);
  const int a = grid_size;
  const int n = a * a;
  if ((a != 3 && a != 4) || s.size() != static_cast<size_t>(n * n)) return s;
  for (int swap = 0; swap < kShuffleSwaps; ++swap) {
    const bool whole_blocks = random.RndAboveHalf();
    const bool along_rows = random.RndAboveHalf();
    const int e = random.UniformInt(0, a - 1);
    int f = random.UniformInt(0, a - 1);
    while (f == e) f = random.UniformInt(0, a - 1);
    if (!whole_blocks) {
      const int h = random.UniformInt(0, a - 1);
      if (along_rows) {
        SwapRows(s, n, a * h + e, a * h + f);
      } else {
        SwapColumns(s, n, a * h + e, a * h + f);
      }
    } else {
      // Each line of band (stack) e changes place with the line at the same place in f.
      for (int i = 0; i < a; ++i) {
        if (along_rows) {
          SwapRows(s, n, a * e + i, a * f + i);
        } else {
          SwapColumns(s, n, a * e + i, a * f + i);
        }
      }
    }
  }
  return s;
}

}  // namespace zentha
