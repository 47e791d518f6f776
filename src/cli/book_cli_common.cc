// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/book_cli_common.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <limits>

#include "book/level_names.h"
#include "book/program_files.h"
#include "cli/number_options.h"

namespace zentha::cli {

// The callback writes through `this` when the command line is parsed, so the SeedFlag must stay at
// its address until then. `given` tells "--seed 0" from no option.
void SeedFlag::Add(CLI::App* command) {
  command
      ->add_option_function<std::uint64_t>(
          "--seed",
          [this](const std::uint64_t& value) {
            seed = value;
            given = true;
          },
          "Seed of the random numbers, so that a run can be repeated (default: the clock)")
      ->type_name("N")
      ->transform(WholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
}

// Each step can be undone (a shifted XOR, or an odd factor modulo 2^64), so two indexes of one run
// never share a seed.
std::uint64_t PuzzleSeed(std::uint64_t run_seed, std::uint64_t index) {
  std::uint64_t z = index;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return run_seed ^ z ^ (z >> 31);
}

int ParseLevel(const std::string& text) {
  // "3" gives 3; "10" has two characters, matches no name either and ends at -1.
  if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kLevelCount) return text[0] - '0';
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string_view name = LevelNames(level);
    // Equal lengths come first, as std::equal would read past the end of a shorter text.
    if (name.size() == text.size() &&
        std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
          // tolower is undefined for a negative char, hence the casts.
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      return level;
    }
  }
  return -1;
}

std::string CheckLevel(const std::string& text) {
  // To CLI11 an empty string means the value passed; other text is the error shown.
  if (ParseLevel(text) >= 0) return "";
  return "a level is 0 to 6 or one of Easy, Mild, Moderate, Difficult, Hard, Harder, Hardest";
}

std::optional<std::string> BookPathOrDefault(const std::string& given,
                                             const std::string& program_folder) {
  // A given path is returned as it is; only the default book is prepared.
  if (!given.empty()) return given;
  const ProgramFiles files = LocateProgramFiles(program_folder);
  const MessageText problem = PrepareUserBook(files);
  if (!problem.empty()) {
    std::cerr << "zsudoku: " << problem.English() << "\n";
    return std::nullopt;
  }
  return files.book.string();
}

bool EmptyBookPathGiven(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") return false;
    // A closing "--book" with nothing after it does not count here.
    if (arg == "--book=" || (arg == "--book" && i + 1 < argc && *argv[i + 1] == '\0')) return true;
  }
  return false;
}

std::string ProgramFolder() {
  const std::filesystem::path folder = RunningProgramFolder();
  if (!folder.empty()) return folder.string();
  // With the error code, a failure gives an empty path instead of throwing.
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

}  // namespace zentha::cli
