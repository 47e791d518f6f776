// Method 8: placement attempts. Each candidate of an undecided cell is placed in turn and
// carried through the grid, then undone; a cell that every attempt decides to the same digit
// is set to it. At most one such deduction per call.
#include <vector>

#include "engine/methods.h"

namespace zentha {

bool TryPlacements(Board& board) {
  // The method at work stays that of the method tried before while the attempts run, so
  // their placements mark the trace and the procedure under it.
  const int cell_count = board.cell_count();
  Board::Snapshot saved;
  board.SaveSnapshot(saved);
  const std::vector<DigitMask>& before = saved.candidates;

  std::vector<int> open_cells;
  for (int cell = 1; cell <= cell_count; ++cell) {
    if (CountDigits(before[cell]) > 1) open_cells.push_back(cell);
  }

  std::vector<int> agreeing;
  std::vector<DigitMask> outcome(static_cast<size_t>(cell_count) + 1, 0);
  for (int tried : open_cells) {
    const DigitMask tried_candidates = before[tried];
    agreeing = open_cells;
    bool first_attempt = true;
    for (DigitMask rest = tried_candidates; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      // An attempt is always set back: of its placements only the trace mark and the method
      // of the last procedure entry stay, the same for every attempt.
      board.MarkPlacement();
      board.set_mask(tried, static_cast<DigitMask>(rest & -rest));
      board.PropagateValue(tried);
      size_t kept = 0;
      for (int cell : agreeing) {
        const DigitMask mask = board.mask(cell);
        if (CountDigits(mask) != 1) continue;
        if (!first_attempt && outcome[cell] != mask) continue;
        outcome[cell] = mask;
        agreeing[kept++] = cell;
      }
      agreeing.resize(kept);
      board.RestoreSnapshot(saved);
      first_attempt = false;
      // Once nothing agrees, the remaining attempts cannot change the outcome, and after the
      // first attempt they leave no trace or procedure state behind.
      if (agreeing.empty()) break;
    }
    if (agreeing.empty()) continue;

    const int cell = agreeing.front();
    const DigitMask value = outcome[cell];
    const char digit = kAllDigits[LowestDigit(value)];
    board.set_current_method(kMethodAttempts);
    board.MarkMethod();
    const Geometry& g = board.geometry();
    board.LogStep(kMethodAttempts, '\0', cell, std::string_view(&digit, 1), g.CellRef(tried),
                  board.MaskString(tried_candidates));
    board.set_mask(cell, value);
    board.PlaceValue(cell);
    return true;
  }
  return false;
}

}  // namespace zentha
