// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentha {

enum class UnitKind : std::uint8_t { kNone, kRow, kColumn, kBlock };

// Candidate digits of one cell: bit i stands for the i-th character of the digit set.
using DigitMask = std::uint16_t;

inline constexpr std::string_view kAllDigits = "123456789ABCDEFG";

// The 0-based index of each character of kAllDigits, -1 for every other character.
inline constexpr std::array<std::int8_t, 256> kDigitIndexOfChar = [] {
  std::array<std::int8_t, 256> index{};
  index.fill(-1);
  for (size_t d = 0; d < kAllDigits.size(); ++d) {
    index[static_cast<unsigned char>(kAllDigits[d])] = static_cast<std::int8_t>(d);
  }
  return index;
}();
// 0-based index of ch among the first `side` digits, or -1 when it is not one of them.
inline int DigitIndexOf(char ch, int side) {
  const int index = kDigitIndexOfChar[static_cast<unsigned char>(ch)];
  return index < side ? index : -1;
}

// The block side of a puzzle string of 81 (9x9) or 256 (16x16) cells; 0 for other lengths.
inline int GridSizeOfLength(size_t length) {
  if (length == 81) return 3;
  if (length == 256) return 4;
  return 0;
}

// Grid geometry: block side (3 or 4), cell numbering and the unit table.
// Cells are numbered 0..cell_count() - 1 row by row; rows, columns, blocks and positions
// inside a block are 0-based, blocks and positions row by row.
class Geometry {
 public:
  // A block side of 0 is read as 3; any other value than 3 or 4 is clamped to them.
  explicit Geometry(int grid_size = 3);
  // The geometry of a block side, made once and shared by every board of that size.
  static const Geometry& Of(int grid_size);

  int grid_size() const { return grid_size_; }
  int grid_side() const { return grid_side_; }
  int cell_count() const { return cell_count_; }
  std::string_view digit_set() const { return kAllDigits.substr(0, grid_side_); }
  DigitMask full_mask() const { return static_cast<DigitMask>((1u << grid_side_) - 1); }

  // Unit table, kind 0: the cell in row r, column c.
  int RowCol(int r, int c) const { return r * grid_side_ + c; }
  // Unit table, kind 1: the cell at position p of block b.
  int BlockCell(int b, int p) const { return block_cells_[b * grid_side_ + p]; }

  // The cells of a row, a column or a block in walking order (a block's row by row):
  // grid_side() entries.
  const int* UnitCells(UnitKind kind, int index) const {
    const int first = kind == UnitKind::kRow ? 0 : kind == UnitKind::kColumn ? 1 : 2;
    return &unit_cells_[static_cast<size_t>((first * grid_side_ + index) * grid_side_)];
  }

  int Row(int cell) const { return cell / grid_side_; }
  int Column(int cell) const { return cell % grid_side_; }
  int Block(int cell) const {
    return grid_size_ * (Row(cell) / grid_size_) + Column(cell) / grid_size_;
  }

  // The cells of a cell's block, row and column, in that order, each walked by position:
  // 3 x grid_side() entries, the cell itself among them.
  const int* Units(int cell) const { return &units_[static_cast<size_t>(cell) * 3 * grid_side_]; }
  // The distinct other cells of a cell's block, row and column in the order Units() first
  // meets them: peer_count() entries (20 on 9x9, 39 on 16x16).
  const int* Peers(int cell) const { return &peers_[static_cast<size_t>(cell) * peer_count_]; }
  int peer_count() const { return peer_count_; }
  // Sets of cells are cell_words() 64-bit words, cell c at bit c % 64 of word c / 64: two
  // on 9x9, four on 16x16.
  int cell_words() const { return cell_words_; }
  // A cell's peers as three sets: in its block, in the rest of its row and in the rest of its
  // column. Taken in this order, each in cell order, they are Peers() in its order.
  const std::uint64_t* PeerParts(int cell) const {
    return &peer_parts_[static_cast<size_t>(cell) * 3 * cell_words_];
  }

  // The cell as the user sees it: row letter and 1-based column number, "A1" .. "P16".
  const std::string& CellRef(int cell) const { return refs_[cell]; }

  // 0-based index of ch in the digit set, or -1 when it is not a digit of this grid.
  int DigitIndex(char ch) const { return DigitIndexOf(ch, grid_side_); }
  char Digit(int index) const { return kAllDigits[index]; }

 private:
  int grid_size_;
  int grid_side_;
  int cell_count_;
  std::vector<int> block_cells_;
  std::vector<int> units_;
  std::vector<int> unit_cells_;  // rows, then columns, then blocks
  int peer_count_;
  std::vector<int> peers_;
  int cell_words_;
  std::vector<std::uint64_t> peer_parts_;
  std::vector<std::string> refs_;
};

// Number of candidates in a mask, from a table of the counts of each byte: inline and quick
// on processors without a population-count instruction too.
inline constexpr std::array<std::uint8_t, 256> kByteDigitCounts = [] {
  std::array<std::uint8_t, 256> counts{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned rest = byte; rest != 0; rest &= rest - 1) ++counts[byte];
  }
  return counts;
}();
inline int CountDigits(DigitMask mask) {
  return kByteDigitCounts[mask & 0xFFu] + kByteDigitCounts[mask >> 8];
}
// Exactly one candidate: the cell is decided.
inline bool IsSingle(DigitMask mask) { return mask != 0 && (mask & (mask - 1)) == 0; }
// Two candidates or more.
inline bool HasSeveral(DigitMask mask) { return (mask & (mask - 1)) != 0; }
// 0-based digit index of the lowest candidate; mask must not be 0.
inline int LowestDigit(DigitMask mask) { return __builtin_ctz(mask); }
inline DigitMask DigitBit(int index) { return static_cast<DigitMask>(1u << index); }

}  // namespace zentha
