// Method 7: naked pairs. Two cells of a row, column or block with the same two digits clear
// both digits from the other cells of that unit.
#include "engine/methods.h"

namespace zentha {
namespace {

template <typename CellAt>
bool ClearPairs(Board& board, char unit, const std::string* block_ref, CellAt cell_at) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  bool result = false;
  for (int j = 0; j <= side - 2; ++j) {
    // The pair is the copy taken here, even if a placement later changes the board.
    const DigitMask pair = board.mask(cell_at(j));
    if (CountDigits(pair) != 2) continue;
    const std::string pair_text = board.MaskString(pair);
    for (int k = j + 1; k < side; ++k) {
      if (board.mask(cell_at(k)) != pair) continue;
      const int a = cell_at(j);
      const int b = cell_at(k);
      bool header_written = false;
      for (int l = 0; l < side; ++l) {
        if (l == j || l == k) continue;
        const int t = cell_at(l);
        for (char digit : pair_text) {
          const DigitMask bit = DigitBit(g.DigitIndex(digit));
          if ((board.mask(t) & bit) == 0) continue;
          board.MarkMethod();
          if (!header_written) {
            board.LogStep(kMethodNakedPairs, unit, 0, pair_text, g.CellRef(a), g.CellRef(b),
                          block_ref != nullptr ? std::string_view(*block_ref) : std::string_view());
            header_written = true;
          }
          // Struck whatever the cell's length.
          board.set_mask(t, board.mask(t) & static_cast<DigitMask>(~bit));
          result = true;
          board.LogStep(kMethodNakedPairs, '\0', t, std::string_view(&digit, 1));
          if (board.CandidateCount(t) == 1) board.PlaceValue(t);
        }
      }
    }
  }
  return result;
}

}  // namespace

bool EliminateNakedPairs(Board& board) {
  board.set_current_method(kMethodNakedPairs);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  bool result = false;
  for (int u = 0; u < side; ++u) {
    result |= ClearPairs(board, 'R', nullptr, [&](int p) { return g.RowCol(u, p); });
  }
  for (int u = 0; u < side; ++u) {
    result |= ClearPairs(board, 'C', nullptr, [&](int p) { return g.RowCol(p, u); });
  }
  for (int u = 0; u < side; ++u) {
    const std::string& top_left = g.CellRef(g.BlockCell(u, 0));
    result |= ClearPairs(board, 'B', &top_left, [&](int p) { return g.BlockCell(u, p); });
  }
  return result;
}

}  // namespace zentha
