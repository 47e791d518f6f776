// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solve_record.h"
#include "engine/wording.h"

namespace zentha::play {

// What a cell is to a step shown on the grid: in a unit the step speaks of, a cell the step
// names (the one it decides or strikes from, a subset's cells), or a cell that proves it (the
// placed digit that rules a candidate out, the other corners of a square, a claiming line's
// cells).
enum class StepPlace : std::uint8_t { kNone, kUnit, kReason, kNamed };

// A row, a column or a block.
struct StepUnit {
  UnitKind kind = UnitKind::kNone;
  int index = 0;
};

// One step of a solve's record as the grid shows it: the board as it was just before the step,
// and what the step does to it.
struct StepView {
  size_t step = 0;     // among the record's steps
  bool marked = true;  // false for a header or status grid: the board of that moment alone
  int method = 0;      // the method at work: 1 to 8, 99 guessing, 0 the close
  int score = 0;       // the difficulty score with this step (unmarked: before it)
  // Per cell: its candidates before the step (one digit: decided), what it is to the step, the
  // candidates the step strikes from it, and the candidates that prove the step.
  std::vector<DigitMask> candidates;
  std::vector<StepPlace> places;
  std::vector<DigitMask> struck;
  std::vector<DigitMask> proving;
  // The cells the step names, its main cell first, and the cells that prove it, in cell order.
  std::vector<int> named;
  std::vector<int> reasons;
  std::vector<StepUnit> units;
  // The cell the step decides and its digit (0-based); -1 for none.
  int placed_cell = -1;
  int placed_digit = -1;
};

// The steps of a solve's record, replayed on a board of their own from the first: the board at
// any step and what that step does, for the procedure's step-through and for zsudoku. Holds the
// record by reference; it must not change while the replay is used.
class StepReplay {
 public:
  explicit StepReplay(const SolveRecord& record) : record_(record) {}

  size_t step_count() const { return record_.steps().size(); }
  // The board before step `step` and what the step does; std::nullopt past the last step.
  std::optional<StepView> Show(size_t step) const;
  // Shows every step from the first to `last` in turn, until `seen` returns false.
  void ForEach(size_t last, const std::function<bool(const StepView&)>& seen) const;
  // The step at a line of the procedure (lines from 0, as the procedure's text is written): the
  // step whose sentence or close the line is, marked; a header or status grid that comes before
  // a step belongs to it, unmarked. std::nullopt for a line past the procedure's end.
  std::optional<StepView> ShowLine(int line) const;
  // The line of the procedure that a step's own sentence is on (for the close: its count of
  // solutions).
  int SentenceLine(size_t step) const;

 private:
  const SolveRecord& record_;
};

// The line of the procedure a step writes for itself, in the wording's words: its sentence, or
// for the close the count of solutions.
std::string StepLine(const SolveRecord& record, const SolveStep& step,
                     const Wording& wording = EnglishWording());

// The name zsudoku gives a kind of step: "placement", "hidden_single", ...
std::string_view StepKindName(StepKind kind);

// The English name of the method at work in a step: "hidden subsets", "guessing", "" for the
// close.
std::string_view StepMethodName(int method);

}  // namespace zentha::play
