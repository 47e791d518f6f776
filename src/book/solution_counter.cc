// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/solution_counter.h"

#include <array>
#include <cstdint>

#include "book/solution_counter_9.h"
#include "engine/geometry.h"

namespace zentha {
namespace {

using Mask = std::uint16_t;

int Bits(Mask m) {
  // Counted in the register: faster here than a library call on machines without popcount.
  unsigned v = m;
  v = v - ((v >> 1) & 0x5555u);
  v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
  v = (v + (v >> 4)) & 0x0F0Fu;
  return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

int LowBit(Mask m) { return __builtin_ctz(m); }

// The fixed shape of a grid: its units and every cell's peers.
struct Shape {
  int side = 0;
  int cells = 0;
  Mask full = 0;
  std::array<std::array<int, 16>, 48> units{};   // rows, columns, blocks
  std::array<std::array<int, 39>, 256> peers{};  // 3 x (side - 1) - 2 x (block side - 1)
  int peer_count = 0;

  explicit Shape(int a) : side(a * a), cells(a * a * a * a) {
    full = static_cast<Mask>((1u << side) - 1);
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j) {
        units[i][j] = i * side + j;
        units[side + i][j] = j * side + i;
        units[2 * side + i][j] = (a * (i / a) + j / a) * side + a * (i % a) + j % a;
      }
    }
    peer_count = 3 * (side - 1) - 2 * (a - 1);
    for (int c = 0; c < cells; ++c) {
      int n = 0;
      const int r = c / side, col = c % side, b = a * (r / a) + col / a;
      for (int p = 0; p < cells; ++p) {
        const int pr = p / side, pc = p % side, pb = a * (pr / a) + pc / a;
        if (p != c && (pr == r || pc == col || pb == b)) peers[c][n++] = p;
      }
    }
  }
};

// Candidates of every cell; a cell is decided when it is in `placed`.
struct State {
  std::array<Mask, 256> candidates;
  std::array<bool, 256> placed;
};

// Exact search: naked and hidden singles are drawn to the end before every branch, and the
// branch is on the undecided cell with the fewest candidates.
class SolutionCounter {
 public:
  SolutionCounter(const Shape& shape, int limit, std::string* first_solution)
      : shape_(shape), limit_(limit), first_solution_(first_solution) {}

  int Count(std::string_view puzzle) {
    State state;
    state.candidates.fill(shape_.full);
    state.placed.fill(false);
    for (int c = 0; c < shape_.cells; ++c) {
      const int d = DigitIndexOf(puzzle[static_cast<size_t>(c)], shape_.side);
      if (d < 0) continue;
      const Mask bit = static_cast<Mask>(1u << d);
      if ((state.candidates[c] & bit) == 0 || !Place(state, c, bit)) return 0;
    }
    Search(state);
    return found_;
  }

 private:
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
      for (int i = 0; i < shape_.peer_count; ++i) {
        const int p = shape_.peers[c][i];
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
      for (int u = 0; u < 3 * shape_.side; ++u) {
        Mask once = 0, twice = 0;
        for (int i = 0; i < shape_.side; ++i) {
          const Mask m = state.candidates[shape_.units[u][i]];
          twice = static_cast<Mask>(twice | (once & m));
          once = static_cast<Mask>(once | m);
        }
        if (once != shape_.full) return false;
        Mask single = static_cast<Mask>(once & ~twice);
        for (int i = 0; i < shape_.side && single != 0; ++i) {
          const int c = shape_.units[u][i];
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
    for (int c = 0; c < shape_.cells; ++c) {
      if (state.placed[c]) continue;
      const int count = Bits(state.candidates[c]);
      if (count < best_count) {
        best = c;
        best_count = count;
        if (count == 2) break;
      }
    }
    if (best < 0) {
      if (found_++ == 0 && first_solution_ != nullptr) {
        first_solution_->assign(static_cast<size_t>(shape_.cells), '0');
        for (int c = 0; c < shape_.cells; ++c) {
          (*first_solution_)[static_cast<size_t>(c)] = kAllDigits[LowBit(state.candidates[c])];
        }
      }
      return;
    }
    for (Mask rest = state.candidates[best]; rest != 0 && found_ < limit_;
         rest = static_cast<Mask>(rest & (rest - 1))) {
      State next = state;
      if (Place(next, best, static_cast<Mask>(1u << LowBit(rest)))) Search(next);
    }
  }

  const Shape& shape_;
  int limit_;
  std::string* first_solution_;
  int found_ = 0;
};

const Shape& ShapeOf(int grid_size) {
  static const Shape shape9(3);
  static const Shape shape16(4);
  return grid_size == 4 ? shape16 : shape9;
}

}  // namespace

int CountSolutions(std::string_view puzzle, int limit) {
  return CountSolutions(puzzle, limit, nullptr);
}

int CountSolutions(std::string_view puzzle, int limit, std::string* first_solution) {
  const int grid_size = GridSizeOfLength(puzzle.size());
  if (grid_size == 0 || limit < 1) return 0;
  if (grid_size == 3 && first_solution == nullptr) return CountSolutions9(puzzle, limit);
  SolutionCounter counter(ShapeOf(grid_size), limit, first_solution);
  return counter.Count(puzzle);
}

}  // namespace zentha
