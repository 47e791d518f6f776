// SPDX-License-Identifier: GPL-3.0-or-later
// The driver: givens, then the methods in their fixed order, then guessing.
#include "engine/solver.h"

#include <array>
#include <vector>

#include "engine/methods.h"

namespace zentha {

void PlaceGivens(Board& board) {
  board.set_current_method(kMethodGivens);
  if (!board.record().record_steps()) {
    board.PlaceGivensQuietly();
    return;
  }
  const Geometry& geometry = board.geometry();
  for (int cell = 0; cell < board.cell_count(); ++cell) {
    const char given = board.Given(cell);
    if (board.CandidateCount(cell) < 2 || given == '\0') continue;
    // A character outside the digit set cannot be a candidate: it is no given.
    const int digit = geometry.DigitIndex(given);
    if (digit < 0) continue;
    board.set_mask(cell, DigitBit(digit));
    board.PlaceValue(cell);
  }
}

namespace {

// The units a look at a unit reads, as a set; none for the last line of a band when a look
// reads the lines to the band's end, which is no place to look at.
UnitChanges::UnitSet ReadsOf(const UnitChanges& changes, Reads reads, UnitKind unit, int index,
                             int size) {
  switch (reads) {
    case Reads::kTheUnit:
      return changes.Unit(unit, index);
    case Reads::kBlocksItCrosses:
      return unit == UnitKind::kRow ? changes.BandBlocks(index / size)
                                    : changes.StackBlocks(index / size);
    case Reads::kLinesThroughIt:
      return changes.Rows(size * (index / size), size) |
             changes.Columns(size * (index % size), size);
    case Reads::kLinesToBandEnd: {
      const int after = (index + 1) % size;
      if (after == 0) return 0;
      return unit == UnitKind::kRow ? changes.Rows(index, size - after + 1)
                                    : changes.Columns(index, size - after + 1);
    }
    case Reads::kWholeGrid:
      break;
  }
  return 0;
}

// One place of a method's walk with the units a look there reads and where the board keeps
// when it last found nothing there.
struct WalkPlace {
  Place place;
  UnitChanges::UnitSet reads;
  int slot;
};
using Walks = std::array<std::vector<WalkPlace>, kMethodNumberLimit>;  // by method number

// Every method's places in walking order on a grid of the geometry.
Walks MakeWalks(const Geometry& geometry) {
  UnitChanges changes;
  changes.Init(geometry);
  Walks walks;
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.walk.reads == Reads::kWholeGrid) continue;
    std::vector<WalkPlace>& places = walks[static_cast<size_t>(method.number)];
    for (const UnitKind unit : method.walk.units) {
      if (unit == UnitKind::kNone) break;
      for (int index = 0; index < geometry.grid_side(); ++index) {
        const UnitChanges::UnitSet reads =
            ReadsOf(changes, method.walk.reads, unit, index, geometry.grid_size());
        if (reads == 0) continue;
        places.push_back({{unit, index, geometry.UnitCells(unit, index)},
                          reads,
                          changes.UnitNumber(unit, index)});
      }
    }
  }
  return walks;
}

// The walks of the geometry's grid size, made once.
const Walks& WalksOf(const Geometry& geometry) {
  if (geometry.grid_size() == 4) {
    static const Walks sixteen = MakeWalks(Geometry::Of(4));
    return sixteen;
  }
  static const Walks nine = MakeWalks(Geometry::Of(3));
  return nine;
}

}  // namespace

bool RunMethods(Board& board) {
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.look != nullptr && ApplyMethod(board, method)) return true;
  }
  return false;
}

void CloseSolve(Board& board) {
  board.set_current_method(kMethodNone);
  board.LogStep({.kind = StepKind::kSummary, .cells = StepCells(0)});
}

bool ApplyMethod(Board& board, const SolvingMethod& method) {
  board.set_current_method(method.number);
  if (method.walk.reads == Reads::kWholeGrid) return method.look(board, Place{});
  const UnitChanges& changes = board.unit_changes();
  std::vector<UnitChanges::Time>& found_nothing_at = board.found_nothing_at(method.number);
  bool changed = false;
  for (const WalkPlace& at : WalksOf(board.geometry())[static_cast<size_t>(method.number)]) {
    // Passed over when it found nothing before and none of what it reads changed since.
    UnitChanges::Time& nothing_since = found_nothing_at[static_cast<size_t>(at.slot)];
    if (nothing_since != 0 && changes.UnchangedSince(at.reads, nothing_since)) continue;
    const UnitChanges::Time before = changes.now();
    const bool found = method.look(board, at.place);
    nothing_since = found ? 0 : before;
    changed |= found;
  }
  return changed;
}

bool SolvePuzzle(Board& board, const SolveOptions& options, Host& host) {
  if (!options.quiet) {
    host.ShowBusy(BusyWindow::kSolving);
    host.ProcessEvents();
  }
  board.record().StartSolve();
  bool result = false;
  bool guessing_started = false;
  int guess_cell = 0;
  int digit_index = 0;
  bool exhausted = false;
  Board::Snapshot snapshot;
  const int cell_count = board.cell_count();

  PlaceGivens(board);
  for (;;) {
    if (board.IsSolved()) {
      result = true;
      break;
    }
    if (options.givens_only) break;
    if (RunMethods(board)) continue;
    if (!options.use_guessing) break;
    board.record().set_guessing_used(true);
    if (guess_cell == cell_count) {
      exhausted = true;
      break;
    }
    board.set_current_method(kMethodGuessing);
    // Every attempt is one guessed digit on the board as it was when the methods first got
    // stuck, plus what the methods derive from it.
    if (!guessing_started) {
      board.SaveSnapshot(snapshot);
      digit_index = 0;
      guessing_started = true;
    } else {
      board.RestoreSnapshot(snapshot);
    }
    while (guess_cell < cell_count && board.CandidateCount(guess_cell) <= 1) ++guess_cell;
    if (guess_cell >= cell_count) continue;

    const DigitMask candidates = board.mask(guess_cell);
    const int count = CountDigits(candidates);
    DigitMask rest = candidates;
    for (int i = 0; i < digit_index; ++i) rest &= static_cast<DigitMask>(rest - 1);
    const int digit = LowestDigit(rest);
    const int cell = guess_cell;
    board.LogStep({.kind = StepKind::kGuess,
                   .digit = static_cast<std::uint8_t>(digit),
                   .cells = StepCells(cell)});
    board.set_mask(cell, DigitBit(digit));
    if (++digit_index == count) {
      ++guess_cell;
      digit_index = 0;
    }
    board.PlaceValue(cell);
  }

  if (exhausted) {
    board.set_current_method(kMethodNone);
    board.record().TruncateSteps(snapshot.step_count);
    board.record().set_difficulty_score(snapshot.difficulty_score);
    board.record().set_last_logged_method(kMethodNone);
  } else {
    CloseSolve(board);
  }
  if (!options.quiet) {
    host.CloseBusy(BusyWindow::kSolving);
    host.ProcessEvents();
  }
  return result;
}

}  // namespace zentha
