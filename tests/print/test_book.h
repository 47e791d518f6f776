// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book/puzzle_book.h"

namespace zentha::print::testing {

// Two 9 x 9 puzzles with one solution each.
inline const std::vector<std::string> kBookPuzzles = {
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
};

// A book file in a folder of its own, removed with the object, holding the two puzzles in
// each given 9 x 9 level's section.
class TestBook {
 public:
  explicit TestBook(const std::vector<int>& levels, const std::string& name = "book") {
    folder_ = std::filesystem::temp_directory_path() /
              ("zentha-print-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "Sudokubook.sbk").string();
    std::ofstream out(path_, std::ios::binary);
    for (const int level : levels) {
      out << "[" << BookSection(3, level) << "]\r\n";
      for (size_t k = 0; k < kBookPuzzles.size(); ++k) {
        std::string stored = kBookPuzzles[k];
        out << k + 1 << "=" << EncodeBookPuzzle(stored) << "\r\n";
      }
    }
  }
  ~TestBook() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TestBook(const TestBook&) = delete;
  TestBook& operator=(const TestBook&) = delete;

  const std::string& path() const { return path_; }
  std::filesystem::path folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace zentha::print::testing
