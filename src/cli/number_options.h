// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <initializer_list>

namespace zentha::cli {

// Checks of a number option's text, given to CLI11's transform() so that they run before it
// turns the text into a number: only decimal digits (no sign, no "0x", no blanks), and a
// value in the range or among the allowed ones. Leading zeros are dropped (CLI11 would read
// "010" as octal). The message names the allowed values in words, e.g. "--count: -1 is not a
// whole number from 0 to 2147483647".
CLI::Validator WholeNumber(std::uint64_t low, std::uint64_t high);
CLI::Validator OneOfNumbers(std::initializer_list<std::uint64_t> allowed);

}  // namespace zentha::cli
