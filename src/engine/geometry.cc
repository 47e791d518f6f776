// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry.h"

#include <algorithm>

namespace zentha {

// Each size is built on its first call and lives until the program ends, so a board can keep a
// pointer to it. Any size but 4 gets the 9x9 geometry.
const Geometry& Geometry::Of(int grid_size) {
  if (grid_size == 4) {
    static const Geometry sixteen(4);
    return sixteen;
  }
  static const Geometry nine(3);
  return nine;
}

Geometry::Geometry(int grid_size) {
  grid_size_ = grid_size == 4 ? 4 : 3;
  grid_side_ = grid_size_ * grid_size_;
  cell_count_ = grid_side_ * grid_side_;

  // Blocks row by row, and inside a block its cells row by row.
  block_cells_.resize(static_cast<size_t>(cell_count_));
  int block = -1;
  for (int j = 0; j < grid_size_; ++j) {
    for (int k = 0; k < grid_size_; ++k) {
      ++block;
      int position = -1;
      for (int m = 0; m < grid_size_; ++m) {
        for (int f = 0; f < grid_size_; ++f) {
          ++position;
          // On 9x9, block 4 has j = 1 and k = 1; its position 5 has m = 1 and f = 2, giving row 4,
          // column 5: cell 41.
          block_cells_[block * grid_side_ + position] =
              (j * grid_size_ + m) * grid_side_ + k * grid_size_ + f;
        }
      }
    }
  }

  unit_cells_.resize(static_cast<size_t>(3 * cell_count_));
  for (int u = 0; u < grid_side_; ++u) {
    for (int p = 0; p < grid_side_; ++p) {
      unit_cells_[static_cast<size_t>(u * grid_side_ + p)] = RowCol(u, p);
      unit_cells_[static_cast<size_t>((grid_side_ + u) * grid_side_ + p)] = RowCol(p, u);
      // Reads block_cells_, so that table must be filled first.
      unit_cells_[static_cast<size_t>((2 * grid_side_ + u) * grid_side_ + p)] = BlockCell(u, p);
    }
  }

  units_.assign(static_cast<size_t>(cell_count_) * 3 * grid_side_, 0);
  for (int cell = 0; cell < cell_count_; ++cell) {
    int* units = &units_[static_cast<size_t>(cell) * 3 * grid_side_];
    for (int p = 0; p < grid_side_; ++p) {
      units[p] = BlockCell(Block(cell), p);
      units[grid_side_ + p] = RowCol(Row(cell), p);
      units[2 * grid_side_ + p] = RowCol(p, Column(cell));
    }
  }

  // The block's cells in the same row and column, grid_size_ - 1 of each, are met twice and
  // counted once: 24 - 4 = 20 on 9x9.
  peer_count_ = 3 * (grid_side_ - 1) - 2 * (grid_size_ - 1);
  peers_.assign(static_cast<size_t>(cell_count_) * peer_count_, 0);
  for (int cell = 0; cell < cell_count_; ++cell) {
    int* peers = &peers_[static_cast<size_t>(cell) * peer_count_];
    const int* units = Units(cell);
    int count = 0;
    for (int i = 0; i < 3 * grid_side_; ++i) {
      const int other = units[i];
      // The search covers only the peers written so far, so a cell met again through its row or
      // column keeps its earlier place.
      if (other != cell && std::find(peers, peers + count, other) == peers + count) {
        peers[count++] = other;
      }
    }
  }

  cell_words_ = (cell_count_ + 63) / 64;
  peer_parts_.assign(static_cast<size_t>(cell_count_) * 3 * cell_words_, 0);
  for (int cell = 0; cell < cell_count_; ++cell) {
    std::uint64_t* parts = &peer_parts_[static_cast<size_t>(cell) * 3 * cell_words_];
    const int* peers = Peers(cell);
    for (int i = 0; i < peer_count_; ++i) {
      const int other = peers[i];
      // The block is tested first, so a peer sharing both block and row lands in one set only. For
      // cell 0 on 9x9, cell 1 goes to part 0, cell 3 to part 1 and cell 27 to part 2.
      const int part = Block(other) == Block(cell) ? 0 : Row(other) == Row(cell) ? 1 : 2;
      // The one must be 64 bits wide, as the shift reaches 63.
      parts[part * cell_words_ + other / 64] |= std::uint64_t{1} << (other % 64);
    }
  }

  refs_.resize(static_cast<size_t>(cell_count_));
  for (int cell = 0; cell < cell_count_; ++cell) {
    refs_[cell] =
        std::string(1, static_cast<char>('A' + Row(cell))) + std::to_string(Column(cell) + 1);
  }
}

}  // namespace zentha
