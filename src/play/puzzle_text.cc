// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/puzzle_text.h"

namespace zentha::play {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

std::string ReadField(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  line.remove_prefix(start);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const size_t close = line.find('"');
    // Commas and blanks inside the quotes are kept, and whatever follows the closing quote is
    // dropped. Without a closing quote, find gives npos and the rest of the line is taken.
    return std::string(line.substr(0, close));
  }
  // Without a comma the whole line stays; "  530 , easy" becomes "530" once the trailing blanks
  // go.
  line = line.substr(0, line.find(','));
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return std::string(line);
}

std::vector<std::string> PuzzleTextFields(std::string_view text) {
  std::vector<std::string> fields;
  for (;;) {
    // A final line end yields one more, empty field, which the trimming after the loop removes.
    // Empty lines between others stay, so "12\n\n34\n" gives "12", "" and "34".
    const size_t end = text.find('\n');
    fields.push_back(ReadField(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

// `side` is the full side of the grid, not of a block: for 9, a first field of 81 characters is
// enough, whatever follows. Otherwise the first nine fields must have nine characters each, and
// later ones are ignored.
PuzzleForm FormOfFields(const std::vector<std::string>& fields, int side) {
  const auto width = static_cast<size_t>(side);
  if (!fields.empty() && fields.front().size() == width * width) return PuzzleForm::kOneLine;
  if (fields.size() < width) return PuzzleForm::kNone;
  for (size_t i = 0; i < width; ++i) {
    if (fields[i].size() != width) return PuzzleForm::kNone;
  }
  return PuzzleForm::kRows;
}

}  // namespace zentha::play
