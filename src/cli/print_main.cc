// SPDX-License-Identifier: GPL-3.0-or-later
// zsudoku-print: "zsudoku print", which draws its PDF pages with Qt. zsudoku runs it in its
// own place with its own command line, read here the same way again.
#include "cli/print_command.h"
#include "cli/zsudoku_app.h"

int main(int argc, char** argv) {
  return zentha::cli::RunZsudoku(argc, argv, zentha::cli::RunPrint);
}
