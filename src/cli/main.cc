// zsudoku: the solver engine without windows.
#include <CLI/CLI.hpp>

#include "cli/book_command.h"
#include "cli/create_command.h"
#ifdef ZENTHA_WITH_PRINT
#include "cli/print_command.h"
#endif
#include "cli/rate_command.h"
#include "cli/solve_command.h"

int main(int argc, char** argv) {
  CLI::App app{
      "zsudoku: solve Sudoku puzzles (9x9 and 16x16) the way a person does, with a\n"
      "step-by-step solving procedure and a difficulty score."};
  app.require_subcommand(1);
  app.set_version_flag("--version", "zsudoku " ZENTHA_VERSION);
  app.footer(
      "Exit status: 0 success; 1 when some input or output failed (a bad puzzle line, a\n"
      "book or file that could not be written, a level that could not be created); 2 for\n"
      "a usage error (an unknown option, a bad or missing value).");
  int exit_code = 0;
  zentha::cli::AddSolveCommand(app, exit_code);
  zentha::cli::AddRateCommand(app, exit_code);
  zentha::cli::AddCreateCommand(app, exit_code);
  zentha::cli::AddBookCommand(app, exit_code);
#ifdef ZENTHA_WITH_PRINT
  zentha::cli::AddPrintCommand(app, exit_code);
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version end the run with 0; every other parse error is a usage error.
    return app.exit(error) == 0 ? 0 : 2;
  }
  return exit_code;
}
