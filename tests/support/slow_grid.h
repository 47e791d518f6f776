// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentha::testing {

// A 16x16 grid of 60 digits, none clashing, found among random ones: an exact search does not
// decide in two minutes whether it has a solution.
inline constexpr std::string_view kSlowToCount16 =
    "030000E500000000090000F00800000D0080CA3000E0000G000F0000200B0000060E000000A000000000A000"
    "10000G400002000000000000900C000000000008000000B009060000E0400000000C000000010020000D4E00"
    "F0ADG00000000000000000000F002000000000A60C280000001050000300060000900207E6000B10";

}  // namespace zentha::testing
