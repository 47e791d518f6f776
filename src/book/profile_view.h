// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/safe_file.h"
#include "engine/host.h"

namespace zentha {

// A profile (INI) file read once into memory: its bytes and where each line starts and ends.
// Every profile operation reads the file through a view, so that a book operation that asks
// many questions of a big book reads and splits it only once, and a write changes the bytes
// only where it must. The lookups tell a missing file or section to the user exactly as the
// line-by-line operations describe ("File Not Found", "Section Not Found.").
// The section name of a header line "[name]", as the name is matched: blanks around the
// brackets and around the name are ignored, case is not. nullopt for any other line.
std::optional<std::string_view> SectionHeaderName(std::string_view line);
// The value of a key line as a lookup hands it back: the text after the first "=", blanks and
// one pair of enclosing quotes dropped.
std::string_view KeyLineValue(std::string_view line);

class ProfileView {
 public:
  enum class State { kMissing, kUnreadable, kRead };

  // Reads the whole file; a path that is not a regular file counts as missing. A file being
  // written in place is read from the copy of its old contents kept beside it, and a file
  // that changes while it is read is read again. A file that vanishes between its look-up
  // and its opening (as a replaced file does for a moment on some FUSE filesystems) is read
  // once more after the lock's holder is done; `locked` says the caller holds it already.
  static ProfileView Read(const std::string& path, bool locked = false);

  const std::string& path() const { return path_; }
  State state() const { return state_; }
  // The file's lines, without their line ends.
  size_t line_count() const { return lines_.size(); }
  std::string_view line(size_t index) const { return Text(index); }
  // What was read, to check before a write that the file is still so.
  ReadState read_state() const { return ReadState{stamp_, bytes_}; }
  // True when the file's last line has no line end (a lone CR counts as none).
  bool last_line_cut() const;

  // As the profile operations of the same names (profile_file.h), on this view.
  int NumKeys(std::string_view section, Host& host) const;
  std::string GetKey(std::string_view section, int index, Host& host) const;
  std::string GetKeyValue(std::string_view section, std::string_view key, Host& host,
                          int max_length) const;
  bool SectionExists(std::string_view section, Host& host) const;

  // True when a key line of the section holds exactly that value and is the one its key name
  // finds (the first line of that name). Tells nothing to the user.
  bool SectionHoldsValue(std::string_view section, std::string_view value) const;

  // The smallest key number from `first` on whose decimal text no key line of the section
  // has, compared as the writer compares key names (case and surrounding blanks ignored).
  int FreeKeyNumber(std::string_view section, int first) const;

  // The file's new contents after setting a key's value (see WriteKeyValue): the old bytes,
  // unchanged but for the one line, as pieces to be written one after the other. The pieces
  // point into this view and into `scratch`, which must outlive them.
  std::vector<std::string_view> WithKeyValue(std::string_view section, std::string_view key,
                                             std::string_view value, std::string& scratch) const;

 private:
  struct Line {
    size_t begin = 0;        // offset of the line's first byte
    size_t length = 0;       // the text, without the line end
    uint8_t end_length = 0;  // "\r\n" 2, "\n" or a lone "\r" at the end of the file 1, "" 0
  };

  std::string_view Text(size_t line) const;
  std::string_view Ending(size_t line) const;
  bool IsKey(size_t line) const;
  // Index of the line equal to "[" + section + "]", or -1.
  long FindHeader(std::string_view section) const;
  // The lines [begin, end) of the section; begin is -1 when there is none.
  void FindSection(std::string_view section, long& begin, long& end) const;
  // The first key line in [begin, end) whose name is the key's, or -1.
  long FindKey(long begin, long end, std::string_view key) const;
  bool ReportMissingFile(Host& host) const;

  std::string path_;
  State state_ = State::kMissing;
  std::string bytes_;
  FileStamp stamp_;
  std::vector<Line> lines_;
};

}  // namespace zentha
