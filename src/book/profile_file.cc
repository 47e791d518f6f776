// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/profile_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "book/file_messages.h"
#include "book/level_names.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool CanOpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Why the file may not be changed at all, before its lock is taken; no reason when it may.
MessageText Refusal(const std::string& path) {
  if (path.empty()) return MessageText{file_messages::kNoFileName, {}};
  if (MessageText broken = BrokenLinkReason(path); !broken.empty()) return broken;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    if (!ProfileFileExists(path)) return MessageText{file_messages::kNotAFile, {}};
    // Never write a file that could not be read whole: its contents would be lost.
    if (!CanOpenForReading(path)) return MessageText{file_messages::kUnreadable, {}};
  }
  return WritableReason(ResolveFileLinks(path));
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
  return ProfileView::Read(path).GetKeyValue(section, key, host, max_length);
}

bool SectionExists(const std::string& path, std::string_view section, Host& host) {
  return ProfileView::Read(path).SectionExists(section, host);
}

int NumKeys(const std::string& path, std::string_view section, Host& host) {
  return ProfileView::Read(path).NumKeys(section, host);
}

std::string GetKey(const std::string& path, std::string_view section, int index, Host& host) {
  return ProfileView::Read(path).GetKey(section, index, host);
}

ProfileChange OpenForChange(const std::string& path, std::chrono::milliseconds lock_wait,
                            const std::function<void()>& waiting) {
  ProfileChange change;
  change.refusal = Refusal(path);
  if (change.refusal.empty()) {
    change.lock = FileLock::Acquire(ResolveFileLinks(path), lock_wait, change.refusal, waiting);
  }
  change.view = ProfileView::Read(path);
  return change;
}

MessageText CommitKeyValue(const ProfileChange& change, std::string_view section,
                           std::string_view key, std::string_view value) {
  if (!change.refusal.empty()) return change.refusal;
  if (!change.lock.held()) return MessageText{file_messages::kNotLocked, {}};
  if (change.view.state() == ProfileView::State::kUnreadable) {
    return MessageText{file_messages::kUnreadable, {}};
  }
  std::string scratch;
  const std::vector<std::string_view> pieces =
      change.view.WithKeyValue(section, key, value, scratch);
  return ReplaceFileContents(ResolveFileLinks(change.view.path()), pieces);
}

void ShowWriteFailure(const std::string& path, const MessageText& reason, Host& host) {
  host.ShowMessage(MessageText{file_messages::kNotWritten, {path, reason}}, kDefaultTitle,
                   MessageIcon::kCritical);
}

bool WriteKeyValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, Host& host) {
  MessageText reason;
  if (path.empty()) {
    reason = MessageText{file_messages::kNoFileName, {}};
  } else if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
             key.find('=') != std::string_view::npos || section.empty() ||
             TrimBlanks(key).empty()) {
    reason = MessageText{file_messages::kNotOneLine, {}};
  } else {
    reason = CommitKeyValue(OpenForChange(path), section, key, value);
  }
  if (reason.empty()) return true;
  ShowWriteFailure(path, reason, host);
  return false;
}

}  // namespace zentha
