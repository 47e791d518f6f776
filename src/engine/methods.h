#pragma once

#include <array>

#include "engine/board.h"

namespace zentha {

// Of the digits in groups[0..count), those that exactly one group holds.
inline DigitMask DigitsInOneGroup(const std::array<DigitMask, 4>& groups, int count) {
  DigitMask once = 0;
  DigitMask twice = 0;
  for (int i = 0; i < count; ++i) {
    twice = static_cast<DigitMask>(twice | (once & groups[i]));
    once = static_cast<DigitMask>(once | groups[i]);
  }
  return static_cast<DigitMask>(once & ~twice);
}

// The seven solving methods in the order the driver tries them. Each returns true when it
// changed the board.

// Method 2: a digit that only one cell of a block, row or column still allows.
bool PlaceHiddenSingles(Board& board);
// Method 3: a digit of a row or column confined to one block leaves the rest of that block.
bool EliminateClaiming(Board& board);
// Method 4: a digit of a block confined to one row or column leaves the rest of that line.
bool EliminatePointing(Board& board);
// Method 5: n digits confined to the same n cells of a unit (n = 2, 3, 4).
bool ApplyHiddenSubsets(Board& board);
// Method 6: four equal two-digit cells at the corners of a rectangle inside a band or stack.
bool ResolveSquares(Board& board);
// Method 7: two cells of a unit with the same two digits clear them from the unit.
bool EliminateNakedPairs(Board& board);
// Method 8: a cell that every candidate of another cell decides the same way.
bool TryPlacements(Board& board);

}  // namespace zentha
