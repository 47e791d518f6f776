// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/solution_counter.h"

#include <array>
#include <cstdint>

#include "book/solution_counter_9.h"
#include "engine/geometry.h"

namespace zentha {
namespace {

using Mask = DigitMask;

// Candidates of every cell; a cell is decided when it is in `placed`.
struct State {
  std::array<Mask, 256> candidates;
  std::array<bool, 256> placed;
};

// Exact search: naked and hidden singles are drawn to the end before every branch, and the
// branch is on the undecided cell with the fewest candidates.
class SolutionCounter {
 public:
  SolutionCounter(const Geometry& geometry, int limit, std::string* first_solution,
                  std::int64_t node_budget)
      : geometry_(geometry),
        limit_(limit),
        first_solution_(first_solution),
        budget_(node_budget) {}

  int Count(std::string_view puzzle) {
    State state;
    state.candidates.fill(geometry_.full_mask());
    state.placed.fill(false);
    for (int c = 0; c < geometry_.cell_count(); ++c) {
      const int d = DigitIndexOf(puzzle[static_cast<size_t>(c)], geometry_.grid_side());
      if (d < 0) continue;
      const Mask bit = static_cast<Mask>(1u << d);
      if ((state.candidates[c] & bit) == 0 || !Place(state, c, bit)) return 0;
    }
    Search(state);
    return budget_.spent() ? kUndecided : found_;
  }

 private:
  // Unit u: the rows, then the columns, then the blocks.
  const int* UnitOf(int u) const {
    const int side = geometry_.grid_side();
    const UnitKind kind = u < side ? UnitKind::kRow : u < 2 * side ? UnitKind::kColumn
                                                                   : UnitKind::kBlock;
    return geometry_.UnitCells(kind, u % side);
  }

  // Decides a cell and strikes its digit from the peers, deciding every peer left with one
  // digit. False on a contradiction.
  bool Place(State& state, int cell, Mask bit) {
    std::array<int, 256> stack;
    std::array<Mask, 256> digit;
    int top = 0;
    stack[top] = cell;
    digit[top++] = bit;
    while (top > 0) {
      --top;
      const int c = stack[top];
      const Mask b = digit[top];
      if (state.placed[c]) {
        if (state.candidates[c] != b) return false;
        continue;
      }
      if ((state.candidates[c] & b) == 0) return false;
      state.candidates[c] = b;
      state.placed[c] = true;
      for (int i = 0; i < geometry_.peer_count(); ++i) {
        const int p = geometry_.Peers(c)[i];
        Mask& m = state.candidates[p];
        if ((m & b) == 0) continue;
        if (state.placed[p]) return false;
        m = static_cast<Mask>(m & ~b);
        if (m == 0) return false;
        if ((m & (m - 1)) == 0) {
          stack[top] = p;
          digit[top++] = m;
        }
      }
    }
    return true;
  }

  // Places every digit that has one cell left in a unit, until none is left. False on a
  // contradiction (a digit with no cell in a unit).
  bool HiddenSingles(State& state) {
    bool changed = true;
    while (changed) {
      changed = false;
      for (int u = 0; u < 3 * geometry_.grid_side(); ++u) {
        const int* unit = UnitOf(u);
        Mask once = 0, twice = 0;
        for (int i = 0; i < geometry_.grid_side(); ++i) {
          const Mask m = state.candidates[unit[i]];
          twice = static_cast<Mask>(twice | (once & m));
          once = static_cast<Mask>(once | m);
        }
        if (once != geometry_.full_mask()) return false;
        Mask single = static_cast<Mask>(once & ~twice);
        for (int i = 0; i < geometry_.grid_side() && single != 0; ++i) {
          const int c = unit[i];
          const Mask hit = static_cast<Mask>(state.candidates[c] & single);
          if (hit == 0) continue;
          single = static_cast<Mask>(single & ~hit);
          if (state.placed[c]) continue;
          if ((hit & (hit - 1)) != 0 || !Place(state, c, hit)) return false;
          changed = true;
        }
      }
    }
    return true;
  }

  void Search(State& state) {
    if (!HiddenSingles(state)) return;
    int best = -1;
    int best_count = 99;
    for (int c = 0; c < geometry_.cell_count(); ++c) {
      if (state.placed[c]) continue;
      const int count = CountDigits(state.candidates[c]);
      if (count < best_count) {
        best = c;
        best_count = count;
        if (count == 2) break;
      }
    }
    if (best < 0) {
      if (found_++ == 0 && first_solution_ != nullptr) {
        first_solution_->assign(static_cast<size_t>(geometry_.cell_count()), '0');
        for (int c = 0; c < geometry_.cell_count(); ++c) {
          (*first_solution_)[static_cast<size_t>(c)] = kAllDigits[LowestDigit(state.candidates[c])];
        }
      }
      return;
    }
    for (Mask rest = state.candidates[best]; rest != 0 && found_ < limit_ && !budget_.spent();
         rest = static_cast<Mask>(rest & (rest - 1))) {
      if (!budget_.Take()) return;
      State next = state;
      if (Place(next, best, static_cast<Mask>(1u << LowestDigit(rest)))) Search(next);
    }
  }

  const Geometry& geometry_;
  int limit_;
  std::string* first_solution_;
  NodeBudget budget_;
  int found_ = 0;
};

}  // namespace

int CountSolutions(std::string_view puzzle, int limit, std::int64_t node_budget) {
  return CountSolutions(puzzle, limit, nullptr, node_budget);
}

int CountSolutions(std::string_view puzzle, int limit, std::string* first_solution,
                   std::int64_t node_budget) {
  const int grid_size = GridSizeOfLength(puzzle.size());
  if (grid_size == 0 || limit < 1) return 0;
  if (grid_size == 3 && first_solution == nullptr) {
    return CountSolutions9(puzzle, limit, node_budget);
  }
  SolutionCounter counter(Geometry::Of(grid_size), limit, first_solution, node_budget);
  return counter.Count(puzzle);
}

}  // namespace zentha
