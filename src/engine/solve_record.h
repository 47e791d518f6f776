// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/method_table.h"
#include "engine/solve_step.h"

namespace zentha {

struct Wording;

// What a solve leaves behind: its steps, the difficulty score, the method trace and the
// counts. The procedure's text is written from the recorded steps when it is first read.
class SolveRecord {
 public:
  // The grid the steps are worded for; it outlives the record.
  void UseGeometry(const Geometry& geometry) { geometry_ = &geometry; }
  // An empty record for a new puzzle, every cell still to go.
  void Reset();
  // A new solve of the same puzzle: no guess made yet, one solution.
  void StartSolve() {
    guessing_used_ = false;
    solution_count_ = 1;
  }

  const std::string& solve_log() const;
  // Appends the procedure in English, as solve_log() holds it, with every line end written
  // as new_line instead of CR LF. With "\\r\\n" it is the content of a JSON string: no
  // other character of the procedure needs an escape (digits, letters, blanks and ASCII
  // punctuation other than the quote and the backslash).
  void AppendProcedure(std::string& out, std::string_view new_line) const;
  std::span<const SolveStep> steps() const { return steps_; }
  // The procedure in another language's words (the same steps and status grids).
  std::string Procedure(const Wording& wording) const;
  // The sentence of one recorded step, as the procedure words it: in English, or in a
  // language's words.
  std::string StepSentence(const SolveStep& step) const;
  std::string StepSentence(const SolveStep& step, const Wording& wording) const;
  // The candidates of every cell that a step's status grid shows (the board as the previous
  // method left it, or at the close); empty for a step without one.
  std::span<const DigitMask> status_grid(const SolveStep& step) const {
    if (step.grid < 0) return {};
    return {StatusGrid(step), static_cast<size_t>(geometry_->cell_count())};
  }
  // The grid the steps are worded for.
  const Geometry& geometry() const { return *geometry_; }
  int difficulty_score() const { return difficulty_score_; }
  const std::string& method_trace() const { return method_trace_; }
  int cells_to_go() const { return cells_to_go_; }
  int solution_count() const { return solution_count_; }

  // When off, no steps are kept and no procedure can be written (the score, trace and
  // counters are kept as usual). The level rating solves many copies and reads only the
  // score and the trace.
  void set_record_steps(bool on) { record_steps_ = on; }
  bool record_steps() const { return record_steps_; }

  // ---- Kept by the board while it solves ----

  // Adds a step's points and counts.
  void Count(StepKind kind) {
    difficulty_score_ += kStepPointTable[static_cast<size_t>(kind)];
    if (kind == StepKind::kPlaced) {
      --cells_to_go_;
    } else if (kStepDoublesSolutions[static_cast<size_t>(kind)]) {
      solution_count_ = solution_count_ > INT_MAX / 2 ? INT_MAX : solution_count_ * 2;
    }
  }
  // Keeps a counted step with what the procedure needs to word it later: the method at work,
  // the main cell's candidates, the counts, and the status grid when a new method begins.
  // candidates are the board's, one per cell; solved tells a summary whether the grid is
  // solved.
  void Keep(SolveStep step, int method, const std::vector<DigitMask>& candidates, bool solved);

  void set_last_logged_method(int method) { last_logged_method_ = method; }
  int last_logged_method() const { return last_logged_method_; }
  void set_guessing_used(bool used) { guessing_used_ = used; }
  void set_difficulty_score(int score) { difficulty_score_ = score; }
  // Drops the steps recorded after the first count.
  void TruncateSteps(size_t count);
  // Sets the counts back to what a snapshot saved.
  void RestoreCounts(int cells_to_go, int solution_count) {
    cells_to_go_ = cells_to_go;
    solution_count_ = solution_count;
  }

  // What last marked the method trace: a method's change to a cell, or a placement.
  enum class TraceMark : std::uint8_t { kNone, kChange, kPlacement };
  TraceMark last_trace_mark() const { return last_mark_; }
  // A method's change to a cell: the trace gets the method's symbol unless its last mark was
  // this method's change.
  void MarkChange(int method) {
    if (last_mark_ != TraceMark::kChange || last_mark_method_ != method) {
      last_mark_ = TraceMark::kChange;
      last_mark_method_ = method;
      AppendMethodTrace(method);
    }
  }
  // A placement under the method at work: the trace gets its symbol unless its last mark was
  // a placement's.
  void MarkPlacement(int method) {
    if (last_mark_ != TraceMark::kPlacement) {
      last_mark_ = TraceMark::kPlacement;
      AppendMethodTrace(method);
    }
  }

 private:
  // Appends the method's symbol to the trace unless the trace ends with it; guessing and no
  // method append nothing.
  void AppendMethodTrace(int method);
  // Appends the text of the steps not yet written to the procedure.
  void WriteSteps() const;
  void WriteStep(const SolveStep& step, const Wording& wording, std::string_view new_line,
                 std::string& out) const;
  // The candidates of every cell, as a step's status grid holds them.
  const DigitMask* StatusGrid(const SolveStep& step) const;
  void AppendStatusGrid(const DigitMask* candidates, std::string_view new_line,
                        std::string& out) const;

  const Geometry* geometry_ = nullptr;
  std::vector<SolveStep> steps_;
  // The status grids the steps write, one after the other, each cell_count() masks.
  std::vector<DigitMask> status_grids_;
  // The procedure as written so far, and of how many steps.
  mutable std::string solve_log_;
  mutable size_t written_steps_ = 0;
  // The column numbers and rule that head a status grid, for the grid side, width and line
  // end they were made for.
  mutable std::string status_header_;
  mutable std::string status_header_new_line_;
  mutable int status_header_side_ = 0;
  mutable int status_header_width_ = 0;
  int difficulty_score_ = 0;
  std::string method_trace_;
  TraceMark last_mark_ = TraceMark::kNone;
  int last_mark_method_ = kMethodNone;
  int cells_to_go_ = 0;
  int solution_count_ = 1;
  int last_logged_method_ = kMethodNone;
  bool guessing_used_ = false;
  bool record_steps_ = true;
};

}  // namespace zentha
