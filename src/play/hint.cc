// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hint.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/solver.h"
#include "play/free_digits.h"

namespace zentha::play {
namespace {

// True when the step is a method's finding that decides the cell to the digit.
bool Decides(const SolveStep& step, int cell, int digit) {
  // Only the step's first cell counts: a step that names this cell in a later place is not its
  // decision.
  if (step.cells[0] != cell) return false;
  switch (RuleOf(step.kind).decides) {
    case Decides::kItsDigit:
      return step.digit == digit;
    // The step must leave this digit alone: if 3 and 7 are both left, it decides neither.
    case Decides::kWhatIsLeft:
      return step.left == DigitBit(digit);
    case Decides::kLowerDigit:
      return true;
    case Decides::kNothing:
      return false;
  }
  return false;
}

}  // namespace

std::optional<Hint> FirstDecision(const Board& board, std::string_view grid,
                                  const Wording& wording) {
  const std::span<const SolveStep> steps = board.record().steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    const SolveStep& placed = steps[i];
    // LowestDigit below gives the placed digit only if left holds exactly one, so other placements
    // are passed over.
    if (placed.kind != StepKind::kPlaced || !IsSingle(placed.left)) continue;
    const int cell = placed.cells[0];
    // Must come before the lookup in grid: it keeps a negative cell, or one past the end of a
    // shorter grid, from being used as an index.
    if (cell < 0 || static_cast<size_t>(cell) >= grid.size()) continue;
    if (grid[static_cast<size_t>(cell)] != '0') continue;  // a given, or a digit the user has

    // The method's step that decided the cell, or else the placement itself.
    const int digit = LowestDigit(placed.left);
    size_t reason = i;
    // Searches backwards from the step before the placement, so the latest deciding step wins. The
    // test comes before the decrement: i = 3 visits 2, 1, 0, while i = 0 skips the body and reason
    // stays at the placement.
    for (size_t j = i; j-- > 0;) {
      if (Decides(steps[j], cell, digit)) {
        reason = j;
        break;
      }
    }
    Hint hint{cell,
              kAllDigits[static_cast<size_t>(digit)],
              board.record().StepSentence(steps[reason], wording),
              steps[reason],
              reason,
              StepReplay(board.record()).Show(reason)};
    return hint;
  }
  return std::nullopt;
}

std::optional<Hint> FindHint(std::string_view grid, int grid_size, bool use_guessing, Host& host,
                             const Wording& wording) {
  Board board(grid_size);
  board.LoadPuzzle(grid);
  SolveOptions options;
  options.quiet = false;
  options.use_guessing = use_guessing;
  // The outcome is not looked at: FirstDecision works from whatever steps the board has recorded.
  SolvePuzzle(board, options, host);
  return FirstDecision(board, grid, wording);
}

std::vector<int> HintPlaces(const Geometry& geometry, const Hint& hint) {
  std::vector<int> places{hint.cell};
  for (const int cell : hint.step.cells) {
    if (cell != kNoCell) places.push_back(cell);
  }
  const int index = hint.step.unit_index;
  for (int i = 0; i < geometry.grid_side(); ++i) {
    switch (hint.step.unit) {
      case UnitKind::kRow:
        places.push_back(geometry.RowCol(index, i));
        break;
      case UnitKind::kColumn:
        places.push_back(geometry.RowCol(i, index));
        break;
      case UnitKind::kBlock:
        places.push_back(geometry.BlockCell(index, i));
        break;
      case UnitKind::kNone:
        break;
    }
  }
  // std::unique drops only equal neighbours, so the sort must come first. Filling cell 4 by a step
  // on cell 4 and row 0 of a 9 x 9 grid collects 4, 4 and 0 to 8, and ends as 0 to 8.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

namespace {

void AddOnce(std::vector<int>& cells, int cell) {
  if (cell >= 0 && std::find(cells.begin(), cells.end(), cell) == cells.end())
    cells.push_back(cell);
}

// Every cell of the step's units, each once.
void AddUnitCells(const Geometry& geometry, const StepView& view, std::vector<int>& cells) {
  for (const StepUnit& unit : view.units) {
    const int* unit_cells = geometry.UnitCells(unit.kind, unit.index);
    for (int i = 0; i < geometry.grid_side(); ++i) AddOnce(cells, unit_cells[i]);
  }
}

}  // namespace

// A cell that qualifies for several lists goes to the first of target, reasons and places. If cell
// 4 is filled, row 0 is the unit and cell 2 is a reason, places on a 9 x 9 grid gets 0, 1, 3 and 5
// to 8. Without a view, reasons stays empty and places comes from HintPlaces alone.
ShownCells HintCells(const Geometry& geometry, const Hint& hint) {
  ShownCells shown;
  shown.target = hint.cell;
  std::vector<int> places = HintPlaces(geometry, hint);
  if (hint.view) {
    AddUnitCells(geometry, *hint.view, places);
    for (int cell : hint.view->named) AddOnce(places, cell);
    for (int cell : hint.view->reasons) {
      if (cell != hint.cell) AddOnce(shown.reasons, cell);
    }
  }
  std::sort(shown.reasons.begin(), shown.reasons.end());
  for (int cell : places) {
    if (cell != hint.cell &&
        std::find(shown.reasons.begin(), shown.reasons.end(), cell) == shown.reasons.end()) {
      shown.places.push_back(cell);
    }
  }
  std::sort(shown.places.begin(), shown.places.end());
  return shown;
}

// target stays -1 and reasons stays empty, so a cell to fill that is among the places looks like
// the rest.
ShownCells NudgeCells(const Geometry& geometry, const Hint& hint) {
  ShownCells shown;
  if (hint.view && !hint.view->units.empty()) {
    AddUnitCells(geometry, *hint.view, shown.places);
  } else {
    AddOnce(shown.places, hint.cell);
    if (hint.view) {
      for (int cell : hint.view->named) AddOnce(shown.places, cell);
      for (int cell : hint.view->reasons) AddOnce(shown.places, cell);
    }
  }
  std::sort(shown.places.begin(), shown.places.end());
  return shown;
}

NextStep FindNextStep(std::string_view puzzle, std::string_view grid, bool use_guessing, Host& host,
                      const Wording& wording) {
  NextStep next;
  next.check = CheckGridForHint(puzzle, grid);
  // Past this point check.solution holds the one solution, which the lookup of the true digit
  // below relies on.
  if (next.check.verdict != HintCheck::Verdict::kSound) return next;
  const int grid_size = GridSizeOfLength(grid.size());
  const Geometry& geometry = Geometry::Of(grid_size);
  std::optional<Hint> hint = FindHint(grid, grid_size, use_guessing, host, wording);
  if (!hint) return next;
  const char true_digit = next.check.solution[static_cast<size_t>(hint->cell)];
  if (hint->digit != true_digit) {
    // A guess that the solve later took back: the cell's true digit instead.
    hint->reason.clear();
    wording.set_cell(geometry.CellRef(hint->cell), true_digit, hint->reason);
    hint->digit = true_digit;
    // Saved first because the fresh SolveStep on the next line wipes it.
    const std::uint8_t method = hint->step.method;
    hint->step = SolveStep{};
    hint->step.kind = StepKind::kPlaced;
    hint->step.cells = StepCells(hint->cell);
    hint->step.method = method;
    // The view belongs to the guessed step, so it must not go with the replaced digit.
    hint->view.reset();
  }
  // Only a digit the grid accepts is offered.
  if (grid[static_cast<size_t>(hint->cell)] == '0' &&
      FindCellFree(geometry, grid, hint->cell).find(hint->digit) != std::string::npos) {
    // Otherwise next.hint stays empty although the verdict is kSound, so callers must test both.
    next.hint = std::move(hint);
  }
  return next;
}

}  // namespace zentha::play
