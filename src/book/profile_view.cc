// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/profile_view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "book/file_messages.h"
#include "book/level_names.h"

namespace zentha {
namespace {

bool IsKeyText(std::string_view line) { return line.find('=') != std::string_view::npos; }

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool IsSectionText(std::string_view line) { return SectionHeaderName(line).has_value(); }

// The byte-order mark an editor may put at the start of a UTF-8 file.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Key names are compared without regard to case or surrounding blanks, as INI readers do.
bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// How a read of the file went.
enum class ReadOutcome { kRead, kVanished, kChanged, kFailed };

// The whole of the file and its stamp, the same before the read and after it.
ReadOutcome ReadBytes(const std::string& path, std::string& bytes, FileStamp& stamp) {
  bytes.clear();
  // Without blocking: a FIFO put at the name must not hold the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadOutcome::kVanished : ReadOutcome::kFailed;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !StampOf(fd, stamp)) {
    ::close(fd);
    return ReadOutcome::kFailed;
  }
  if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  if (!ReadAllFrom(fd, bytes)) {
    ::close(fd);
    return ReadOutcome::kFailed;
  }
  FileStamp after;
  const bool same = StampOf(fd, after) && after == stamp;
  ::close(fd);
  return same ? ReadOutcome::kRead : ReadOutcome::kChanged;
}

// Reads the file, or the copy of its old contents while it is written in place; a file that
// changed while it was read, or that a write in place began on, is read again.
ReadOutcome ReadSettled(const std::string& path, std::string& bytes, FileStamp& stamp) {
  const std::string file = ResolveFileLinks(path);
  ReadOutcome outcome = ReadOutcome::kFailed;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (HasInPlaceCopy(file)) {
      outcome = ReadBytes(InPlaceCopyPath(file), bytes, stamp);
      if (outcome == ReadOutcome::kRead) {
        // Stamped as the file, so that no write takes the copy's stamp for the file's.
        stamp = FileStamp{};
        return outcome;
      }
      continue;  // the write was over and its copy gone: the file is whole again
    }
    outcome = ReadBytes(path, bytes, stamp);
    if (outcome == ReadOutcome::kRead && HasInPlaceCopy(file)) continue;
    if (outcome != ReadOutcome::kChanged) return outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
  }
  return outcome;
}

// `call` names the lookup that missed it.
void ShowSectionMissing(std::string_view section, std::string_view call, Host& host) {
  host.ShowMessage(
      MessageText{file_messages::kSectionMissing, {std::string(section), std::string(call)}},
      "Section Not Found.", MessageIcon::kInformation);
}

}  // namespace

std::string_view KeyLineValue(std::string_view line) {
  std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<std::string_view> SectionHeaderName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return TrimBlanks(line.substr(1, line.size() - 2));
}

ProfileView ProfileView::Read(const std::string& path, bool locked) {
  ProfileView view;
  view.path_ = path;
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return view;
  ReadOutcome outcome = ReadSettled(path, view.bytes_, view.stamp_);
  if (outcome == ReadOutcome::kVanished) {
    // Seen a moment ago: a writer is replacing it. Read once more when the writer is done.
    MessageText reason;
    const FileLock lock =
        locked ? FileLock()
               : FileLock::Acquire(ResolveFileLinks(path), std::chrono::seconds(5), reason);
    if (!lock.held()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    outcome = ReadSettled(path, view.bytes_, view.stamp_);
  }
  if (outcome != ReadOutcome::kRead) {
    view.bytes_.clear();
    view.state_ = State::kUnreadable;
    return view;
  }
  view.state_ = State::kRead;
  const std::string& bytes = view.bytes_;
  // The mark is no part of the first line; it stays in the bytes, so a write keeps it.
  size_t start = bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
  while (start < bytes.size()) {
    const size_t newline = bytes.find('\n', start);
    Line line;
    line.begin = start;
    if (newline == std::string::npos) {
      line.length = bytes.size() - start;
      start = bytes.size();
    } else {
      line.length = newline - start;
      line.end_length = 1;
      start = newline + 1;
    }
    if (line.length > 0 && bytes[line.begin + line.length - 1] == '\r') {
      --line.length;
      ++line.end_length;
    }
    view.lines_.push_back(line);
  }
  return view;
}

bool ProfileView::last_line_cut() const {
  if (lines_.empty()) return false;
  const std::string_view end = Ending(lines_.size() - 1);
  return end.empty() || end.back() != '\n';
}

std::string_view ProfileView::Text(size_t line) const {
  return std::string_view(bytes_).substr(lines_[line].begin, lines_[line].length);
}

std::string_view ProfileView::Ending(size_t line) const {
  return std::string_view(bytes_).substr(lines_[line].begin + lines_[line].length,
                                         lines_[line].end_length);
}

bool ProfileView::IsKey(size_t line) const { return IsKeyText(Text(line)); }

long ProfileView::FindHeader(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (SectionHeaderName(Text(i)) == section) return static_cast<long>(i);
  }
  return -1;
}

void ProfileView::FindSection(std::string_view section, long& begin, long& end) const {
  end = static_cast<long>(lines_.size());
  const long header = FindHeader(section);
  begin = header < 0 ? -1 : header + 1;
  if (begin < 0) return;
  for (long i = begin; i < end; ++i) {
    if (IsSectionText(Text(static_cast<size_t>(i)))) {
      end = i;
      return;
    }
  }
}

long ProfileView::FindKey(long begin, long end, std::string_view key) const {
  for (long i = begin; i < end; ++i) {
    const std::string_view text = Text(static_cast<size_t>(i));
    const auto equals = text.find('=');
    if (equals != std::string_view::npos && SameName(text.substr(0, equals), key)) return i;
  }
  return -1;
}

bool ProfileView::ReportMissingFile(Host& host) const {
  switch (state_) {
    case State::kMissing:
      host.ShowMessage(MessageText{file_messages::kNotFound, {path_}}, kFileNotFoundTitle,
                       MessageIcon::kCritical);
      return true;
    case State::kUnreadable:
      host.ShowMessage(MessageText{file_messages::kNotRead, {path_}}, kDefaultTitle,
                       MessageIcon::kCritical);
      return true;
    case State::kRead:
      break;
  }
  return false;
}

bool ProfileView::SectionExists(std::string_view section, Host& host) const {
  if (ReportMissingFile(host)) return false;
  return FindHeader(section) >= 0;
}

int ProfileView::NumKeys(std::string_view section, Host& host) const {
  if (ReportMissingFile(host)) return 0;
  const long header = FindHeader(section);
  if (header < 0) {
    ShowSectionMissing(section, "NumKeys", host);
    return 0;
  }
  int count = 0;
  const size_t last = lines_.size() - 1;
  for (size_t i = static_cast<size_t>(header) + 1; i < lines_.size(); ++i) {
    const std::string_view text = Text(i);
    if (IsKeyText(text)) ++count;
    // The line that ends the section is still counted when it holds "=".
    if (IsSectionText(text) || i == last) break;
  }
  return count;
}

std::string ProfileView::GetKey(std::string_view section, int index, Host& host) const {
  if (ReportMissingFile(host)) return "";
  const long header = FindHeader(section);
  if (header < 0) {
    ShowSectionMissing(section, "GetKey", host);
    return "";
  }
  int number = 0;
  for (size_t i = static_cast<size_t>(header) + 1; i < lines_.size(); ++i) {
    const std::string_view text = Text(i);
    if (!IsKeyText(text)) continue;
    if (number == index) return std::string(text.substr(0, text.find('=')));
    ++number;
  }
  return "";
}

std::string ProfileView::GetKeyValue(std::string_view section, std::string_view key, Host& host,
                                     int max_length) const {
  if (ReportMissingFile(host)) return "";
  long begin = 0;
  long end = 0;
  FindSection(section, begin, end);
  if (begin < 0) return "";
  const long line = FindKey(begin, end, key);
  if (line < 0) return "";
  const std::string_view value = KeyLineValue(Text(static_cast<size_t>(line)));
  return std::string(value.substr(0, static_cast<size_t>(std::max(max_length, 0))));
}

bool ProfileView::SectionHoldsValue(std::string_view section, std::string_view value) const {
  if (state_ != State::kRead) return false;
  long begin = 0;
  long end = 0;
  FindSection(section, begin, end);
  for (long i = begin < 0 ? end : begin; i < end; ++i) {
    const std::string_view text = Text(static_cast<size_t>(i));
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || KeyLineValue(text) != value) continue;
    // A line whose name an earlier line of the section has is never what that name finds.
    if (FindKey(begin, i, text.substr(0, equals)) < 0) return true;
  }
  return false;
}

int ProfileView::FreeKeyNumber(std::string_view section, int first) const {
  long begin = 0;
  long end = 0;
  FindSection(section, begin, end);
  // The key numbers taken from `first` on, by names that read as that number's decimal text.
  std::vector<int> taken;
  for (long i = begin < 0 ? end : begin; i < end; ++i) {
    const std::string_view text = Text(static_cast<size_t>(i));
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = TrimBlanks(text.substr(0, equals));
    if (name.empty() || name.size() > 9 || name.front() == '0' ||
        name.find_first_not_of("0123456789") != std::string_view::npos) {
      continue;
    }
    int number = 0;
    for (char digit : name) number = number * 10 + (digit - '0');
    if (number >= first) taken.push_back(number);
  }
  std::sort(taken.begin(), taken.end());
  int key = first;
  for (int number : taken) {
    if (number == key) ++key;
    if (number > key) break;
  }
  return key;
}

std::vector<std::string_view> ProfileView::WithKeyValue(std::string_view section,
                                                        std::string_view key,
                                                        std::string_view value,
                                                        std::string& scratch) const {
  const std::string_view all(bytes_);
  // New lines take the line ending the file already uses; a lone CR is a CR LF cut short.
  const std::string_view ending = !lines_.empty() && Ending(0).starts_with('\r') ? "\r\n" : "\n";
  // What a line needs so that another can follow it: the file's last line may have no line
  // end, or only the CR of one when the file was cut short; left so, the new line would run on
  // in it and be lost.
  auto completion = [&](size_t line) -> std::string_view {
    const std::string_view end = Ending(line);
    if (end.empty()) return ending;
    return end.back() == '\n' ? std::string_view() : std::string_view("\n");
  };
  auto line_end = [&](size_t line) { return lines_[line].begin + lines_[line].length; };

  scratch.clear();
  scratch.reserve(section.size() + key.size() + value.size() + 8);
  long begin = 0;
  long end = 0;
  FindSection(section, begin, end);
  if (begin < 0) {
    // A new section at the end of the file.
    std::vector<std::string_view> pieces{all};
    if (!lines_.empty()) pieces.push_back(completion(lines_.size() - 1));
    scratch.append("[").append(section).append("]").append(ending);
    scratch.append(TrimBlanks(key)).append("=").append(value).append(ending);
    pieces.push_back(scratch);
    return pieces;
  }
  scratch.append(TrimBlanks(key)).append("=").append(value);
  const long found = FindKey(begin, end, key);
  if (found >= 0) {
    // The key's line gets the new text and keeps its line end.
    const Line& line = lines_[static_cast<size_t>(found)];
    return {all.substr(0, line.begin), scratch, all.substr(line.begin + line.length)};
  }
  // After the section's last line that is not blank.
  long insert = end;
  while (insert > begin && TrimBlanks(Text(static_cast<size_t>(insert - 1))).empty()) --insert;
  const size_t previous = static_cast<size_t>(insert - 1);
  const size_t split = line_end(previous) + lines_[previous].end_length;
  scratch.append(ending);
  return {all.substr(0, split), completion(previous), scratch, all.substr(split)};
}

}  // namespace zentha
