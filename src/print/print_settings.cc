// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zentha::print {

void InitPrintSettings(PrintSettings& settings) {
  settings.print_count = 1;
  settings.print_puzzles.clear();
  settings.print_levels.clear();
  settings.puzzles_per_page = 1;
  settings.show_level_names = false;
  settings.print_solutions = false;
  settings.solutions.clear();
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  auto is_digit = [&](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
  };
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits_start = i;
  while (is_digit(i)) ++i;
  size_t mantissa_digits = i - digits_start;
  if (i < text.size() && text[i] == '.') {
    const size_t fraction_start = ++i;
    while (is_digit(i)) ++i;
    mantissa_digits += i - fraction_start;
  }
  if (mantissa_digits == 0) return 0.0;
  // An exponent counts only when digits follow it: "2e" is 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (is_digit(j)) {
      while (is_digit(j)) ++j;
      i = j;
    }
  }
  // Only the characters checked above reach strtod, so hexadecimal, "inf" and "nan" do not.
  const std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

int PrintCountFromText(std::string_view text) {
  const double value = LeadingNumber(text);
  if (!(value < kMaxPrintCount)) return kMaxPrintCount;
  if (value < 0) return 0;                         // nothing to print, however far below
  return static_cast<int>(std::nearbyint(value));  // the default rounding: halves to even
}

}  // namespace zentha::print
