// Method 8: placement attempts. Each candidate of an undecided cell is placed in turn and
// carried through the grid, then undone; a cell that every attempt decides to the same digit
// is set to it. At most one such deduction per call.
#include <algorithm>
#include <vector>

#include "engine/methods.h"

namespace zentha {
namespace {

// Whether placing digit bit in cell can decide any other cell: only a peer holding exactly
// that digit and one more is left with one digit by the first strike.
bool CanDecideOthers(const Board& board, int cell, DigitMask bit) {
  const Geometry& g = board.geometry();
  const int* peers = g.Peers(cell);
  for (int i = 0; i < g.peer_count(); ++i) {
    const DigitMask mask = board.mask(peers[i]);
    if ((mask & bit) != 0 && CountDigits(mask) == 2) return true;
  }
  return false;
}

}  // namespace

bool TryPlacements(Board& board) {
  // The method at work stays that of the method tried before while the attempts run, so
  // their placements mark the trace and the procedure under it.
  const int cell_count = board.cell_count();
  std::vector<int> open_cells;
  for (int cell = 1; cell <= cell_count; ++cell) {
    if (HasSeveral(board.mask(cell))) open_cells.push_back(cell);
  }
  if (open_cells.empty()) return false;
  // An attempt is always set back: of its placements only the trace mark and the method of
  // the last procedure entry stay, the same for every attempt.
  board.MarkPlacement();

  std::vector<int> agreeing;
  std::vector<DigitMask> outcome(static_cast<size_t>(cell_count) + 1, 0);
  for (int tried : open_cells) {
    const DigitMask tried_candidates = board.mask(tried);
    // When the first attempt decides only the tried cell, the second decides it otherwise and
    // nothing can agree.
    if (!CanDecideOthers(board, tried,
                         static_cast<DigitMask>(tried_candidates & -tried_candidates))) {
      continue;
    }
    bool first_attempt = true;
    for (DigitMask rest = tried_candidates; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      board.AttemptValue(tried, static_cast<DigitMask>(rest & -rest));
      if (first_attempt) {
        // The cells an attempt decides are among those it changed.
        agreeing.clear();
        for (const Board::Change& change : board.attempt_changes()) {
          const DigitMask mask = board.mask(change.cell);
          if (IsSingle(mask)) {
            agreeing.push_back(change.cell);
            outcome[change.cell] = mask;
          }
        }
        std::sort(agreeing.begin(), agreeing.end());
        agreeing.erase(std::unique(agreeing.begin(), agreeing.end()), agreeing.end());
      } else {
        std::erase_if(agreeing, [&](int cell) { return board.mask(cell) != outcome[cell]; });
      }
      board.UndoAttempt();
      first_attempt = false;
      // Once nothing agrees, the remaining attempts cannot change the outcome.
      if (agreeing.empty()) break;
    }
    if (agreeing.empty()) continue;

    const int cell = agreeing.front();
    const DigitMask value = outcome[cell];
    const char digit = kAllDigits[LowestDigit(value)];
    board.set_current_method(kMethodAttempts);
    board.MarkMethod();
    board.LogStep(kMethodAttempts, '\0', cell, std::string_view(&digit, 1),
                  board.geometry().CellRef(tried), board.MaskString(tried_candidates));
    board.set_mask(cell, value);
    board.PlaceValue(cell);
    return true;
  }
  return false;
}

}  // namespace zentha
