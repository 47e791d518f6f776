// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden subsets: n digits (n = 2, 3, 4) that a unit allows in exactly the same n
// cells reduce those cells to the n digits.
#include <array>

#include "engine/methods.h"

namespace zentha {

bool LookForHiddenSubsets(Board& board, const Place& place) {
  const int* cells_of_unit = place.cells;
  const int side = board.grid_side();
  // The digits that stand in two to four cells of the unit (decided cells too), counted
  // for all digits at once: three bits of a count per digit, and whether it passed seven.
  DigitMask bit0 = 0, bit1 = 0, bit2 = 0, over = 0;
  for (int p = 0; p < side; ++p) {
    DigitMask carry = board.mask(cells_of_unit[p]);
    DigitMask next = bit0 & carry;
    bit0 ^= carry;
    carry = next;
    next = bit1 & carry;
    bit1 ^= carry;
    carry = next;
    next = bit2 & carry;
    bit2 ^= carry;
    over |= next;
  }
  // The digits standing in exactly n cells, for n = 2, 3, 4: n of them at least can make a
  // subset of n.
  std::array<DigitMask, 5> of_count{};
  of_count[2] = static_cast<DigitMask>(~over & ~bit2 & bit1 & ~bit0);
  of_count[3] = static_cast<DigitMask>(~over & ~bit2 & bit1 & bit0);
  of_count[4] = static_cast<DigitMask>(~over & bit2 & ~bit1 & ~bit0);
  DigitMask wanted = 0;
  for (int n = 2; n <= 4; ++n) {
    if (CountDigits(of_count[n]) < n) of_count[n] = 0;
    wanted |= of_count[n];
  }
  if (wanted == 0) return false;

  // Per wanted digit: its count and its cells in walking order. Taken once for all sizes; the
  // other digits keep a count of 0.
  std::array<int, 16> count{};
  std::array<std::array<int, 4>, 16> cells;
  for (int p = 0; p < side; ++p) {
    const int cell = cells_of_unit[p];
    for (DigitMask rest = board.mask(cell) & wanted; rest != 0;
         rest &= static_cast<DigitMask>(rest - 1)) {
      const int d = LowestDigit(rest);
      if (++count[d] <= 4) cells[d][count[d] - 1] = cell;
    }
  }

  bool result = false;
  // At most one group per digit, each at most all digits.
  struct Group {
    std::array<int, 16> digits;
    int size = 0;
  };
  std::array<Group, 16> groups;
  for (int n = 2; n <= 4; ++n) {
    // Digits of count n, grouped by their first cell, in the order the groups were started.
    int group_count = 0;
    for (DigitMask rest = of_count[n]; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      const int d = LowestDigit(rest);
      Group* joined = nullptr;
      for (int i = 0; i < group_count && joined == nullptr; ++i) {
        Group& group = groups[i];
        if (cells[group.digits[group.size - 1]][0] == cells[d][0]) joined = &group;
      }
      if (joined == nullptr) {
        joined = &groups[group_count++];
        joined->size = 0;
      }
      joined->digits[joined->size++] = d;
    }
    for (int g_index = 0; g_index < group_count; ++g_index) {
      const Group& found = groups[g_index];
      if (found.size != n) continue;
      const auto& group = found.digits;
      const int first = group[0];
      bool same_cells = true;
      for (int i = 1; i < n && same_cells; ++i) {
        for (int s = 0; s < n; ++s) {
          if (cells[group[i]][s] != cells[first][s]) {
            same_cells = false;
            break;
          }
        }
      }
      if (!same_cells) continue;
      DigitMask digits = 0;
      for (int i = 0; i < n; ++i) digits |= DigitBit(group[i]);
      bool applied_before = true;
      for (int s = 0; s < n; ++s) applied_before &= board.mask(cells[first][s]) == digits;
      if (applied_before) continue;

      const auto& subset_cells = cells[first];
      board.LogStep({.kind = StepKind::kHiddenSubset,
                     .cells = StepCells(subset_cells[0], subset_cells[1], n > 2 ? subset_cells[2] : kNoCell,
                                        n > 3 ? subset_cells[3] : kNoCell),
                     .digits = digits});
      result = true;
      for (int s = 0; s < n; ++s) board.Narrow(cells[first][s], digits);
    }
  }
  return result;
}

}  // namespace zentha
