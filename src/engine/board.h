// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/attempt_room.h"
#include "engine/geometry.h"
#include "engine/method_table.h"
#include "engine/solve_record.h"
#include "engine/solve_step.h"
#include "engine/unit_changes.h"

namespace zentha {

// The solver's memory of one puzzle: its candidates and givens, when each unit last changed,
// and what the solve leaves (its record). Several boards may exist at once; each is used
// from one thread.
class Board {
 public:
  explicit Board(int grid_size = 3);

  // Takes the geometry for a block side of 3 or 4 (0 is read as 3). Candidates and givens
  // are emptied; the record keeps its values until the next ResetBoard.
  void InitGeometry(int grid_size);
  // Starts a new puzzle: all digits possible everywhere, no givens, an empty record.
  void ResetBoard();
  // Records the given of a cell; only a text of one character counts as a given, and any
  // text's first character stands in the puzzle string.
  void SetCellText(int cell, std::string_view text);
  // Records the givens of a puzzle string: every character but "0" is a cell's text, the
  // first character cell 0's.
  void SetGivens(std::string_view puzzle);
  // Starts a new puzzle (ResetBoard) with the givens of a puzzle string.
  void LoadPuzzle(std::string_view puzzle) {
    ResetBoard();
    SetGivens(puzzle);
  }
  const std::string& GetPuzzleString() const { return puzzle_string_; }
  // The given of a cell, or '\0' when it has none.
  char Given(int cell) const { return givens_[static_cast<size_t>(cell)]; }

  const Geometry& geometry() const { return *geometry_; }
  int grid_side() const { return geometry_->grid_side(); }
  int cell_count() const { return geometry_->cell_count(); }

  // Candidates of a cell.
  DigitMask mask(int cell) const { return candidates_[cell]; }
  void set_mask(int cell, DigitMask mask) {
    candidates_[cell] = mask;
    unit_changes_.NoteCell(cell);
  }
  int CandidateCount(int cell) const { return CountDigits(candidates_[cell]); }
  std::string CandidateString(int cell) const { return MaskString(candidates_[cell]); }
  std::string MaskString(DigitMask mask) const;
  const std::vector<DigitMask>& candidates() const { return candidates_; }
  void set_candidates(const std::vector<DigitMask>& candidates) {
    candidates_ = candidates;
    unit_changes_.NoteAll();
  }

  // What the last solve left: steps, score, trace, counts and the procedure.
  const SolveRecord& record() const { return record_; }
  SolveRecord& record() { return record_; }

  // ---- Used by the driver and the solving methods ----

  void set_current_method(int method) { current_method_ = method; }

  // A solving method's change to a cell's candidates, which marks the method in the trace.
  void Narrow(int cell, DigitMask mask) {
    set_mask(cell, mask);
    record_.MarkChange(current_method_);
  }

  // Places the single candidate of a cell, strikes it from the cell's block, row and column,
  // and places every cell that this leaves with one digit.
  void PlaceValue(int cell);
  // What a placement under the given method leaves in the trace and the procedure's state,
  // without placing.
  void MarkPlacement(int method) {
    record_.MarkPlacement(method);
    record_.set_last_logged_method(method);
  }

  // Places the recorded givens in cell order as PlaceGivens does with PlaceValue, the same
  // placements and strikes in the same order, counted and marked in the trace alike, but
  // keeps no steps: for a record that keeps none. Stops once enough_givens givens have been
  // placed at their turn (a given whose cell a strike decided first is placed as that cell);
  // returns how many were.
  int PlaceGivensQuietly(int enough_givens = INT_MAX);

  // Sets a cell to one digit and makes the same placements and strikes as PlaceValue, placing
  // the cells it leaves with one digit in the same order, with no steps, no trace marks and
  // no counts, recording every cell it changes (first the cell itself): for attempts that are
  // always set back. Needs the attempt room's planes and their saved copy to match the
  // candidates.
  // on_decided(cell) is called for every cell the attempt leaves with one digit, after the
  // strikes of the placement that decided it; when it returns true the attempt stops there.
  // Defined where attempts are made.
  // kWords is the geometry's cell_words().
  template <int kWords, typename OnDecided>
  void AttemptValue(int cell, DigitMask value, OnDecided on_decided);
  // What the last attempt changed, each cell with the candidates it had before.
  std::span<const AttemptRoom::Change> attempt_changes() const {
    return {attempt_room_.changes.data(), attempt_room_.change_count};
  }
  AttemptRoom& attempt_room() { return attempt_room_; }
  const AttemptRoom& attempt_room() const { return attempt_room_; }
  // Sets back what the last attempt changed.
  void UndoAttempt() {
    while (attempt_room_.change_count > 0) {
      const AttemptRoom::Change& change = attempt_room_.changes[--attempt_room_.change_count];
      candidates_[change.cell] = change.mask;
    }
    std::copy(attempt_room_.saved_planes.begin(), attempt_room_.saved_planes.end(),
              attempt_room_.planes.begin());
  }

  // Counts a step in the record and, when the record keeps steps, keeps it with the method
  // at work and the candidates the procedure words it with.
  void LogStep(const SolveStep& step) {
    record_.Count(step.kind);
    if (record_.record_steps()) {
      record_.Keep(step, current_method_, candidates_,
                   step.kind == StepKind::kSummary && IsSolved());
    }
    record_.set_last_logged_method(current_method_);
  }

  // When each block, row and column last changed, and when each method (by its number) last
  // looked at each of its places and found nothing: 0 when it has not, or found something.
  // Places are numbered as UnitChanges numbers units.
  const UnitChanges& unit_changes() const { return unit_changes_; }
  std::vector<UnitChanges::Time>& found_nothing_at(int method) {
    return found_nothing_at_[static_cast<size_t>(method)];
  }

  // Every cell decided, every row, column and block holding each digit once, and every given
  // (a cell text that is one digit) still in its cell.
  bool IsSolved() const;

  // The state that guessing sets back.
  struct Snapshot {
    std::vector<DigitMask> candidates;
    size_t step_count = 0;
    int difficulty_score = 0;
    int cells_to_go = 0;
    int solution_count = 1;
  };
  // Saves candidates, steps, score, cells to go and solution count; not the trace.
  void SaveSnapshot(Snapshot& snapshot) const;
  void RestoreSnapshot(const Snapshot& snapshot);

 private:
  template <int kWords>
  int PlaceGivensOnPlanes(int enough_givens);

  const Geometry* geometry_;
  std::vector<DigitMask> candidates_;  // per cell
  std::vector<char> givens_;  // per cell, '\0' for none
  std::string puzzle_string_;
  // Room for the cells left with one digit, waiting to be placed: each cell at most once.
  std::vector<int> pending_cells_;
  UnitChanges unit_changes_;
  std::array<std::vector<UnitChanges::Time>, kMethodNumberLimit> found_nothing_at_;  // by method number
  int current_method_ = kMethodNone;
  SolveRecord record_;
  AttemptRoom attempt_room_;
};

}  // namespace zentha
