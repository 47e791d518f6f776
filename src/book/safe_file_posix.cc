// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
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

}  // namespace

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
    : fd_(std::exchange(other.fd_, -1)), lock_path_(std::move(other.lock_path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    lock_path_ = std::move(other.lock_path_);
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still held: whoever opened it meanwhile finds it gone and starts again.
  ::unlink(lock_path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

FileLock FileLock::Acquire(const std::string& file, std::chrono::milliseconds wait,
                           MessageText& reason, const std::function<void()>& waiting) {
  FileLock lock;
  lock.lock_path_ = file + ".lock";
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    // Opened for reading only, so that a lock file another user made can still be locked;
    // without blocking, so that a FIFO planted at the name cannot hold us in the open.
    const int fd = ::open(lock.lock_path_.c_str(),
                          O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EINTR) continue;
      reason = LockFileOpenProblem(lock.lock_path_, errno);
      return FileLock();
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      reason = MessageText{file_messages::kLockNotRegular, {lock.lock_path_}};
      return FileLock();
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder before us may have removed the file between our open and our lock: only
      // the file that is still at the path is the lock.
      struct stat named {};
      if (::lstat(lock.lock_path_.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
          opened.st_ino == named.st_ino) {
        lock.fd_ = fd;
        return lock;
      }
      ::close(fd);
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK && error != EINTR) {
      reason = MessageText{file_messages::kLockNotLocked, {lock.lock_path_, ErrnoText(error)}};
      return FileLock();
    }
    if (waiting && pause == std::chrono::milliseconds(1)) waiting();
    if (std::chrono::steady_clock::now() >= deadline) {
      reason = wait.count() % 1000 == 0
                   ? MessageText{file_messages::kLockHeldSeconds,
                                 {lock.lock_path_, std::to_string(wait.count() / 1000)}}
                   : MessageText{file_messages::kLockHeldMilliseconds,
                                 {lock.lock_path_, std::to_string(wait.count())}};
      return FileLock();
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

MessageText ReplaceFileContents(const std::string& file,
                                const std::vector<std::string_view>& pieces) {
  const fs::path target(file);
  RemoveStaleTemps(target);
  struct stat old_info {};
  const bool replacing = ::stat(file.c_str(), &old_info) == 0;

  std::mt19937_64 random(std::random_device{}());
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = TempName(target, random);
    // Never an existing file, and never through a link planted at the name.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                replacing ? 0600 : 0666);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) return PlainText(ErrnoText(errno));
  }
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
  };
  if (replacing) {
    // The new book keeps the old one's permissions and, where we may, its owner.
    if (::fchmod(fd, old_info.st_mode & 07777) != 0) return fail(errno);
    if (::geteuid() == 0) (void)!::fchown(fd, old_info.st_uid, old_info.st_gid);
  }
  if (!WriteAll(fd, pieces)) return fail(errno);
  // The new contents must be on the disk before the name points at them.
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return PlainText(ErrnoText(error));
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
