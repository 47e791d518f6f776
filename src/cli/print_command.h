#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// Adds "zsudoku print": puzzles from files or from the book, one, two or four to a page, into
// a PDF file, laid out as the program prints them.
void AddPrintCommand(CLI::App& app, int& exit_code);

}  // namespace zentha::cli
