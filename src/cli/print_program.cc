// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "book/program_files.h"

namespace zentha::cli {

// Replaces the running process with the print program, found from zsudoku's own folder; control
// comes back from execv only if that failed, and the rest then reports why.
int RunPrintProgram(int argc, char** argv) {
  // Never the current folder or PATH: where the program lies follows from zsudoku's own place.
  const std::filesystem::path folder = RunningProgramFolder();
  if (folder.empty()) {
    std::cerr << "zsudoku print: zsudoku's folder could not be read from /proc/self/exe, and "
              << kPrintProgramName << " is found from there\n";
    return 1;
  }
  const std::string program = HelperProgram(folder, kPrintProgramName).string();
  // execv needs a null pointer after the last argument.
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  // Text still in the stream buffers would be lost with the old process image.
  std::cout.flush();
  std::cerr.flush();
  ::execv(program.c_str(), args.data());
  // Saved at once, since the output below may change errno.
  const int error = errno;
  if (error == ENOENT) {
    std::cerr << "zsudoku print: " << program
              << " is missing (the program that writes the PDF file)\n";
  } else {
    std::cerr << "zsudoku print: " << program << " could not be started: " << std::strerror(error)
              << "\n";
  }
  return 1;
}

}  // namespace zentha::cli
