// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

#include "cli/book_cli_common.h"

namespace zentha::cli {

// The options of "zsudoku print" as given.
struct PrintFlags {
  std::string pdf;
  int per_page = 1;
  bool names = false;
  bool solutions = false;
  std::string paper = "A4";
  CLI::Option* book_option = nullptr;
  std::string book;
  std::string levels;
  int count = 0;
  bool random = false;
  int size = 9;
  bool no_create = false;
  SeedFlag seed;
  std::vector<std::string> files;

  bool from_book() const { return book_option != nullptr && book_option->count() > 0; }
};

// What "zsudoku print" does once its options are read: its exit status.
using PrintRunner = std::function<int(const PrintFlags& flags, const CLI::App& command)>;

// Adds "zsudoku print": puzzles from files or from the book, one, two or four to a page, into
// a PDF file, laid out as the program prints them. The options and their help are read here;
// run does the printing.
void AddPrintCommand(CLI::App& app, const PrintRunner& run, int& exit_code);

}  // namespace zentha::cli
