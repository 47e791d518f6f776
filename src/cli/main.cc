// zsudoku: the solver engine without windows.
#include "cli/zsudoku_app.h"
#ifdef ZENTHA_WITH_PRINT
#include "cli/print_program.h"
#endif

int main(int argc, char** argv) {
  zentha::cli::PrintRunner print;
#ifdef ZENTHA_WITH_PRINT
  // The PDF pages are drawn by another program, so that the other commands start without
  // loading Qt; zsudoku reads the options first, so help and usage errors need none of it.
  print = [argc, argv](const zentha::cli::PrintFlags&, const CLI::App&) {
    return zentha::cli::RunPrintProgram(argc, argv);
  };
#endif
  return zentha::cli::RunZsudoku(argc, argv, print);
}
