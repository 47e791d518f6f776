// SPDX-License-Identifier: GPL-3.0-or-later
// The solution count of a 9x9 puzzle on bit boards: per digit, the set of cells that still
// allow it, as one 128-bit word with cell c at bit c. A decided cell allows its digit alone
// and keeps it; its peers no longer allow it.
#include "book/solution_counter_9.h"

#include <array>
#include <cstdint>

#include "book/solution_counter.h"
#include "engine/geometry.h"

namespace zentha {
namespace {

__extension__ typedef unsigned __int128 Cells;

constexpr int kSide = 9;
constexpr int kCells = 81;

constexpr Cells Bit(int c) { return Cells{1} << c; }

int FirstCell(Cells cells) {
  const auto low = static_cast<std::uint64_t>(cells);
  return low != 0 ? __builtin_ctzll(low)
                  : 64 + __builtin_ctzll(static_cast<std::uint64_t>(cells >> 64));
}

bool OneCell(Cells cells) { return cells != 0 && (cells & (cells - 1)) == 0; }

// The grid's rows, columns and blocks, and each cell's peers (without the cell).
struct Shape {
  Cells all = 0;
  std::array<Cells, 3 * kSide> units{};
  std::array<Cells, kCells> peers{};

  // The rows, then the columns, then the blocks of the 9x9 geometry.
  Shape() {
    const Geometry& geometry = Geometry::Of(3);
    const UnitKind kinds[] = {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBlock};
    for (int k = 0; k < 3; ++k) {
      for (int u = 0; u < kSide; ++u) {
        const int* cells = geometry.UnitCells(kinds[k], u);
        for (int p = 0; p < kSide; ++p) units[k * kSide + u] |= Bit(cells[p]);
      }
    }
    for (int c = 0; c < kCells; ++c) {
      all |= Bit(c);
      for (int i = 0; i < geometry.peer_count(); ++i) peers[c] |= Bit(geometry.Peers(c)[i]);
    }
  }
};

const Shape& TheShape() {
  static const Shape shape;
  return shape;
}

struct Grid {
  std::array<Cells, kSide> allows;
  Cells decided;
};

// Exact search: naked and hidden singles are drawn to the end before every branch, and the
// branch is on an undecided cell with the fewest digits left.
class Counter {
 public:
  Counter(int limit, std::int64_t node_budget)
      : shape_(TheShape()), limit_(limit), budget_(node_budget) {}

  int Count(std::string_view puzzle) {
    Grid grid;
    grid.allows.fill(shape_.all);
    grid.decided = 0;
    for (int c = 0; c < kCells; ++c) {
      const int d = DigitIndexOf(puzzle[static_cast<size_t>(c)], kSide);
      if (d >= 0 && !Place(grid, d, c)) return 0;
    }
    Search(grid);
    return budget_.spent() ? kUndecided : found_;
  }

 private:
  // Decides cell c as digit d; false when the cell no longer allows it.
  bool Place(Grid& grid, int d, int c) const {
    if ((grid.allows[d] & Bit(c)) == 0) return false;
    for (Cells& cells : grid.allows) cells &= ~Bit(c);
    grid.allows[d] |= Bit(c);
    grid.allows[d] &= ~shape_.peers[c];
    grid.decided |= Bit(c);
    return true;
  }

  // Places naked and hidden singles until there are none; false on a contradiction.
  bool Singles(Grid& grid) const {
    for (;;) {
      Cells once = 0, more = 0;
      for (const Cells cells : grid.allows) {
        more |= once & cells;
        once |= cells;
      }
      if (once != shape_.all) return false;  // a cell that allows no digit
      const Cells naked = once & ~more & ~grid.decided;
      if (naked != 0) {
        for (int d = 0; d < kSide; ++d) {
          for (Cells hits = naked & grid.allows[d]; hits != 0; hits &= hits - 1) {
            if (!Place(grid, d, FirstCell(hits))) return false;
          }
        }
        continue;
      }
      bool placed = false;
      for (int d = 0; d < kSide; ++d) {
        for (const Cells unit : shape_.units) {
          const Cells cells = grid.allows[d] & unit;
          if (cells == 0) return false;  // a unit without the digit
          if (OneCell(cells) && (cells & grid.decided) == 0) {
            Place(grid, d, FirstCell(cells));
            placed = true;
          }
        }
      }
      if (!placed) return true;
    }
  }

  // The undecided cells with the fewest digits left.
  Cells FewestDigits(const Grid& grid) const {
    // Per cell, the number of digits it allows, as a 4-bit number across four words.
    Cells bit[4] = {0, 0, 0, 0};
    for (const Cells cells : grid.allows) {
      Cells carry = cells;
      for (Cells& b : bit) {
        const Cells next = b & carry;
        b ^= carry;
        carry = next;
      }
    }
    const Cells open = shape_.all & ~grid.decided;
    for (int count = 2; count <= kSide; ++count) {
      Cells cells = open;
      for (int i = 0; i < 4; ++i) cells &= (count >> i & 1) != 0 ? bit[i] : ~bit[i];
      if (cells != 0) return cells;
    }
    return open;
  }

  void Search(Grid& grid) {
    if (!Singles(grid)) return;
    if (grid.decided == shape_.all) {
      ++found_;
      return;
    }
    const int cell = FirstCell(FewestDigits(grid));
    for (int d = 0; d < kSide && found_ < limit_ && !budget_.spent(); ++d) {
      if ((grid.allows[d] & Bit(cell)) == 0) continue;
      if (!budget_.Take()) return;
      Grid next = grid;
      Place(next, d, cell);
      Search(next);
    }
  }

  const Shape& shape_;
  int limit_;
  NodeBudget budget_;
  int found_ = 0;
};

}  // namespace

int CountSolutions9(std::string_view puzzle, int limit, std::int64_t node_budget) {
  if (puzzle.size() != static_cast<size_t>(kCells) || limit < 1) return 0;
  return Counter(limit, node_budget).Count(puzzle);
}

}  // namespace zentha
