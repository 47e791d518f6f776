// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/zsudoku_app.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "book/licence.h"
#include "cli/book_cli_common.h"
#include "cli/book_command.h"
#include "cli/create_command.h"
#include "cli/hint_command.h"
#include "cli/rate_command.h"
#include "cli/solve_command.h"
#include "cli/standard_streams.h"

namespace zentha::cli {

// Builds the command line parser, lets each command add itself, parses the arguments and returns
// the exit status. A command runs from its callback inside parse and leaves its status in
// exit_code, which all of them hold by reference; it therefore has to be declared before they are
// added and live until parse is done.
int RunZsudoku(int argc, char** argv, const PrintRunner& print) {
  FillClosedStandardStreams();
  CLI::App app{
      "zsudoku: solve Sudoku puzzles (9x9 and 16x16) the way a person does, with a\n"
      "step-by-step solving procedure and a difficulty score."};
  // Exactly one command must be given; a run without one ends as a usage error.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("zsudoku " ZENTHA_VERSION "\n") + kLicenceNotice);
  app.footer(
      "Exit status: 0 success; 1 when some input or output failed (a bad puzzle line, a\n"
      "book or file that could not be written, a level that could not be created); 2 for\n"
      "a usage error (an unknown option, a bad or missing value).");
  int exit_code = 0;
  AddSolveCommand(app, exit_code);
  AddRateCommand(app, exit_code);
  AddCreateCommand(app, exit_code);
  AddHintCommand(app, exit_code);
  AddBookCommand(app, exit_code);
  // An empty function object tests false, and the command is then not added.
  if (print) AddPrintCommand(app, print, exit_code);
  // Tested before parsing, so that no command has run when this usage error is reported.
  if (EmptyBookPathGiven(argc, argv)) {
    std::cerr << "--book: the book's path is empty\nRun with --help for more information.\n";
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version end the run with 0; every other parse error is a usage error.
    return app.exit(error) == 0 ? 0 : 2;
  }
  return exit_code;
}

}  // namespace zentha::cli
