// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace zentha {

// The few file calls the book needs beyond the standard library, so that a book survives
// several programs writing it at once and a crash in the middle of a write. Only the POSIX
// form is built; on Windows the same interface would use LockFileEx and ReplaceFileW.

// The file a path names once symbolic links are followed: a link's target is what gets
// replaced, and every writer of the same book meets at the same lock.
std::string ResolveFileLinks(const std::string& path);

// No reason (empty) unless the path is a symbolic link that leads nowhere (its target is
// missing, or the links go round in a circle); then what is wrong, naming the missing target.
// Such a link is the user's and is never replaced by a new file.
MessageText BrokenLinkReason(const std::string& path);

// No reason (empty) when the running user may replace the file (or it does not exist yet),
// else the reason. A file without its owner's write permission is read-only to everyone,
// root included.
MessageText WritableReason(const std::string& path);

// An exclusive lock on a file, held by a separate lock file "<file>.lock" beside it (the file
// itself is replaced by rename, so it cannot carry the lock). The kernel releases the lock
// when the process ends, so a lock file left behind by a crash never blocks anyone; the lock
// file is removed when the lock is released. Works between processes and between threads
// that each take their own lock.
class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Takes the lock of the (resolved) file, waiting at most `wait` while another holds it;
  // `waiting` is called once when the wait begins. On failure the lock is not held and
  // `reason` says why.
  static FileLock Acquire(const std::string& file, std::chrono::milliseconds wait,
                          MessageText& reason, const std::function<void()>& waiting = nullptr);

  bool held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
  std::string lock_path_;
};

// Replaces the (resolved) file with the concatenated pieces: written to a new private
// temporary file beside it (a unique name, never an existing file or link), flushed to the
// disk, given the old file's permissions, renamed over the file, then the folder is flushed.
// Temporary files left by an earlier crash are removed. Returns no reason (empty) when the
// file was replaced, else the reason; the old file is then byte for byte as it was. Call it
// with the file's lock held.
MessageText ReplaceFileContents(const std::string& file,
                                const std::vector<std::string_view>& pieces);

}  // namespace zentha
