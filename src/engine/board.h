// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/method_table.h"
#include "engine/solve_step.h"
#include "engine/unit_changes.h"

namespace zentha {

// The solver's memory of one puzzle: geometry, candidates, givens, and everything a solve
// leaves (its steps, the score, the method trace and the counters). Several boards may exist
// at once; each is used from one thread.
class Board {
 public:
  explicit Board(int grid_size = 3);

  // Rebuilds the geometry for a block side of 3 or 4 (0 is read as 3). Candidates and givens
  // are emptied; the solve results keep their values until the next ResetBoard.
  void InitGeometry(int grid_size);
  // Starts a new puzzle: all digits possible everywhere, no givens, empty results.
  void ResetBoard();
  // Records the given of a cell; only a text of one character counts as a given.
  void SetCellText(int cell, std::string_view text);
  // Records the givens of a puzzle string: every character but "0" is a cell's text, the
  // first character cell 1's.
  void SetGivens(std::string_view puzzle);
  // Starts a new puzzle (ResetBoard) with the givens of a puzzle string.
  void LoadPuzzle(std::string_view puzzle) {
    ResetBoard();
    SetGivens(puzzle);
  }
  const std::string& GetPuzzleString() const { return puzzle_string_; }
  const std::string& CellText(int cell) const { return cell_text_[cell]; }

  const Geometry& geometry() const { return geometry_; }
  int grid_side() const { return geometry_.grid_side(); }
  int cell_count() const { return geometry_.cell_count(); }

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

  // What a solve leaves behind. The procedure's text is written from the recorded steps when
  // it is first read.
  const std::string& solve_log() const;
  std::span<const SolveStep> steps() const { return steps_; }
  // The sentence of one recorded step, as the procedure words it.
  std::string StepSentence(const SolveStep& step) const;
  int difficulty_score() const { return difficulty_score_; }
  const std::string& method_trace() const { return method_trace_; }
  int cells_to_go() const { return cells_to_go_; }
  int solution_count() const { return solution_count_; }

  // When off, no steps are kept and no procedure can be written (the score, trace and
  // counters are kept as usual). The level rating solves many copies and reads only the
  // score and the trace.
  void set_record_steps(bool on) { record_steps_ = on; }
  bool record_steps() const { return record_steps_; }

  // ---- Used by the driver and the solving methods ----

  int current_method() const { return current_method_; }
  void set_current_method(int method) { current_method_ = method; }

  // What last marked the method trace: a method's change to a cell, or a placement.
  enum class TraceMark : std::uint8_t { kNone, kChange, kPlacement };
  TraceMark last_trace_mark() const { return last_mark_; }

  // A solving method's change to a cell's candidates: the trace gets the method's symbol
  // unless its last mark was this method's change.
  void Narrow(int cell, DigitMask mask) {
    set_mask(cell, mask);
    if (last_mark_ != TraceMark::kChange || last_mark_method_ != current_method_) {
      last_mark_ = TraceMark::kChange;
      last_mark_method_ = current_method_;
      AppendMethodTrace(current_method_);
    }
  }

  // Places the single candidate of a cell, strikes it from the cell's block, row and column,
  // and places every cell that this leaves with one digit.
  void PlaceValue(int cell);
  // One cell's earlier candidates, for setting an attempt back.
  struct Change {
    int cell;
    DigitMask mask;
  };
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
  std::span<const Change> attempt_changes() const {
    return {attempt_changes_.data(), attempt_change_count_};
  }
  // Room that placement attempts reuse from call to call, sized for the grid. Sets of cells
  // are the geometry's cell_words() words.
  struct AttemptRoom {
    std::vector<int> open_cells;
    std::vector<int> agreeing;
    std::vector<DigitMask> outcome;  // per cell
    std::vector<char> watched;       // per cell
    // Per digit: the cells of several candidates that hold it; and the copy an attempt is
    // set back to.
    std::vector<std::uint64_t> planes;
    std::vector<std::uint64_t> saved_planes;
    std::vector<std::uint64_t> pairs;  // the cells of exactly two candidates
  };
  AttemptRoom& attempt_room() { return attempt_room_; }
  const AttemptRoom& attempt_room() const { return attempt_room_; }
  // Sets back what the last attempt changed.
  void UndoAttempt() {
    while (attempt_change_count_ > 0) {
      const Change& change = attempt_changes_[--attempt_change_count_];
      candidates_[change.cell] = change.mask;
    }
    attempt_room_.planes = attempt_room_.saved_planes;
  }

  // Adds a step's points and counts and, when steps are recorded, keeps it with what the
  // procedure needs to word it later: the method at work, the cell's candidates, the counts
  // and the status grid when a new method begins.
  void LogStep(SolveStep step) {
    CountStep(step.kind);
    if (record_steps_) RecordStep(step);
    last_logged_method_ = current_method_;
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

  // Driver state of one solve.
  void StartSolve();
  void set_last_logged_method(int method) { last_logged_method_ = method; }
  int last_logged_method() const { return last_logged_method_; }
  void set_guessing_used(bool used) { guessing_used_ = used; }
  bool guessing_used() const { return guessing_used_; }
  // Drops the steps recorded after the first count.
  void TruncateSteps(size_t count);
  void set_difficulty_score(int score) { difficulty_score_ = score; }
  // What a placement under the given method leaves in the trace and the procedure state,
  // without placing: the trace gets the method's symbol unless its last mark was a
  // placement's.
  void MarkPlacement(int method) {
    NotePlacementInTrace(method);
    last_logged_method_ = method;
  }

 private:
  // The points, cells to go and solution count of a step.
  void CountStep(StepKind kind) {
    difficulty_score_ += kStepPointTable[static_cast<size_t>(kind)];
    if (kind == StepKind::kPlaced) {
      --cells_to_go_;
    } else if (kStepDoublesSolutions[static_cast<size_t>(kind)]) {
      solution_count_ = solution_count_ > INT_MAX / 2 ? INT_MAX : solution_count_ * 2;
    }
  }
  void RecordStep(SolveStep step);
  // Appends the method's symbol to the trace unless the trace ends with it; guessing and
  // no method append nothing.
  void AppendMethodTrace(int method);
  void NotePlacementInTrace(int method) {
    if (last_mark_ != TraceMark::kPlacement) {
      last_mark_ = TraceMark::kPlacement;
      AppendMethodTrace(method);
    }
  }
  // Appends the text of the steps not yet written to the procedure.
  void WriteSteps() const;
  void WriteStep(const SolveStep& step, std::string& out) const;
  void WriteSentence(const SolveStep& step, std::string& out) const;
  // The candidates of cell 1 on, as a step's status grid holds them.
  const DigitMask* StatusGrid(const SolveStep& step) const;
  void AppendStatusGrid(const DigitMask* candidates, std::string& out) const;

  Geometry geometry_;
  std::vector<DigitMask> candidates_;  // indexed 1..cell_count
  std::vector<std::string> cell_text_;
  // Room for the cells left with one digit, waiting to be placed: each cell at most once.
  std::vector<int> pending_cells_;
  // Room for an attempt's changes: each cell loses at most every digit but one.
  std::vector<Change> attempt_changes_;
  size_t attempt_change_count_ = 0;
  AttemptRoom attempt_room_;
  UnitChanges unit_changes_;
  std::array<std::vector<UnitChanges::Time>, kMethodCount + 1> found_nothing_at_;
  std::string puzzle_string_;

  std::vector<SolveStep> steps_;
  // The status grids the steps write, one after the other, each cell_count() masks.
  std::vector<DigitMask> status_grids_;
  // The procedure as written so far, and of how many steps.
  mutable std::string solve_log_;
  mutable size_t written_steps_ = 0;
  // The column numbers and rule that head a status grid, for the grid side and width they
  // were made for.
  mutable std::string status_header_;
  mutable int status_header_side_ = 0;
  mutable int status_header_width_ = 0;
  int difficulty_score_ = 0;
  std::string method_trace_;
  int cells_to_go_ = 0;
  int solution_count_ = 1;
  int current_method_ = kMethodNone;
  int last_logged_method_ = kMethodNone;
  TraceMark last_mark_ = TraceMark::kNone;
  int last_mark_method_ = kMethodNone;
  bool guessing_used_ = false;

  bool record_steps_ = true;
};

}  // namespace zentha
