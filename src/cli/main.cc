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
  int exit_code = 0;
  zentha::cli::AddSolveCommand(app, exit_code);
  zentha::cli::AddRateCommand(app, exit_code);
  zentha::cli::AddCreateCommand(app, exit_code);
  zentha::cli::AddBookCommand(app, exit_code);
#ifdef ZENTHA_WITH_PRINT
  zentha::cli::AddPrintCommand(app, exit_code);
#endif
  CLI11_PARSE(app, argc, argv);
  return exit_code;
}
