// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "book/profile_view.h"
#include "book/safe_file.h"
#include "engine/host.h"

namespace zentha {

// Operations over a profile (INI) file: "[section]" header lines, each followed by
// "key=value" lines. Every call opens the file, reads it and closes it again; nothing is
// cached. A missing file or section is told to the user through the host ("File Not Found",
// "Section Not Found.") and the call returns a neutral result (0 or "").

// Longest value that GetKeyValue hands back; a 16x16 puzzle (256 characters) fits exactly.
inline constexpr int kMaxProfileValue = 256;

// The value of a key, cut to max_length characters (256 unless told); "" when the key or its
// section is missing. Section names are matched exactly, case included, but for blanks around
// the brackets and the name; key names without regard to case or surrounding blanks; blanks
// (and one pair of enclosing quotes) around the value are dropped.
std::string GetKeyValue(const std::string& path, std::string_view section, std::string_view key,
                        Host& host, int max_length = kMaxProfileValue);

// How long a change waits for another program that is changing the same file.
inline constexpr std::chrono::milliseconds kProfileLockWait{30000};

// Sets a key's value, creating the file, the section and the key as needed. An existing key's
// line is replaced in place; every other line is kept byte for byte. The file's lock is held
// from the read to the write; the new file is written to a private file beside the old one
// and renamed over it, so a failed or interrupted write leaves the old file as it was. A file
// the running user may not write, or without its owner's write permission, is not replaced.
// A failure is reported through the host; returns false then.
bool WriteKeyValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, Host& host);

// A profile file opened for a change: its lock held and its contents read under the lock, so
// that what a change decides from the contents still holds when it is written. When the file
// may not be changed, `refusal` says why, the lock is not held and the view is read anyway.
// A copy an interrupted write left beside the file is put back first; `restored` then says so
// (to be told to the user).
struct ProfileChange {
  MessageText refusal;
  MessageText restored;
  FileLock lock;
  ProfileView view;
};
// `waiting` is called when another program holds the lock and the wait begins.
ProfileChange OpenForChange(const std::string& path,
                            std::chrono::milliseconds lock_wait = kProfileLockWait,
                            const std::function<void()>& waiting = nullptr);

// Writes a key's value into the opened file (see WriteKeyValue); no reason (empty) when it was
// written, else the reason it was not, the file then being as it was.
MessageText CommitKeyValue(ProfileChange& change, std::string_view section, std::string_view key,
                           std::string_view value);

// One key's new value, as a change decides it from the file's contents.
struct KeyValue {
  std::string section;
  std::string key;
  std::string value;
};
// Decides the change from the view: the key to write, or nullopt for no write at all.
using ChangeDecision = std::function<std::optional<KeyValue>(const ProfileView& view)>;
// Writes what `decide` makes of the opened file's contents. When another program (an editor
// saving the file in place, say) changed the file after it was read, or it was read while its
// last line was being written, nothing is written: the file is read again and the change
// decided again, a few times at most, then refused. `change.view` is the contents the last
// decision was made from. No reason when the change was written or there was nothing to write.
MessageText CommitChange(ProfileChange& change, const ChangeDecision& decide);

// Puts back a copy that an interrupted write left beside the file, taking the file's lock for
// it; tells the user what happened. False when a copy was there and could not be put back.
bool RestoreInterruptedWrite(const std::string& path, Host& host,
                             std::chrono::milliseconds lock_wait = kProfileLockWait);

// "<path> could not be written (<reason>). It was left as it was."
void ShowWriteFailure(const std::string& path, const MessageText& reason, Host& host);

// Number of key lines (lines holding "=") in the section whose header is exactly
// "[" + section + "]"; 0 after a message when the file or the section is missing.
int NumKeys(const std::string& path, std::string_view section, Host& host);

// Name (text before the first "=") of the key line with that 0-based index after the header;
// "" after a message when the file or the section is missing, "" when there is no such line.
std::string GetKey(const std::string& path, std::string_view section, int index, Host& host);

// True when a line equals "[" + section + "]" exactly; a missing file is reported and gives false.
bool SectionExists(const std::string& path, std::string_view section, Host& host);

// A line holding "=" anywhere.
bool IsKeyLine(std::string_view line);
// A line that is not empty, starts with "[" and ends with "]".
bool IsSectionLine(std::string_view line);

// True when the path names an existing file (not a folder).
bool ProfileFileExists(const std::string& path);

}  // namespace zentha
