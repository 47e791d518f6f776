// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku: the solver engine without windows.
#include "cli/zsudoku_app.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef ZENTHA_WITH_PRINT
#include "cli/print_program.h"
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // The worker threads build each puzzle's output and the writing thread frees it a batch at
  // a time: memory freed at the top of a thread's heap is kept for the next batch instead of
  // going back to the system and faulting in again.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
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
