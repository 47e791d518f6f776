// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zentha::cli {

// How solve, rate and create write a puzzle: a JSON object per line (the default), a plain
// line ("line"), or CSV rows under a header row ("csv").
enum class OutputFormat { kJson, kLine, kCsv };

// Adds --format to a command.
void AddFormatOption(CLI::App* command, OutputFormat& format);

// One CSV row (RFC 4180): a field holding a comma, a quote or a line end is quoted, its quotes
// doubled. No line end.
std::string CsvRow(const std::vector<std::string>& fields);

// A number as the JSON output writes it, for the other formats to write it alike.
std::string NumberText(double value);

}  // namespace zentha::cli
