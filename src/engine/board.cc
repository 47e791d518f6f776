// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include <algorithm>

namespace zentha {

// Keeps a Sudoku grid as one candidate mask per cell, beside the given characters, the puzzle text
// and the solving record. InitGeometry sizes all of it for a grid, ResetBoard opens every
// candidate again, and SetCellText and SetGivens only note the givens without narrowing any mask.
// IsSolved checks masks against units and givens, and a snapshot pair lets a caller try something
// and go back. Code here that changes masks also notes the units concerned in unit_changes_.
Board::Board(int grid_size) : geometry_(&Geometry::Of(grid_size)) { InitGeometry(grid_size); }

void Board::InitGeometry(int grid_size) {
  geometry_ = &Geometry::Of(grid_size);
  const auto cells = static_cast<size_t>(geometry_->cell_count());
  candidates_.assign(cells, 0);
  givens_.assign(cells, '\0');
  pending_cells_.assign(cells, 0);
  attempt_room_.Init(*geometry_);
  unit_changes_.Init(*geometry_);
  for (std::vector<UnitChanges::Time>& times : found_nothing_at_) {
    // One time for each row, column and block: 27 on 9x9, 48 on 16x16.
    times.assign(static_cast<size_t>(3 * geometry_->grid_side()), 0);
  }
  record_.UseGeometry(*geometry_);
}

void Board::ResetBoard() {
  const DigitMask all = geometry_->full_mask();
  std::fill(candidates_.begin(), candidates_.end(), all);
  std::fill(givens_.begin(), givens_.end(), '\0');
  unit_changes_.NoteAll();
  record_.Reset();
  puzzle_string_.assign(static_cast<size_t>(cell_count()), '0');
}

// A cell outside the grid is ignored. Only a single character becomes a given: "5" sets it, while
// "57" clears it and still puts "5" in the puzzle string. Empty text clears the given and leaves
// the puzzle string as it was.
void Board::SetCellText(int cell, std::string_view text) {
  if (cell < 0 || cell >= cell_count()) return;
  givens_[static_cast<size_t>(cell)] = text.size() == 1 ? text.front() : '\0';
  if (!text.empty()) puzzle_string_[static_cast<size_t>(cell)] = text.front();
}

// Characters past the last cell are ignored. A "0", or a puzzle that is too short, leaves the
// earlier givens of those cells in place, so a new puzzle needs ResetBoard first.
void Board::SetGivens(std::string_view puzzle) {
  const size_t count = std::min(puzzle.size(), static_cast<size_t>(cell_count()));
  for (size_t i = 0; i < count; ++i) {
    if (puzzle[i] == '0') continue;
    givens_[i] = puzzle[i];
    puzzle_string_[i] = puzzle[i];
  }
}

// Bit d stands for kAllDigits[d], lowest first: mask 5 (binary 101) gives the characters at 0 and
// 2. An empty mask gives an empty string.
std::string Board::MaskString(DigitMask mask) const {
  std::string text;
  for (int d = 0; mask != 0; ++d, mask >>= 1) {
    if (mask & 1u) text.push_back(kAllDigits[d]);
  }
  return text;
}

bool Board::IsSolved() const {
  const int side = grid_side();
  const DigitMask all = geometry_->full_mask();
  for (int cell = 0; cell < cell_count(); ++cell) {
    if (CountDigits(candidates_[cell]) != 1) return false;
  }
  // With every cell holding one digit, a unit whose cells together hold all digits holds
  // each digit exactly once.
  for (int u = 0; u < side; ++u) {
    DigitMask row = 0, column = 0, block = 0;
    for (int p = 0; p < side; ++p) {
      row |= candidates_[geometry_->RowCol(u, p)];
      column |= candidates_[geometry_->RowCol(p, u)];
      block |= candidates_[geometry_->BlockCell(u, p)];
    }
    // Two equal digits in a 9x9 row leave at most 8 bits set in its union, so the row differs from
    // the full mask.
    if (row != all || column != all || block != all) return false;
  }
  // Givens that clash can leave a valid grid that gave up one of them for another digit: that
  // grid solves a different puzzle.
  for (int cell = 0; cell < cell_count(); ++cell) {
    const char given = givens_[static_cast<size_t>(cell)];
    if (given == '\0') continue;
    const int digit = geometry_->DigitIndex(given);
    // A given that is no digit of this grid has a negative index and sets no condition.
    if (digit >= 0 && candidates_[cell] != DigitBit(digit)) return false;
  }
  return true;
}

// Of the steps only their number is kept, so a snapshot can go back only by cutting off steps
// added since. The givens and the puzzle string are not saved.
void Board::SaveSnapshot(Snapshot& snapshot) const {
  snapshot.candidates = candidates_;
  snapshot.step_count = record_.steps().size();
  snapshot.difficulty_score = record_.difficulty_score();
  snapshot.cells_to_go = record_.cells_to_go();
  snapshot.solution_count = record_.solution_count();
}

void Board::RestoreSnapshot(const Snapshot& snapshot) {
  // Only the units whose cells differ from the snapshot change.
  UnitChanges::UnitSet changed = 0;
  for (int cell = 0; cell < cell_count(); ++cell) {
    if (candidates_[cell] != snapshot.candidates[cell]) changed |= unit_changes_.UnitsOf(cell);
  }
  // Copied after the comparison above, which needs the masks as they were before the restore.
  candidates_ = snapshot.candidates;
  unit_changes_.NoteUnits(changed);
  record_.TruncateSteps(snapshot.step_count);
  record_.set_difficulty_score(snapshot.difficulty_score);
  record_.RestoreCounts(snapshot.cells_to_go, snapshot.solution_count);
}

}  // namespace zentha
