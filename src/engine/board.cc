// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include <algorithm>

namespace zentha {

Board::Board(int grid_size) : geometry_(grid_size) { InitGeometry(grid_size); }

void Board::InitGeometry(int grid_size) {
  geometry_ = Geometry(grid_size);
  const size_t slots = static_cast<size_t>(geometry_.cell_count()) + 1;
  candidates_.assign(slots, 0);
  cell_text_.assign(slots, std::string());
  pending_cells_.assign(slots, 0);
  attempt_changes_.assign(slots * static_cast<size_t>(geometry_.grid_side()), Change{0, 0});
  attempt_change_count_ = 0;
  attempt_room_.open_cells.clear();
  attempt_room_.open_cells.reserve(slots);
  attempt_room_.agreeing.clear();
  attempt_room_.agreeing.reserve(slots);
  attempt_room_.outcome.assign(slots, 0);
  attempt_room_.watched.assign(slots, 0);
  const int words = geometry_.cell_words();
  attempt_room_.planes.assign(static_cast<size_t>(geometry_.grid_side() * words), 0);
  attempt_room_.saved_planes = attempt_room_.planes;
  attempt_room_.pairs.assign(static_cast<size_t>(words), 0);
  unit_changes_.Init(geometry_);
  for (std::vector<UnitChanges::Time>& times : found_nothing_at_) {
    times.assign(static_cast<size_t>(3 * geometry_.grid_side()), 0);
  }
}

void Board::ResetBoard() {
  const DigitMask all = geometry_.full_mask();
  for (int cell = 1; cell <= cell_count(); ++cell) {
    cell_text_[cell].clear();
    candidates_[cell] = all;
  }
  unit_changes_.NoteAll();
  method_trace_.clear();
  last_mark_ = TraceMark::kNone;
  last_mark_method_ = kMethodNone;
  steps_.clear();
  status_grids_.clear();
  solve_log_.clear();
  written_steps_ = 0;
  difficulty_score_ = 0;
  cells_to_go_ = cell_count();
  puzzle_string_.assign(static_cast<size_t>(cell_count()), '0');
}

void Board::SetCellText(int cell, std::string_view text) {
  if (cell < 1 || cell > cell_count()) return;
  cell_text_[cell] = std::string(text);
  if (!text.empty() && static_cast<size_t>(cell) <= puzzle_string_.size()) {
    puzzle_string_[static_cast<size_t>(cell) - 1] = text.front();
  }
}

void Board::SetGivens(std::string_view puzzle) {
  const size_t count = std::min(puzzle.size(), static_cast<size_t>(cell_count()));
  for (size_t i = 0; i < count; ++i) {
    if (puzzle[i] != '0') SetCellText(static_cast<int>(i) + 1, puzzle.substr(i, 1));
  }
}

std::string Board::MaskString(DigitMask mask) const {
  std::string text;
  for (int d = 0; mask != 0; ++d, mask >>= 1) {
    if (mask & 1u) text.push_back(kAllDigits[d]);
  }
  return text;
}

void Board::AppendMethodTrace(int method) {
  if (method < 1 || method > kMethodCount) return;
  const char symbol = MethodNumbered(method).trace_symbol;
  if (method_trace_.empty() || method_trace_.back() != symbol) method_trace_.push_back(symbol);
}

bool Board::IsSolved() const {
  const int side = grid_side();
  const DigitMask all = geometry_.full_mask();
  for (int cell = 1; cell <= cell_count(); ++cell) {
    if (CountDigits(candidates_[cell]) != 1) return false;
  }
  // With every cell holding one digit, a unit whose cells together hold all digits holds
  // each digit exactly once.
  for (int u = 0; u < side; ++u) {
    DigitMask row = 0, column = 0, block = 0;
    for (int p = 0; p < side; ++p) {
      row |= candidates_[geometry_.RowCol(u, p)];
      column |= candidates_[geometry_.RowCol(p, u)];
      block |= candidates_[geometry_.BlockCell(u, p)];
    }
    if (row != all || column != all || block != all) return false;
  }
  // Givens that clash can leave a valid grid that gave up one of them for another digit: that
  // grid solves a different puzzle.
  for (int cell = 1; cell <= cell_count(); ++cell) {
    const std::string& text = cell_text_[cell];
    if (text.size() != 1) continue;
    const int digit = geometry_.DigitIndex(text.front());
    if (digit >= 0 && candidates_[cell] != DigitBit(digit)) return false;
  }
  return true;
}

void Board::SaveSnapshot(Snapshot& snapshot) const {
  snapshot.candidates = candidates_;
  snapshot.step_count = steps_.size();
  snapshot.difficulty_score = difficulty_score_;
  snapshot.cells_to_go = cells_to_go_;
  snapshot.solution_count = solution_count_;
}

void Board::RestoreSnapshot(const Snapshot& snapshot) {
  // Only the units whose cells differ from the snapshot change.
  UnitChanges::UnitSet changed = 0;
  for (int cell = 1; cell <= cell_count(); ++cell) {
    if (candidates_[cell] != snapshot.candidates[cell]) changed |= unit_changes_.UnitsOf(cell);
  }
  candidates_ = snapshot.candidates;
  unit_changes_.NoteUnits(changed);
  TruncateSteps(snapshot.step_count);
  difficulty_score_ = snapshot.difficulty_score;
  cells_to_go_ = snapshot.cells_to_go;
  solution_count_ = snapshot.solution_count;
}

void Board::StartSolve() {
  guessing_used_ = false;
  solution_count_ = 1;
}

}  // namespace zentha
