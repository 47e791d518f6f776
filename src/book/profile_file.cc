// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/profile_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "book/file_messages.h"
#include "book/level_names.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;

// Cuts only spaces and tabs, so " ab " has first 1 and last 2 and gives the 2 characters "ab". The
// result points into the caller's text, and blank text gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// How often a change is decided again when another program changed the file meanwhile.
constexpr int kChangeAttempts = 5;
// How long a last line without its line end is given to get one, when it may be being written.
constexpr std::chrono::milliseconds kCutLinePause{100};

// Puts back the copy an interrupted write left beside the (resolved) file, its lock held:
// `restored` then tells so. The reason it could not be put back, else none.
MessageText PutBackCopy(const std::string& file, MessageText& restored) {
  MessageText reason;
  if (RestoreInPlaceCopy(file, reason)) {
    restored = MessageText{file_messages::kRestored, {file, InPlaceCopyPath(file)}};
  } else if (!reason.empty()) {
    return MessageText{file_messages::kNotRestored,
                       {file, InPlaceCopyPath(file), std::move(reason)}};
  }
  return {};
}

// Why the file may not be changed at all, before its lock is taken; no reason when it may.
MessageText Refusal(const std::string& path) {
  if (path.empty()) return MessageText{file_messages::kNoFileName, {}};
  if (MessageText broken = BrokenLinkReason(path); !broken.empty()) return broken;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    if (!ProfileFileExists(path)) return MessageText{file_messages::kNotAFile, {}};
  }
  return WritableReason(ResolveFileLinks(path));
}

}  // namespace

bool ProfileFileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsKeyLine(std::string_view line) { return line.find('=') != std::string_view::npos; }

// Stricter than SectionHeaderName, which trims first: " [a]" is no section line here, while "[]"
// is one.
bool IsSectionLine(std::string_view line) {
  return !line.empty() && line.front() == '[' && line.back() == ']';
}

// Like the three lookups below, this reads the whole file again on each call; a caller with many
// questions should keep one ProfileView.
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
  const std::string file = ResolveFileLinks(path);
  if (change.refusal.empty()) {
    change.lock = FileLock::Acquire(file, lock_wait, change.refusal, waiting);
  }
  if (change.lock.held()) {
    // Before anything else: a book a crash left half written is put back as it was.
    change.refusal = PutBackCopy(file, change.restored);
    if (!change.refusal.empty()) change.lock.Release();
  }
  change.view = ProfileView::Read(path, change.lock.held());
  return change;
}

MessageText CommitChange(ProfileChange& change, const ChangeDecision& decide) {
  const std::string file = ResolveFileLinks(change.view.path());
  for (int attempt = 0; attempt < kChangeAttempts; ++attempt) {
    if (change.lock.held() && change.view.last_line_cut()) {
      // A last line without its end may be one an editor is still writing: written back so,
      // the rest of the file would be lost. A line that stays cut was cut before, and is kept
      // as it was read.
      std::this_thread::sleep_for(kCutLinePause);
      ProfileView again = ProfileView::Read(change.view.path(), true);
      const bool settled = again.state() == change.view.state() &&
                           again.read_state().bytes == change.view.read_state().bytes;
      change.view = std::move(again);
      if (!settled) continue;
    }
    // Decided first: a change that needs no write needs no right to write either.
    const std::optional<KeyValue> edit = decide(change.view);
    if (!edit) return {};
    if (!change.refusal.empty()) return change.refusal;
    if (!change.lock.held()) return MessageText{file_messages::kNotLocked, {}};
    // Never write a file that could not be read whole: its contents would be lost.
    if (change.view.state() == ProfileView::State::kUnreadable) {
      return MessageText{file_messages::kUnreadable, {}};
    }
    std::string scratch;
    const std::vector<std::string_view> pieces =
        change.view.WithKeyValue(edit->section, edit->key, edit->value, scratch);
    const ReadState read = change.view.read_state();
    bool changed = false;
    MessageText reason = ReplaceFileContents(
        file, pieces, change.view.state() == ProfileView::State::kRead ? &read : nullptr,
        &changed);
    if (!changed) return reason;
    change.view = ProfileView::Read(change.view.path(), true);
  }
  return MessageText{file_messages::kKeptChanging, {}};
}

MessageText CommitKeyValue(ProfileChange& change, std::string_view section, std::string_view key,
                           std::string_view value) {
  return CommitChange(change, [&](const ProfileView&) {
    return std::optional<KeyValue>(
        KeyValue{std::string(section), std::string(key), std::string(value)});
  });
}

bool RestoreInterruptedWrite(const std::string& path, Host& host,
                             std::chrono::milliseconds lock_wait) {
  const std::string file = ResolveFileLinks(path);
  if (!HasInPlaceCopy(file)) return true;
  MessageText reason;
  FileLock lock = FileLock::Acquire(file, lock_wait, reason);
  // Without the lock the copy may be a write's that is still going on: left to its writer.
  if (!lock.held()) return true;
  MessageText restored;
  const MessageText failure = PutBackCopy(file, restored);
  lock.Release();
  if (!restored.empty()) host.ShowMessage(restored, kDefaultTitle, MessageIcon::kInformation);
  if (failure.empty()) return true;
  host.ShowMessage(failure, kDefaultTitle, MessageIcon::kCritical);
  return false;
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
    MessageText restored;
    {
      ProfileChange change = OpenForChange(path);
      restored = change.restored;
      reason = CommitKeyValue(change, section, key, value);
    }
    if (!restored.empty()) host.ShowMessage(restored, kDefaultTitle, MessageIcon::kInformation);
  }
  if (reason.empty()) return true;
  ShowWriteFailure(path, reason, host);
  return false;
}

}  // namespace zentha
