// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_options.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace zentha::cli {
namespace {

// The value of a text of decimal digits; false for anything else, or a number beyond 64 bits.
bool ParseDecimal(const std::string& text, std::uint64_t& value) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return false;
  }
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

CLI::Validator WholeNumber(std::uint64_t low, std::uint64_t high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        std::uint64_t value = 0;
        if (ParseDecimal(text, value) && value >= low && value <= high) {
          text = std::to_string(value);  // without leading zeros, which CLI11 reads as octal
          return "";
        }
        return text + " is not a whole number from " + std::to_string(low) + " to " +
               std::to_string(high);
      },
      "");
}

CLI::Validator OneOfNumbers(std::initializer_list<std::uint64_t> allowed) {
  const std::vector<std::uint64_t> values(allowed);
  std::string words;  // "1, 2 or 4", for the message
  std::string list;   // "{1,2,4}", for the help
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) words += i + 1 == values.size() ? " or " : ", ";
    words += std::to_string(values[i]);
    list += (i > 0 ? "," : "") + std::to_string(values[i]);
  }
  return CLI::Validator(
      [values, words](std::string& text) -> std::string {
        std::uint64_t value = 0;
        if (ParseDecimal(text, value) &&
            std::find(values.begin(), values.end(), value) != values.end()) {
          text = std::to_string(value);
          return "";
        }
        return text + " is not " + words;
      },
      "{" + list + "}");
}

}  // namespace zentha::cli
