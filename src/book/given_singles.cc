// SPDX-License-Identifier: GPL-3.0-or-later
// The givens and the single digits they leave, on bit boards: one set of cells per digit, the
// cells that still allow it. A cell is decided when one digit's set alone holds it; each round
// takes every newly decided cell out of its digit's set for all its peers at once.
#include "book/given_singles.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace zentha {
namespace {

// Cell c (0-based) is bit c % 64 of word c / 64: room for 256 cells.
using Cells = std::array<std::uint64_t, 4>;

struct Shape {
  int side = 0;
  int cells = 0;
  size_t words = 0;
  Cells all{};
  std::vector<Cells> peers;  // per cell, without the cell itself

  explicit Shape(int grid_size) : side(grid_size * grid_size), cells(side * side) {
    words = (static_cast<size_t>(cells) + 63) / 64;
    const Geometry& geometry = Geometry::Of(grid_size);
    peers.assign(static_cast<size_t>(cells), Cells{});
    for (int c = 0; c < cells; ++c) {
      all[static_cast<size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
      const std::uint64_t* parts = geometry.PeerParts(c);
      for (size_t w = 0; w < words; ++w) {
        peers[static_cast<size_t>(c)][w] = parts[w] | parts[words + w] | parts[2 * words + w];
      }
    }
  }
};

const Shape& ShapeOf(int grid_size) {
  static const Shape shape9(3);
  static const Shape shape16(4);
  return grid_size == 4 ? shape16 : shape9;
}

// The work of PlaceGivenSingles for a grid of kSide digits, on sets of as many words as its
// cells take.
template <int kSide, size_t kWords>
GivenSingles PlaceOnWords(const Shape& shape, std::string_view puzzle) {
  // A given allows only its digit; an empty cell every digit.
  std::array<Cells, 16> allows{};
  Cells given{};
  for (int c = 0; c < shape.cells; ++c) {
    const int d = DigitIndexOf(puzzle[static_cast<size_t>(c)], kSide);
    if (d < 0) continue;
    allows[d][static_cast<size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
    given[static_cast<size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
  }
  for (int d = 0; d < kSide; ++d) {
    for (size_t w = 0; w < kWords; ++w) allows[d][w] |= shape.all[w] & ~given[w];
  }

  Cells done{};
  for (;;) {
    // The cells that one digit alone allows, and those no digit allows.
    Cells once{}, more{};
    for (int d = 0; d < kSide; ++d) {
      for (size_t w = 0; w < kWords; ++w) {
        more[w] |= once[w] & allows[d][w];
        once[w] |= allows[d][w];
      }
    }
    bool any_new = false;
    bool all_done = true;
    Cells fresh{};
    for (size_t w = 0; w < kWords; ++w) {
      if ((once[w] & shape.all[w]) != shape.all[w]) return GivenSingles::kContradiction;
      fresh[w] = once[w] & ~more[w] & ~done[w];
      any_new = any_new || fresh[w] != 0;
      done[w] |= fresh[w];
      all_done = all_done && done[w] == shape.all[w];
    }
    if (!any_new) return all_done ? GivenSingles::kSolved : GivenSingles::kOpen;
    // Each newly decided cell leaves its peers without its digit.
    for (int d = 0; d < kSide; ++d) {
      Cells& cells = allows[d];
      for (size_t w = 0; w < kWords; ++w) {
        for (std::uint64_t hits = fresh[w] & cells[w]; hits != 0; hits &= hits - 1) {
          const Cells& peers = shape.peers[w * 64 + static_cast<size_t>(__builtin_ctzll(hits))];
          for (size_t v = 0; v < kWords; ++v) cells[v] &= ~peers[v];
        }
      }
    }
  }
}

}  // namespace

GivenSingles PlaceGivenSingles(std::string_view puzzle) {
  const int grid_size = GridSizeOfLength(puzzle.size());
  if (grid_size == 0) return GivenSingles::kContradiction;
  const Shape& shape = ShapeOf(grid_size);
  return grid_size == 3 ? PlaceOnWords<9, 2>(shape, puzzle) : PlaceOnWords<16, 4>(shape, puzzle);
}

}  // namespace zentha
