// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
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
// that each take their own lock. A file with more than one name (hard links) is locked
// itself as well, so that writers through its other names, whose lock files differ, wait for
// each other too. On a filesystem without locks the lock file's exclusive creation is the
// lock; one left there by a process that died is taken away once that process is gone.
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
  int file_fd_ = -1;      // the locked file itself, when it has more than one name
  bool created_ = false;  // held by the lock file's exclusive creation, not by flock
  std::string lock_path_;
};

// How a file stood when it was read: which file, its size and its modification and change
// times. A file rewritten in place, or replaced, gets another stamp.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of an open file; false when it cannot be had.
bool StampOf(int fd, FileStamp& stamp);
// The whole of an open file from its start (its offset does not move); false on a read error.
bool ReadAllFrom(int fd, std::string& bytes);

// A file's contents as they were read, to make sure before a write that nobody changed the
// file meanwhile (an editor saving it in place, a program that does not take the lock).
struct ReadState {
  FileStamp stamp;
  std::string_view bytes;
};

// The copy of a file that is kept beside it while it is written in place:
// ".zentha-copy-<device>-<inode>" in hexadecimal, so that all names of a file with hard links
// in one folder find it ("" when the file is not there). While it is there the file may be
// half written; a copy left by a crash is the file's true contents until RestoreInPlaceCopy
// puts it back.
std::string InPlaceCopyPath(const std::string& file);
bool HasInPlaceCopy(const std::string& file);
// Puts back the copy an interrupted in-place write left beside the (resolved) file, writing
// it into the file itself. Call it with the file's lock held. True when a copy was put back;
// false when there was none or it could not be put back (`reason` then says why).
bool RestoreInPlaceCopy(const std::string& file, MessageText& reason);

// Replaces the (resolved) file with the concatenated pieces. Usually they are written to a
// new private temporary file beside it (a unique name, never an existing file or link),
// flushed to the disk, given the old file's permissions, owner, group, access control list
// and extended attributes, renamed over the file, then the folder is flushed. Where the new
// file could not keep all of them (another user's file, a group the writer cannot give, a
// file with several names, attributes the filesystem will not copy), the pieces are written
// into the file itself instead: a flushed copy of the old contents is kept beside it first
// (InPlaceCopyPath) and removed once the new contents are on the disk. A filesystem that
// keeps no permissions does not stop the write. Temporary files left by an earlier crash are
// removed. Call it with the file's lock held.
//
// With `read`, the file must still be as it was read: just before it is replaced it is
// checked (its stamp and its bytes); when another program changed it meanwhile nothing is
// written, `*changed` is set and no reason is returned, so that the caller can read it again.
// Returns no reason (empty) when the file was replaced, else the reason; the old file is then
// byte for byte as it was.
MessageText ReplaceFileContents(const std::string& file,
                                const std::vector<std::string_view>& pieces,
                                const ReadState* read = nullptr, bool* changed = nullptr);

}  // namespace zentha
