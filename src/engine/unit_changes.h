// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace zentha {

// When each block, row and column last changed. Every change of a cell's candidates stamps the
// cell's three units with a new time, so a solving method can pass over a place it looked at
// before, found nothing in, and whose units have not changed since: looking again would find
// nothing again.
class UnitChanges {
 public:
  using Time = std::uint64_t;
  // Units as bits: block b is bit b, row r bit side + r, column c bit 2 * side + c.
  using UnitSet = std::uint64_t;

  void Init(const Geometry& geometry) {
    const int side = geometry.grid_side();
    side_ = side;
    size_ = geometry.grid_size();
    stack_blocks_.assign(static_cast<size_t>(size_), 0);
    for (int b = 0; b < side; ++b) stack_blocks_[static_cast<size_t>(b % size_)] |= Block(b);
    stamps_.assign(static_cast<size_t>(3 * side), now_);
    cell_units_.assign(static_cast<size_t>(geometry.cell_count()), 0);
    unit_numbers_.assign(static_cast<size_t>(geometry.cell_count()), {});
    for (int cell = 0; cell < geometry.cell_count(); ++cell) {
      cell_units_[cell] =
          Block(geometry.Block(cell)) | Row(geometry.Row(cell)) | Column(geometry.Column(cell));
      unit_numbers_[cell] = {static_cast<std::uint8_t>(geometry.Block(cell)),
                             static_cast<std::uint8_t>(side + geometry.Row(cell)),
                             static_cast<std::uint8_t>(2 * side + geometry.Column(cell))};
    }
    NoteAll();
  }

  // The number of a unit among the bits of a UnitSet.
  int UnitNumber(UnitKind kind, int index) const {
    return kind == UnitKind::kBlock ? index : kind == UnitKind::kRow ? side_ + index
                                                                     : 2 * side_ + index;
  }
  UnitSet Unit(UnitKind kind, int index) const { return UnitSet{1} << UnitNumber(kind, index); }
  UnitSet Block(int b) const { return UnitSet{1} << b; }
  UnitSet Row(int r) const { return UnitSet{1} << (side_ + r); }
  UnitSet Column(int c) const { return UnitSet{1} << (2 * side_ + c); }
  // Rows first .. first + count - 1, and the same of columns.
  UnitSet Rows(int first, int count) const {
    return ((UnitSet{1} << count) - 1) << (side_ + first);
  }
  UnitSet Columns(int first, int count) const {
    return ((UnitSet{1} << count) - 1) << (2 * side_ + first);
  }
  // The blocks of a band (a row of blocks, from the top) and of a stack (from the left).
  UnitSet BandBlocks(int band) const { return ((UnitSet{1} << size_) - 1) << (band * size_); }
  UnitSet StackBlocks(int stack) const { return stack_blocks_[static_cast<size_t>(stack)]; }
  UnitSet UnitsOf(int cell) const { return cell_units_[cell]; }

  Time now() const { return now_; }
  void NoteCell(int cell) {
    ++now_;
    for (std::uint8_t unit : unit_numbers_[cell]) stamps_[unit] = now_;
  }
  // Stamps the given units, for many changes at once.
  void NoteUnits(UnitSet units) {
    if (units == 0) return;
    ++now_;
    for (; units != 0; units &= units - 1) {
      stamps_[static_cast<size_t>(__builtin_ctzll(units))] = now_;
    }
  }
  void NoteAll() {
    ++now_;
    for (Time& stamp : stamps_) stamp = now_;
  }
  bool UnchangedSince(UnitSet units, Time time) const {
    for (; units != 0; units &= units - 1) {
      if (stamps_[static_cast<size_t>(__builtin_ctzll(units))] > time) return false;
    }
    return true;
  }

 private:
  int side_ = 9;
  int size_ = 3;
  std::vector<UnitSet> stack_blocks_;
  Time now_ = 1;
  std::vector<Time> stamps_;
  std::vector<UnitSet> cell_units_;
  // Per cell: the numbers of its block, row and column, as bits of a UnitSet count them.
  std::vector<std::array<std::uint8_t, 3>> unit_numbers_;
};

}  // namespace zentha
