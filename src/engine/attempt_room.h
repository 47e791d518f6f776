// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace zentha {

// Room that placement attempts reuse from call to call, sized for the grid: what an attempt
// changed, to set it back, and the sets of cells the attempts work on (each the geometry's
// cell_words() words).
struct AttemptRoom {
  // One cell's earlier candidates.
  struct Change {
    int cell;
    DigitMask mask;
  };

  void Init(const Geometry& geometry) {
    const auto cell_slots = static_cast<size_t>(geometry.cell_count());
    // Each cell loses at most every digit but one in an attempt.
    changes.assign(cell_slots * static_cast<size_t>(geometry.grid_side()), Change{0, 0});
    change_count = 0;
    open_cells.clear();
    open_cells.reserve(cell_slots);
    agreeing.clear();
    agreeing.reserve(cell_slots);
    outcome.assign(cell_slots, 0);
    watched.assign(cell_slots, 0);
    const int words = geometry.cell_words();
    planes.assign(static_cast<size_t>(geometry.grid_side() * words), 0);
    saved_planes = planes;
    pairs.assign(static_cast<size_t>(words), 0);
  }

  std::vector<Change> changes;
  size_t change_count = 0;
  std::vector<int> open_cells;
  std::vector<int> agreeing;
  std::vector<DigitMask> outcome;  // per cell
  std::vector<char> watched;       // per cell
  // Per digit: the cells of several candidates that hold it; and the copy an attempt is set
  // back to.
  std::vector<std::uint64_t> planes;
  std::vector<std::uint64_t> saved_planes;
  std::vector<std::uint64_t> pairs;  // the cells of exactly two candidates
};

}  // namespace zentha
