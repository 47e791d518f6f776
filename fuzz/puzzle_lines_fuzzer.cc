// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle lines as zsudoku reads them from a file or standard input, and the JSON line it
// writes back about each: whatever the bytes, every line is handed on or reported, and the
// output is valid JSON that gives back the line's text.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/json_line.h"
#include "cli/puzzle_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream errors;
  zentha::cli::ReadPuzzles({}, in, errors, [](const zentha::cli::PuzzleLine& line) {
    if (line.puzzle.size() != (line.grid_size == 4 ? 256u : 81u)) std::abort();
    const std::string text =
        zentha::cli::JsonLine().Add("puzzle", line.text).Add("grid", line.puzzle).Text();
    const nlohmann::json parsed = nlohmann::json::parse(text);  // throws, and so fails, if bad
    if (parsed["grid"] != line.puzzle) std::abort();
  });
  // Any text at all, as the procedure or a file name may hold.
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const nlohmann::json parsed = nlohmann::json::parse(zentha::cli::JsonLine().Add("t", raw).Text());
  if (parsed["t"].get<std::string>().size() < raw.size() / 3) std::abort();
  return 0;
}
