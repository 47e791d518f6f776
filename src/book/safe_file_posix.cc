// SPDX-License-Identifier: GPL-3.0-or-later
#include <acl/libacl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "book/file_messages.h"
#include "book/safe_file.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;

// A writer's temporary file beside the file: ".<file name>.zentha-write-<16 hex digits>".
// Hidden, and a name no person would choose, so that the clean-up below never takes a file
// of the user's.
constexpr std::string_view kTempInfix = ".zentha-write-";
constexpr size_t kTempTagLength = 16;
constexpr std::string_view kTagDigits = "0123456789abcdef";

std::string ErrnoText(int error) { return std::strerror(error); }

std::string TempName(const fs::path& file, std::mt19937_64& random) {
  std::string name = "." + file.filename().string() + std::string(kTempInfix);
  const std::uint64_t tag = random();
  for (size_t i = 0; i < kTempTagLength; ++i) name += kTagDigits[(tag >> (4 * i)) & 0xF];
  return (file.parent_path() / name).string();
}

bool IsTempOf(std::string_view entry, std::string_view file_name) {
  if (entry.size() != 1 + file_name.size() + kTempInfix.size() + kTempTagLength) return false;
  if (!entry.starts_with('.') || entry.substr(1, file_name.size()) != file_name) return false;
  entry.remove_prefix(1 + file_name.size());
  if (!entry.starts_with(kTempInfix)) return false;
  return entry.substr(kTempInfix.size()).find_first_not_of(kTagDigits) == std::string_view::npos;
}

// Under the lock no other writer has a temporary file open: any that is there was left by a
// writer that died. Only our own kind goes: a regular file of that exact name, owned by the
// running user; links, folders and other users' files stay.
void RemoveStaleTemps(const fs::path& file) {
  std::error_code ec;
  const std::string name = file.filename().string();
  const uid_t user = ::geteuid();
  for (fs::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!IsTempOf(it->path().filename().string(), name)) continue;
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == user) {
      ::unlink(it->path().c_str());
    }
  }
}

bool WriteAll(int fd, const std::vector<std::string_view>& pieces) {
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      const ssize_t written = ::write(fd, piece.data(), piece.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      piece.remove_prefix(static_cast<size_t>(written));
    }
  }
  return true;
}

// Why the lock file could not be opened, naming it.
MessageText LockFileOpenProblem(const std::string& lock_path, int error) {
  switch (error) {
    case EISDIR:
      return MessageText{file_messages::kLockIsFolder, {lock_path}};
    case ELOOP:
      return MessageText{file_messages::kLockIsLink, {lock_path}};
    default:
      return MessageText{file_messages::kLockNotOpened, {lock_path, ErrnoText(error)}};
  }
}

void SyncFolder(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The kept copy's name: hidden, like the temporary files no name a person would choose, and
// made from the file's device and inode rather than its name, so that every name of a file
// with hard links in the folder finds it.
constexpr std::string_view kCopyPrefix = ".zentha-copy-";

std::string CopyPathOf(const std::string& file, const struct stat& info) {
  std::string name(kCopyPrefix);
  auto hex = [&](std::uint64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(value));
    name += digits;
  };
  hex(info.st_dev);
  name += '-';
  hex(info.st_ino);
  return (fs::path(file).parent_path() / name).string();
}

// Errors of a filesystem that keeps no permissions or owners (FAT through FUSE, say): the
// file is written all the same.
bool NoModesHere(int error) {
  return error == ENOSYS || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP;
}

// Errors of a filesystem without flock.
bool NoLocksHere(int error) {
  return error == ENOSYS || error == ENOLCK || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EINVAL;
}

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp StampOfInfo(const struct stat& info) {
  FileStamp stamp;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified_ns = Nanoseconds(info.st_mtim);
  stamp.changed_ns = Nanoseconds(info.st_ctim);
  return stamp;
}

// True when an open file holds exactly these bytes; read piece by piece, so that a big book
// is not held twice.
bool HoldsBytes(int fd, std::string_view bytes) {
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return static_cast<size_t>(at) == bytes.size();
    if (static_cast<size_t>(at + got) > bytes.size() ||
        std::memcmp(buffer, bytes.data() + at, static_cast<size_t>(got)) != 0) {
      return false;
    }
    at += got;
  }
}

// True when an open file is still the one that was read: its stamp and its bytes.
bool StillAsRead(int fd, const ReadState& read) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && StampOfInfo(info) == read.stamp && HoldsBytes(fd, read.bytes);
}

bool StillAsRead(const std::string& file, const ReadState& read) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool same = StillAsRead(fd, read);
  ::close(fd);
  return same;
}

// Writes the pieces into an open file from its start and cuts it to their length.
bool WriteFromStart(int fd, const std::vector<std::string_view>& pieces) {
  if (::lseek(fd, 0, SEEK_SET) != 0 || !WriteAll(fd, pieces)) return false;
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  return end >= 0 && ::ftruncate(fd, end) == 0;
}

// Makes the temporary file carry the old file's access control list; false when it has one
// the new file could not take.
bool CopyAcl(int from, int to) {
  acl_t acl = ::acl_get_fd(from);
  if (acl == nullptr) return errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS;
  // A list that says no more than the mode bits is carried by them.
  const bool plain = ::acl_equiv_mode(acl, nullptr) == 0;
  const bool copied = plain || ::acl_set_fd(to, acl) == 0;
  ::acl_free(acl);
  return copied;
}

// Makes the temporary file carry the old file's extended attributes (the access control list
// aside); false when one could not be copied.
bool CopyExtendedAttributes(int from, int to) {
  std::vector<char> names(1024);
  ssize_t length = 0;
  for (;;) {
    length = ::flistxattr(from, names.data(), names.size());
    if (length >= 0) break;
    if (errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS) return true;
    if (errno != ERANGE || names.size() > (1u << 20)) return false;
    names.resize(names.size() * 4);
  }
  std::vector<char> value;
  for (ssize_t at = 0; at < length;) {
    const std::string name(names.data() + at);
    at += static_cast<ssize_t>(name.size()) + 1;
    if (name.starts_with("system.posix_acl_")) continue;
    const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<size_t>(size) + 1);
    const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
    if (got < 0 || ::fsetxattr(to, name.c_str(), value.data(), static_cast<size_t>(got), 0) != 0) {
      return false;
    }
  }
  return true;
}

// Gives the new temporary file what the old file has: permissions, owner and group, access
// control list, extended attributes. False when the rename could not keep one of them; then
// the file is written in place.
bool CarryOver(int fd, const std::string& file, const struct stat& old_info) {
  if (old_info.st_nlink > 1) return false;  // its other names would keep the old bytes
  if (::fchmod(fd, old_info.st_mode & 07777) != 0 && !NoModesHere(errno)) return false;
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid != old_info.st_uid || made.st_gid != old_info.st_gid) {
    const uid_t owner = made.st_uid == old_info.st_uid ? static_cast<uid_t>(-1) : old_info.st_uid;
    if (::fchown(fd, owner, old_info.st_gid) != 0) return false;
    // A changed owner or group takes away the set-id bits: they are given back.
    if ((old_info.st_mode & 06000) != 0) (void)!::fchmod(fd, old_info.st_mode & 07777);
  }
  const int old_fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (old_fd < 0) return false;
  const bool copied = CopyAcl(old_fd, fd) && CopyExtendedAttributes(old_fd, fd);
  ::close(old_fd);
  return copied;
}

// A new file beside the target under a fresh temporary name, never an existing file or link.
int CreateTemp(const fs::path& target, mode_t mode, std::string& temp, int& error) {
  std::mt19937_64 random(std::random_device{}());
  for (int attempt = 0;; ++attempt) {
    temp = TempName(target, random);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) {
      error = errno;
      return -1;
    }
  }
}

// Keeps a flushed copy of the old contents beside the file: written under a temporary name and
// renamed, so that a copy at its name is always whole. It can be read by whoever could read the
// file through its group. No reason when it is there.
MessageText KeepCopy(const std::string& file, const std::string& copy_path, std::string_view bytes,
                     const struct stat& info) {
  std::string temp;
  int error = 0;
  const int fd = CreateTemp(fs::path(file), 0600, temp, error);
  if (fd < 0) return PlainText(ErrnoText(error));
  (void)!::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
  (void)!::fchmod(fd, info.st_mode & 0660);
  if (!WriteAll(fd, {bytes}) || ::fsync(fd) != 0) {
    error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  }
  ::close(fd);
  if (::rename(temp.c_str(), copy_path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  }
  SyncFolder(fs::path(file));
  return {};
}

void RemoveCopy(const std::string& file, const std::string& copy_path) {
  ::unlink(copy_path.c_str());
  SyncFolder(fs::path(file));
}

// Writes the pieces into the file itself, keeping its owner, group, permissions, access
// control list, extended attributes and other names. The old contents are kept beside it
// until the new ones are on the disk; a failed write puts them back.
MessageText WriteInPlace(const std::string& file, const std::vector<std::string_view>& pieces,
                         const ReadState* read, bool* changed) {
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return PlainText(ErrnoText(errno));
  struct stat info {};
  std::string old_bytes;
  if (::fstat(fd, &info) != 0 || !ReadAllFrom(fd, old_bytes)) {
    const int error = errno;
    ::close(fd);
    return PlainText(ErrnoText(error));
  }
  if (read != nullptr && (StampOfInfo(info) != read->stamp || old_bytes != read->bytes)) {
    ::close(fd);
    if (changed != nullptr) *changed = true;
    return {};
  }
  const std::string copy_path = CopyPathOf(file, info);
  if (MessageText kept = KeepCopy(file, copy_path, old_bytes, info); !kept.empty()) {
    ::close(fd);
    return kept;
  }
  // The last look before the write: the copy took a flush, and another program may have
  // written the file meanwhile.
  if (read != nullptr && !StillAsRead(fd, *read)) {
    ::close(fd);
    RemoveCopy(file, copy_path);
    if (changed != nullptr) *changed = true;
    return {};
  }
  if (!WriteFromStart(fd, pieces) || ::fsync(fd) != 0) {
    const int error = errno;
    // The old contents go back; if even that fails, the copy stays for the next run.
    if (WriteFromStart(fd, {old_bytes}) && ::fsync(fd) == 0) RemoveCopy(file, copy_path);
    ::close(fd);
    return PlainText(ErrnoText(error));
  }
  ::close(fd);
  RemoveCopy(file, copy_path);
  return {};
}

// The process id a lock file made by exclusive creation holds, 0 when it holds none.
long LockHolder(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  return std::strtol(text, nullptr, 10);
}

// A lock file made by exclusive creation whose process is gone: its pid is no longer running,
// or it never got one and is older than a writer needs to write it.
bool LeftByTheDead(int fd, const struct stat& info) {
  const long holder = LockHolder(fd);
  if (holder > 0) return ::kill(static_cast<pid_t>(holder), 0) != 0 && errno == ESRCH;
  return std::time(nullptr) - info.st_mtim.tv_sec > 10;
}

}  // namespace

bool ReadAllFrom(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer, static_cast<size_t>(got));
    at += got;
  }
}

bool StampOf(int fd, FileStamp& stamp) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  stamp = StampOfInfo(info);
  return true;
}

std::string InPlaceCopyPath(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return "";
  return CopyPathOf(file, info);
}

bool HasInPlaceCopy(const std::string& file) {
  const std::string copy_path = InPlaceCopyPath(file);
  struct stat info {};
  return !copy_path.empty() && ::lstat(copy_path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RestoreInPlaceCopy(const std::string& file, MessageText& reason) {
  if (!HasInPlaceCopy(file)) return false;
  const std::string copy_path = InPlaceCopyPath(file);
  const int copy = ::open(copy_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  std::string bytes;
  if (copy < 0 || !ReadAllFrom(copy, bytes)) {
    reason = PlainText(ErrnoText(errno));
    if (copy >= 0) ::close(copy);
    return false;
  }
  ::close(copy);
  const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || !WriteFromStart(fd, {bytes}) || ::fsync(fd) != 0) {
    reason = PlainText(ErrnoText(errno));
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  RemoveCopy(file, copy_path);
  return true;
}

std::string ResolveFileLinks(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path resolved = fs::weakly_canonical(path, ec);
  return ec ? path : resolved.string();
}

MessageText BrokenLinkReason(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return {};
  const fs::file_status target = fs::status(path, ec);
  if (ec.value() == ELOOP) return MessageText{file_messages::kLinkToItself, {}};
  if (target.type() != fs::file_type::not_found) return {};
  const fs::path first = fs::read_symlink(path, ec);
  if (ec) return MessageText{file_messages::kLinkToMissingFile, {}};
  return MessageText{file_messages::kLinkToMissing, {first.string()}};
}

MessageText WritableReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};  // a new file: the folder decides
  // A user who took away the write permission means the file to stay as it is; root may
  // write anything, so the bit itself is looked at. Anyone else must have the right: the
  // rename would replace a file they may not write whenever the folder is writable.
  const MessageText read_only{file_messages::kReadOnly, {}};
  if ((info.st_mode & S_IWUSR) == 0) return read_only;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM)) {
    return read_only;
  }
  return {};
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      file_fd_(std::exchange(other.file_fd_, -1)),
      created_(std::exchange(other.created_, false)),
      lock_path_(std::move(other.lock_path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    file_fd_ = std::exchange(other.file_fd_, -1);
    created_ = std::exchange(other.created_, false);
    lock_path_ = std::move(other.lock_path_);
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  if (fd_ < 0) return;
  if (file_fd_ >= 0) ::close(file_fd_);
  file_fd_ = -1;
  // Removed while still held: whoever opened it meanwhile finds it gone and starts again.
  ::unlink(lock_path_.c_str());
  ::close(fd_);
  fd_ = -1;
  created_ = false;
}

FileLock FileLock::Acquire(const std::string& file, std::chrono::milliseconds wait,
                           MessageText& reason, const std::function<void()>& waiting) {
  FileLock lock;
  lock.lock_path_ = file + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  // Another holds the lock: false when the wait is over (`reason` says so).
  auto wait_more = [&] {
    if (waiting && pause == std::chrono::milliseconds(1)) waiting();
    if (std::chrono::steady_clock::now() >= deadline) {
      reason = wait.count() % 1000 == 0
                   ? MessageText{file_messages::kLockHeldSeconds,
                                 {lock.lock_path_, std::to_string(wait.count() / 1000)}}
                   : MessageText{file_messages::kLockHeldMilliseconds,
                                 {lock.lock_path_, std::to_string(wait.count())}};
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
    return true;
  };
  for (;;) {
    // Made by us when it is not there, so that a lock that fails leaves nothing behind; else
    // opened for reading only, so that a lock file another user made can still be locked.
    // Without blocking, so that a FIFO planted at the name cannot hold us in the open.
    constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(lock.lock_path_.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpen, 0666);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
      fd = ::open(lock.lock_path_.c_str(), O_RDONLY | kOpen);
      if (fd < 0 && errno == ENOENT) continue;  // removed by its holder between the two opens
    }
    if (fd < 0) {
      if (errno == EINTR) continue;
      reason = LockFileOpenProblem(lock.lock_path_, errno);
      return FileLock();
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      reason = S_ISDIR(opened.st_mode)
                   ? MessageText{file_messages::kLockIsFolder, {lock.lock_path_}}
                   : MessageText{file_messages::kLockNotRegular, {lock.lock_path_}};
      return FileLock();
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder before us may have removed the file between our open and our lock: only
      // the file that is still at the path is the lock.
      struct stat named {};
      if (::lstat(lock.lock_path_.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
          opened.st_ino == named.st_ino) {
        lock.fd_ = fd;
        break;
      }
      ::close(fd);
      continue;
    }
    const int error = errno;
    if (error == EWOULDBLOCK || error == EINTR) {
      ::close(fd);
      if (!wait_more()) return FileLock();
      continue;
    }
    if (NoLocksHere(error)) {
      // No flock on this filesystem: whoever made the lock file holds the lock.
      if (created) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        (void)!::write(fd, pid.data(), pid.size());
        lock.fd_ = fd;
        lock.created_ = true;
        break;
      }
      const bool dead = LeftByTheDead(fd, opened);
      ::close(fd);
      if (dead) {
        ::unlink(lock.lock_path_.c_str());
        continue;
      }
      if (!wait_more()) return FileLock();
      continue;
    }
    ::close(fd);
    if (created) ::unlink(lock.lock_path_.c_str());
    reason = MessageText{file_messages::kLockNotLocked, {lock.lock_path_, ErrnoText(error)}};
    return FileLock();
  }
  // A file with other names is locked itself too: writers through those names make other
  // lock files.
  const int file_fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (file_fd >= 0 && ::fstat(file_fd, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_nlink > 1) {
    for (;;) {
      if (::flock(file_fd, LOCK_EX | LOCK_NB) == 0) {
        lock.file_fd_ = file_fd;
        return lock;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) break;  // no locks here: the lock file's
      if (!wait_more()) {
        ::close(file_fd);
        return FileLock();
      }
    }
  }
  if (file_fd >= 0) ::close(file_fd);
  return lock;
}

MessageText ReplaceFileContents(const std::string& file,
                                const std::vector<std::string_view>& pieces,
                                const ReadState* read, bool* changed) {
  const fs::path target(file);
  RemoveStaleTemps(target);
  struct stat old_info {};
  const bool replacing = ::stat(file.c_str(), &old_info) == 0;
  if (read != nullptr && replacing && !StillAsRead(file, *read)) {
    if (changed != nullptr) *changed = true;
    return {};
  }

  std::string temp;
  int error = 0;
  const int fd = CreateTemp(target, replacing ? 0600 : 0666, temp, error);
  if (fd < 0) return PlainText(ErrnoText(error));
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  };
  if (replacing && !CarryOver(fd, file, old_info)) {
    // The new file would lose something the old one has: the old one is written instead.
    ::close(fd);
    ::unlink(temp.c_str());
    return WriteInPlace(file, pieces, read, changed);
  }
  if (!WriteAll(fd, pieces)) return fail(errno);
  // The new contents must be on the disk before the name points at them.
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  }
  // The last look before the rename: another program may have written the file meanwhile.
  if (read != nullptr && replacing && !StillAsRead(file, *read)) {
    ::unlink(temp.c_str());
    if (changed != nullptr) *changed = true;
    return {};
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  }
  // The rename happened: the file is replaced, whatever the folder's flush says.
  SyncFolder(target);
  return {};
}

}  // namespace zentha
