// SPDX-License-Identifier: GPL-3.0-or-later
// A solve's steps replayed from the first one: the board before any step, and what the step
// places, strikes and rests on.
#include "play/step_view.h"

#include <algorithm>
#include <functional>

#include "engine/method_table.h"

namespace zentha::play {
namespace {

// The board of the replay and what the strikes that follow a finding rest on.
struct ReplayState {
  std::vector<DigitMask> candidates;
  int last_placed = -1;  // the cell of the last placement, whose digit its strikes take
  // The finding (claiming, pointing, a naked pair) whose strikes follow: its units, its cells
  // and the digits in them that prove it.
  std::vector<StepUnit> finding_units;
  std::vector<int> finding_cells;
  DigitMask finding_digits = 0;
};

std::vector<int> UnitCellList(const Geometry& g, StepUnit unit) {
  const int* cells = g.UnitCells(unit.kind, unit.index);
  return {cells, cells + g.grid_side()};
}

bool UnitHolds(const Geometry& g, StepUnit unit, int cell) {
  switch (unit.kind) {
    case UnitKind::kRow:
      return g.Row(cell) == unit.index;
    case UnitKind::kColumn:
      return g.Column(cell) == unit.index;
    case UnitKind::kBlock:
      return g.Block(cell) == unit.index;
    case UnitKind::kNone:
      break;
  }
  return false;
}

// The unit of a hidden subset: the first, in the order the method walks them (columns, rows,
// blocks), that holds every cell of it and the subset's digits in no other cell.
StepUnit SubsetUnit(const Geometry& g, const std::vector<DigitMask>& candidates,
                    const std::vector<int>& cells, DigitMask digits) {
  const int first = cells.front();
  const StepUnit tries[] = {{UnitKind::kColumn, g.Column(first)},
                            {UnitKind::kRow, g.Row(first)},
                            {UnitKind::kBlock, g.Block(first)}};
  for (const StepUnit& unit : tries) {
    bool holds_all = true;
    for (int cell : cells) holds_all = holds_all && UnitHolds(g, unit, cell);
    if (!holds_all) continue;
    bool elsewhere = false;
    for (int cell : UnitCellList(g, unit)) {
      if (std::find(cells.begin(), cells.end(), cell) == cells.end() &&
          (candidates[static_cast<size_t>(cell)] & digits) != 0) {
        elsewhere = true;
      }
    }
    if (!elsewhere) return unit;
  }
  return tries[2];
}

// The first of the block, row and column of `a` that also holds `b`.
StepUnit SharedUnit(const Geometry& g, int a, int b) {
  if (g.Block(a) == g.Block(b)) return {UnitKind::kBlock, g.Block(a)};
  if (g.Row(a) == g.Row(b)) return {UnitKind::kRow, g.Row(a)};
  return {UnitKind::kColumn, g.Column(a)};
}

class ViewBuilder {
 public:
  ViewBuilder(const Geometry& geometry, StepView& view) : g_(geometry), view_(view) {
    const auto count = static_cast<size_t>(g_.cell_count());
    view_.places.assign(count, StepPlace::kNone);
    view_.struck.assign(count, 0);
    view_.proving.assign(count, 0);
  }

  DigitMask at(int cell) const { return view_.candidates[static_cast<size_t>(cell)]; }

  void Unit(StepUnit unit) {
    if (unit.kind == UnitKind::kNone) return;
    view_.units.push_back(unit);
    for (int cell : UnitCellList(g_, unit)) Mark(cell, StepPlace::kUnit);
  }
  void Named(int cell, DigitMask proving = 0) {
    Note(view_.named, cell, StepPlace::kNamed, proving);
  }
  void Reason(int cell, DigitMask proving) {
    Note(view_.reasons, cell, StepPlace::kReason, proving);
  }
  void Strike(int cell, DigitMask digits) {
    view_.struck[static_cast<size_t>(cell)] |= static_cast<DigitMask>(digits & at(cell));
  }
  void Place(int cell, DigitMask value) {
    if (!IsSingle(value)) return;
    view_.placed_cell = cell;
    view_.placed_digit = LowestDigit(value);
  }
  // A strike of one digit from a cell, and the digit it leaves there when only one.
  void StrikeOne(int cell, int digit) {
    Named(cell);
    Strike(cell, DigitBit(digit));
    Place(cell, static_cast<DigitMask>(at(cell) & ~DigitBit(digit)));
  }
  void Finish() { std::sort(view_.reasons.begin(), view_.reasons.end()); }

 private:
  // A cell the step names or rests on: in its list once, its place and its proving digits.
  void Note(std::vector<int>& cells, int cell, StepPlace place, DigitMask proving) {
    if (cell < 0) return;
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    Mark(cell, place);
    view_.proving[static_cast<size_t>(cell)] |= proving;
  }
  void Mark(int cell, StepPlace place) {
    StepPlace& now = view_.places[static_cast<size_t>(cell)];
    if (place > now) now = place;
  }

  const Geometry& g_;
  StepView& view_;
};

// What a step does to the board, as the solver did it, and what its strikes rest on.
void Describe(const Geometry& g, const SolveStep& step, ReplayState& state, ViewBuilder& view) {
  std::vector<DigitMask>& candidates = state.candidates;
  const int cell = step.cells[0];
  const auto at = [&](int c) -> DigitMask& { return candidates[static_cast<size_t>(c)]; };
  const DigitMask bit = DigitBit(step.digit);
  const int side = g.grid_side();
  switch (step.kind) {
    case StepKind::kPlaced: {
      view.Named(cell);
      view.Place(cell, step.left);
      if (!IsSingle(step.left)) break;
      view.Unit({UnitKind::kBlock, g.Block(cell)});
      view.Unit({UnitKind::kRow, g.Row(cell)});
      view.Unit({UnitKind::kColumn, g.Column(cell)});
      for (int i = 0; i < g.peer_count(); ++i) {
        const int peer = g.Peers(cell)[i];
        if (HasSeveral(at(peer))) view.Strike(peer, step.left);
      }
      break;
    }
    case StepKind::kPeerLeftOne:
      if (state.last_placed >= 0) {
        view.Unit(SharedUnit(g, state.last_placed, cell));
        view.Reason(state.last_placed, bit);
      }
      view.StrikeOne(cell, step.digit);
      break;
    case StepKind::kHiddenSingle: {
      const StepUnit unit{step.unit, step.unit_index};
      view.Unit(unit);
      view.Named(cell, bit);
      view.Place(cell, bit);
      view.Strike(cell, static_cast<DigitMask>(~bit));
      // Why no other cell of the unit can take the digit: the placed digits that see them.
      for (int other : UnitCellList(g, unit)) {
        if (other == cell || !HasSeveral(at(other))) continue;
        for (int i = 0; i < g.peer_count(); ++i) {
          const int peer = g.Peers(other)[i];
          if (at(peer) == bit) view.Reason(peer, bit);
        }
      }
      break;
    }
    case StepKind::kClaimed:
    case StepKind::kPointed: {
      const int block = g.Block(cell);
      const StepUnit line{step.unit, step.unit_index};
      state.finding_units = {line, {UnitKind::kBlock, block}};
      state.finding_cells.clear();
      state.finding_digits = bit;
      view.Unit(line);
      view.Unit({UnitKind::kBlock, block});
      for (int p = 0; p < side; ++p) {
        const int t = g.BlockCell(block, p);
        if (UnitHolds(g, line, t) && HasSeveral(at(t)) && (at(t) & bit) != 0) {
          state.finding_cells.push_back(t);
          view.Named(t, bit);
        }
      }
      if (step.kind == StepKind::kClaimed) {
        // The block's other cells lose the digit at once; a strike that leaves one digit gets a
        // step of its own.
        for (int p = 0; p < side; ++p) {
          const int t = g.BlockCell(block, p);
          if (!UnitHolds(g, line, t) && (at(t) & bit) != 0) view.Strike(t, bit);
        }
      } else {
        for (int t : UnitCellList(g, line)) {
          if (g.Block(t) != block && HasSeveral(at(t)) && (at(t) & bit) != 0) view.Strike(t, bit);
        }
      }
      break;
    }
    case StepKind::kNakedPair: {
      const StepUnit unit{step.unit, step.unit_index};
      state.finding_units = {unit};
      state.finding_cells = {step.cells[0], step.cells[1]};
      state.finding_digits = step.digits;
      view.Unit(unit);
      view.Named(step.cells[0], step.digits);
      view.Named(step.cells[1], step.digits);
      for (int t : UnitCellList(g, unit)) {
        if (t != step.cells[0] && t != step.cells[1]) view.Strike(t, step.digits);
      }
      break;
    }
    case StepKind::kClaimStrike:
    case StepKind::kPointStrike:
    case StepKind::kPairStrike:
      for (const StepUnit& unit : state.finding_units) view.Unit(unit);
      for (int t : state.finding_cells) view.Reason(t, state.finding_digits);
      view.StrikeOne(cell, step.digit);
      break;
    case StepKind::kHiddenSubset: {
      std::vector<int> cells;
      for (int c : step.cells) {
        if (c != kNoCell) cells.push_back(c);
      }
      if (cells.empty()) break;
      view.Unit(SubsetUnit(g, candidates, cells, step.digits));
      for (int c : cells) {
        view.Named(c, step.digits);
        view.Strike(c, static_cast<DigitMask>(~step.digits));
      }
      break;
    }
    case StepKind::kSquare: {
      const int opposite = step.cells[1];
      const DigitMask digits = at(cell);
      view.Named(cell, digits);
      view.Named(opposite, digits);
      view.Reason(g.RowCol(g.Row(cell), g.Column(opposite)), digits);
      view.Reason(g.RowCol(g.Row(opposite), g.Column(cell)), digits);
      if (digits != 0) {
        const DigitMask lower = DigitBit(LowestDigit(digits));
        view.Place(cell, lower);
        view.Strike(cell, static_cast<DigitMask>(~lower));
      }
      break;
    }
    case StepKind::kAttempt:
      view.Named(cell, bit);
      view.Reason(step.cells[1], step.digits);
      view.Place(cell, bit);
      view.Strike(cell, static_cast<DigitMask>(~bit));
      break;
    case StepKind::kGuess:
      view.Named(cell, bit);
      view.Place(cell, bit);
      view.Strike(cell, static_cast<DigitMask>(~bit));
      break;
    case StepKind::kSummary:
      break;
  }
  view.Finish();
}

// Moves the replay's board past a step, as the solver changed its own board for it.
void Apply(const Geometry& g, const SolveStep& step, ReplayState& state, const StepView& view) {
  std::vector<DigitMask>& candidates = state.candidates;
  const int cell = step.cells[0];
  const DigitMask bit = DigitBit(step.digit);
  switch (step.kind) {
    case StepKind::kPlaced:
      candidates[static_cast<size_t>(cell)] = step.left;
      state.last_placed = cell;
      break;
    case StepKind::kHiddenSingle:
    case StepKind::kAttempt:
    case StepKind::kGuess:
      candidates[static_cast<size_t>(cell)] = bit;
      return;
    case StepKind::kHiddenSubset:
      for (int c : step.cells) {
        if (c != kNoCell) candidates[static_cast<size_t>(c)] = step.digits;
      }
      return;
    case StepKind::kSquare: {
      const DigitMask mask = candidates[static_cast<size_t>(cell)];
      candidates[static_cast<size_t>(cell)] = mask != 0 ? DigitBit(LowestDigit(mask)) : mask;
      return;
    }
    case StepKind::kClaimed:
    case StepKind::kPointStrike:
    case StepKind::kPairStrike:
    case StepKind::kPeerLeftOne:
    case StepKind::kClaimStrike:
      break;
    case StepKind::kPointed:
    case StepKind::kNakedPair:
    case StepKind::kSummary:
      return;
  }
  // The strikes this step makes itself; a placement's, a claim's, pointing's and a pair's
  // single strikes. (The strike a placement or a claim leaves one digit with was made with it.)
  if (step.kind == StepKind::kPeerLeftOne || step.kind == StepKind::kClaimStrike) return;
  for (int c = 0; c < g.cell_count(); ++c) {
    candidates[static_cast<size_t>(c)] &=
        static_cast<DigitMask>(~view.struck[static_cast<size_t>(c)]);
  }
}

// The board just before a strike step was written: the solver had struck the digit already.
void UndoOwnStrike(const SolveStep& step, std::vector<DigitMask>& candidates) {
  if (step.kind == StepKind::kPeerLeftOne || step.kind == StepKind::kClaimStrike) {
    candidates[static_cast<size_t>(step.cells[0])] |= DigitBit(step.digit);
  }
}

}  // namespace

void StepReplay::ForEach(size_t last, const std::function<bool(const StepView&)>& seen) const {
  const std::span<const SolveStep> steps = record_.steps();
  const Geometry& g = record_.geometry();
  ReplayState state;
  state.candidates.assign(static_cast<size_t>(g.cell_count()), g.full_mask());
  int score = 0;
  StepView view;
  for (size_t i = 0; i < steps.size() && i <= last; ++i) {
    const SolveStep& step = steps[i];
    view = StepView{};
    view.step = i;
    view.method = step.method;
    score += kStepPointTable[static_cast<size_t>(step.kind)];
    view.score = score;
    view.candidates = state.candidates;
    UndoOwnStrike(step, view.candidates);
    if (step.kind == StepKind::kPlaced) {
      view.candidates[static_cast<size_t>(step.cells[0])] = step.left;
    }
    ViewBuilder builder(g, view);
    Describe(g, step, state, builder);
    if (!seen(view)) return;
    Apply(g, step, state, view);
  }
}

std::optional<StepView> StepReplay::Show(size_t target) const {
  std::optional<StepView> shown;
  ForEach(target, [&](const StepView& view) {
    if (view.step == target) shown = view;
    return view.step < target;
  });
  return shown;
}

namespace {

// The lines a step writes: its status grid and header when it opens a method, then its sentence
// (a close: an empty line, the count, "Last status" and the grid).
struct StepLines {
  int first = 0;
  int sentence = 0;
  int end = 0;
};

StepLines LinesOf(const SolveStep& step, int side, int first) {
  const int grid_lines = side + 3;
  StepLines lines{first, first, first};
  if (step.grid_before) lines.sentence += grid_lines;
  if (step.opens_method) lines.sentence += 2;
  if (step.kind == StepKind::kSummary) {
    lines.sentence += 1;
    lines.end = lines.sentence + 2 + grid_lines;
  } else {
    lines.end = lines.sentence + 1;
  }
  return lines;
}

}  // namespace

int StepReplay::SentenceLine(size_t step) const {
  const int side = record_.geometry().grid_side();
  int line = 0;
  const std::span<const SolveStep> steps = record_.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    const StepLines lines = LinesOf(steps[i], side, line);
    if (i == step) return lines.sentence;
    line = lines.end;
  }
  return line;
}

std::optional<StepView> StepReplay::ShowLine(int wanted) const {
  const int side = record_.geometry().grid_side();
  int line = 0;
  const std::span<const SolveStep> steps = record_.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    const StepLines lines = LinesOf(steps[i], side, line);
    if (wanted >= lines.first && wanted < lines.end) {
      std::optional<StepView> view = Show(i);
      if (view && wanted != lines.sentence) {
        // The board before the step: its points not yet counted.
        view->marked = false;
        view->score -= kStepPointTable[static_cast<size_t>(steps[i].kind)];
        std::fill(view->places.begin(), view->places.end(), StepPlace::kNone);
        std::fill(view->struck.begin(), view->struck.end(), 0);
        std::fill(view->proving.begin(), view->proving.end(), 0);
        view->named.clear();
        view->reasons.clear();
        view->units.clear();
        view->placed_cell = -1;
        view->placed_digit = -1;
      }
      return view;
    }
    line = lines.end;
  }
  return std::nullopt;
}

std::string StepLine(const SolveRecord& record, const SolveStep& step, const Wording& wording) {
  if (step.kind != StepKind::kSummary) return record.StepSentence(step, wording);
  std::string line(step.solved ? wording.solutions_if_solved : wording.solutions_if_unsolved);
  AppendNumber(line, step.count);
  return line;
}

std::string_view StepKindName(StepKind kind) {
  switch (kind) {
    case StepKind::kPlaced:
      return "placement";
    case StepKind::kPeerLeftOne:
      return "placement_strike";
    case StepKind::kHiddenSingle:
      return "hidden_single";
    case StepKind::kClaimed:
      return "claiming";
    case StepKind::kClaimStrike:
      return "claiming_strike";
    case StepKind::kPointed:
      return "pointing";
    case StepKind::kPointStrike:
      return "pointing_strike";
    case StepKind::kHiddenSubset:
      return "hidden_subset";
    case StepKind::kSquare:
      return "square";
    case StepKind::kNakedPair:
      return "naked_pair";
    case StepKind::kPairStrike:
      return "naked_pair_strike";
    case StepKind::kAttempt:
      return "attempt";
    case StepKind::kGuess:
      return "guess";
    case StepKind::kSummary:
      return "summary";
  }
  return "";
}

std::string_view StepMethodName(int method) {
  if (IsMethodNumber(method)) return MethodNumbered(method).name;
  if (method == kMethodGuessing) return "guessing";
  return "";
}

}  // namespace zentha::play
