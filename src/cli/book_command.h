// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>
#include <vector>

namespace zentha::cli {

// Adds "zsudoku book" with its commands fill, fetch, add and list.
void AddBookCommand(CLI::App& app, int& exit_code);

// What a look through a book file found: the puzzles of each of its sections, in file order,
// and every line that is not what the book expects, as "path:line: problem".
struct BookScan {
  struct Section {
    std::string name;
    int puzzles = 0;
    int damaged = 0;
  };
  bool readable = false;
  std::vector<Section> sections;
  std::vector<std::string> problems;
};
BookScan ScanBook(const std::string& path);

}  // namespace zentha::cli
