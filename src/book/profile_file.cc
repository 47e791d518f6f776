#include "book/profile_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

#include "book/level_names.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;

// One line of the file as stored: its text and its line ending ("\r\n", "\n" or "" for a
// last line without one).
struct RawLine {
  std::string text;
  std::string ending;
};

struct FileText {
  bool ok = false;
  std::vector<RawLine> lines;
};

FileText ReadLines(const std::string& path) {
  FileText file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return file;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return file;
  const std::string bytes = buffer.str();
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t newline = bytes.find('\n', start);
    RawLine line;
    if (newline == std::string::npos) {
      line.text = bytes.substr(start);
      start = bytes.size();
    } else {
      line.text = bytes.substr(start, newline - start);
      line.ending = "\n";
      start = newline + 1;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.ending = "\r" + line.ending;
    }
    file.lines.push_back(std::move(line));
  }
  file.ok = true;
  return file;
}

void ShowFileMissing(const std::string& path, Host& host) {
  host.ShowMessage(path + " not found.", "File Not Found", MessageIcon::kCritical);
}

void ShowFileUnreadable(const std::string& path, Host& host) {
  host.ShowMessage(path + " could not be read.", kDefaultTitle, MessageIcon::kCritical);
}

void ShowSectionMissing(std::string_view section, std::string_view suffix, Host& host) {
  host.ShowMessage("Section, " + std::string(section) + std::string(suffix) +
                       "\r\nVerify spelling and capitilization is correct.  Case-sensative.",
                   "Section Not Found.", MessageIcon::kInformation);
}

// Reads the file for a line-by-line operation; reports a missing or unreadable file.
bool ReadForScan(const std::string& path, Host& host, FileText& file) {
  if (!ProfileFileExists(path)) {
    ShowFileMissing(path, host);
    return false;
  }
  file = ReadLines(path);
  if (!file.ok) {
    ShowFileUnreadable(path, host);
    return false;
  }
  return true;
}

// Index of the line that equals "[" + section + "]" exactly, or -1.
int FindHeader(const FileText& file, std::string_view section) {
  const std::string header = "[" + std::string(section) + "]";
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (file.lines[i].text == header) return static_cast<int>(i);
  }
  return -1;
}

// ---- The value lookup and the write find the section by the same exact header line as the
// line-by-line operations, so a write never lands in a section they do not see; key names are
// compared without regard to case or surrounding blanks, as INI readers do.

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The lines [begin, end) of the first section of that name; begin is -1 when there is none.
void FindSection(const FileText& file, std::string_view section, int& begin, int& end) {
  end = static_cast<int>(file.lines.size());
  const int header = FindHeader(file, section);
  begin = header < 0 ? -1 : header + 1;
  if (begin < 0) return;
  for (int i = begin; i < end; ++i) {
    if (IsSectionLine(file.lines[static_cast<size_t>(i)].text)) {
      end = i;
      return;
    }
  }
}

// Index of the key's line within [begin, end), or -1.
int FindKey(const FileText& file, int begin, int end, std::string_view key) {
  for (int i = begin; i < end; ++i) {
    const std::string& text = file.lines[static_cast<size_t>(i)].text;
    const auto equals = text.find('=');
    if (equals != std::string::npos && SameName(std::string_view(text).substr(0, equals), key)) {
      return i;
    }
  }
  return -1;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Writes the whole text beside the file and renames it over the file: a failure at any point
// leaves the old file untouched. Returns "" on success, else the reason.
std::string ReplaceFile(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  fs::path target(path);
  // Replace the file a link points to, not the link.
  if (fs::is_symlink(target, ec)) target = fs::weakly_canonical(target, ec);
  // A user who took away the write permission means the file to stay as it is. The rename
  // below needs only the folder to be writable, and root may write anything, so the
  // permission bits themselves are looked at.
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
    return "the file is read-only";
  }
  const std::string temp = target.string() + ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (out == nullptr) return std::strerror(errno);
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int error = written ? 0 : errno;
  if (written && std::fflush(out) != 0) {
    written = false;
    error = errno;
  }
#if __has_include(<unistd.h>)
  // The new contents must be on the disk before the name points at them.
  if (written && ::fsync(::fileno(out)) != 0) {
    written = false;
    error = errno;
  }
#endif
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    fs::remove(temp, ec);
    return error != 0 ? std::strerror(error) : "write error";
  }
  if (fs::exists(target, ec)) {
    const auto perms = fs::status(target, ec).permissions();
    if (!ec) fs::permissions(temp, perms, ec);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    const std::string reason = ec.message();
    fs::remove(temp, ec);
    return reason;
  }
  return "";
}

}  // namespace

bool ProfileFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsKeyLine(std::string_view line) { return line.find('=') != std::string_view::npos; }

bool IsSectionLine(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

std::string GetKeyValue(const std::string& path, std::string_view section, std::string_view key,
                        Host& host, int max_length) {
  if (!ProfileFileExists(path)) {
    ShowFileMissing(path, host);
    return "";
  }
  const FileText file = ReadLines(path);
  if (!file.ok) {
    ShowFileUnreadable(path, host);
    return "";
  }
  int begin = 0;
  int end = 0;
  FindSection(file, section, begin, end);
  if (begin < 0) return "";
  const int line = FindKey(file, begin, end, key);
  if (line < 0) return "";
  const std::string& text = file.lines[static_cast<size_t>(line)].text;
  std::string_view value = TrimBlanks(std::string_view(text).substr(text.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, static_cast<size_t>(std::max(max_length, 0))));
}

bool WriteKeyValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, Host& host) {
  auto fail = [&](const std::string& reason) {
    host.ShowMessage(path + " could not be written (" + reason + "). It was left as it was.",
                     kDefaultTitle, MessageIcon::kCritical);
    return false;
  };
  if (path.empty()) return fail("no file name");
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
      key.find('=') != std::string_view::npos || section.empty() || TrimBlanks(key).empty()) {
    return fail("a name or value that does not fit on one line");
  }
  FileText file;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    if (!ProfileFileExists(path)) return fail("not a file");
    file = ReadLines(path);
    // Never write a file that could not be read whole: its contents would be lost.
    if (!file.ok) return fail("the file could not be read");
  }
  // New lines take the line ending the file already uses; a lone CR is a CR LF cut short.
  const std::string ending =
      !file.lines.empty() && file.lines.front().ending.starts_with('\r') ? "\r\n" : "\n";
  // A line that gets a line after it must end in a line feed. The file's last line may have
  // no line end, or only the CR of one when the file was cut short; left so, the new line
  // would run on in it and be lost.
  auto end_line = [&](RawLine& line) {
    if (line.ending.empty()) {
      line.ending = ending;
    } else if (line.ending.back() != '\n') {
      line.ending += '\n';
    }
  };
  const std::string key_line = std::string(TrimBlanks(key)) + "=" + std::string(value);

  int begin = 0;
  int end = 0;
  FindSection(file, section, begin, end);
  if (begin < 0) {
    if (!file.lines.empty()) end_line(file.lines.back());
    file.lines.push_back({"[" + std::string(section) + "]", ending});
    file.lines.push_back({key_line, ending});
  } else {
    const int line = FindKey(file, begin, end, key);
    if (line >= 0) {
      file.lines[static_cast<size_t>(line)].text = key_line;
    } else {
      // After the section's last line that is not blank.
      int insert = end;
      while (insert > begin &&
             TrimBlanks(file.lines[static_cast<size_t>(insert - 1)].text).empty()) {
        --insert;
      }
      if (insert > 0) end_line(file.lines[static_cast<size_t>(insert - 1)]);
      file.lines.insert(file.lines.begin() + insert, RawLine{key_line, ending});
    }
  }
  std::string bytes;
  for (const RawLine& line : file.lines) bytes += line.text + line.ending;
  const std::string reason = ReplaceFile(path, bytes);
  if (!reason.empty()) return fail(reason);
  return true;
}

bool SectionExists(const std::string& path, std::string_view section, Host& host) {
  FileText file;
  if (!ReadForScan(path, host, file)) return false;
  return FindHeader(file, section) >= 0;
}

int NumKeys(const std::string& path, std::string_view section, Host& host) {
  FileText file;
  if (!ReadForScan(path, host, file)) return 0;
  const int header = FindHeader(file, section);
  if (header < 0) {
    ShowSectionMissing(section, ", Not Found. ~(NumKeys)", host);
    return 0;
  }
  int count = 0;
  const size_t last = file.lines.size() - 1;
  for (size_t i = static_cast<size_t>(header) + 1; i < file.lines.size(); ++i) {
    const std::string& text = file.lines[i].text;
    if (IsKeyLine(text)) ++count;
    // The line that ends the section is still counted when it holds "=".
    if (IsSectionLine(text) || i == last) break;
  }
  return count;
}

std::string GetKey(const std::string& path, std::string_view section, int index, Host& host) {
  FileText file;
  if (!ReadForScan(path, host, file)) return "";
  const int header = FindHeader(file, section);
  if (header < 0) {
    ShowSectionMissing(section, ", Not Found. ~(GetKey)", host);
    return "";
  }
  int number = 0;
  for (size_t i = static_cast<size_t>(header) + 1; i < file.lines.size(); ++i) {
    const std::string& text = file.lines[i].text;
    if (!IsKeyLine(text)) continue;
    if (number == index) return text.substr(0, text.find('='));
    ++number;
  }
  return "";
}

}  // namespace zentha
