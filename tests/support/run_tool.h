// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the command-line tool as a user runs it, for the tests of its commands.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace zentha::testing {

struct ToolRun {
  std::string out;
  std::string err;
  int status = -1;
  // The lines of standard output that are JSON objects.
  std::vector<nlohmann::ordered_json> lines;
};

// Runs "tool args" with standard input read from input_file and standard error written to
// err_file.
inline ToolRun RunTool(const std::string& tool, const std::string& args,
                       const std::string& input_file, const std::string& err_file) {
  const std::string command = tool + " " + args + " <" + input_file + " 2>" + err_file;
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ostringstream err;
  err << std::ifstream(err_file).rdbuf();
  run.err = err.str();
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!json.is_discarded() && json.is_object()) run.lines.push_back(std::move(json));
  }
  return run;
}

}  // namespace zentha::testing
