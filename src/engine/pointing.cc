// Method 4: a digit whose places in a block all lie in one row (or column) is struck from the
// rest of that line outside the block.
#include <array>

#include "engine/methods.h"

namespace zentha {
namespace {

// Strikes digit d from the line cells line_cell(k) for the indexes k outside the block.
template <typename LineCell>
bool StrikeAlongLine(Board& board, int block, int d, char unit, std::string_view line_name,
                     int block_band, LineCell line_cell) {
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const DigitMask bit = DigitBit(d);
  const char digit = kAllDigits[d];
  const std::string_view digit_text(&digit, 1);
  bool header_written = false;
  for (int k = 0; k < side; ++k) {
    if (k / g.grid_size() == block_band) continue;
    const int t = line_cell(k);
    if (board.CandidateCount(t) <= 1 || (board.mask(t) & bit) == 0) continue;
    board.MarkMethod();
    if (!header_written) {
      board.LogStep(kMethodPointing, unit, g.BlockCell(block, 0), digit_text, line_name);
      header_written = true;
    }
    board.set_mask(t, board.mask(t) & static_cast<DigitMask>(~bit));
    board.LogStep(kMethodPointing, '\0', t, digit_text);
    if (board.CandidateCount(t) == 1) board.PlaceValue(t);
  }
  return header_written;
}

}  // namespace

bool EliminatePointing(Board& board) {
  board.set_current_method(kMethodPointing);
  const Geometry& g = board.geometry();
  const int side = board.grid_side();
  const int size = g.grid_size();
  bool result = false;
  for (int b = 0; b < side; ++b) {
    // Per digit, the rows and the columns of the block's undecided cells that allow it.
    std::array<std::uint32_t, 16> rows{};
    std::array<std::uint32_t, 16> columns{};
    for (int p = 0; p < side; ++p) {
      const int cell = g.BlockCell(b, p);
      DigitMask mask = board.mask(cell);
      if (CountDigits(mask) <= 1) continue;
      for (int d = 0; mask != 0; ++d, mask >>= 1) {
        if (mask & 1u) {
          rows[d] |= 1u << g.Row(cell);
          columns[d] |= 1u << g.Column(cell);
        }
      }
    }
    auto single = [](std::uint32_t set) { return set != 0 && (set & (set - 1)) == 0; };
    for (int d = 0; d < side; ++d) {
      if (!single(rows[d])) continue;
      const int r = __builtin_ctz(rows[d]);
      const char letter = static_cast<char>('A' + r);
      result |= StrikeAlongLine(board, b, d, 'R', std::string_view(&letter, 1), b % size,
                                [&](int k) { return g.RowCol(r, k); });
    }
    for (int d = 0; d < side; ++d) {
      if (!single(columns[d])) continue;
      const int c = __builtin_ctz(columns[d]);
      const std::string number = std::to_string(c + 1);
      result |= StrikeAlongLine(board, b, d, 'C', number, b / size,
                                [&](int k) { return g.RowCol(k, c); });
    }
  }
  return result;
}

}  // namespace zentha
