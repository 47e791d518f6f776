// SPDX-License-Identifier: GPL-3.0-or-later
// Books on filesystems that lack what a local disk has: no flock (the lock file's exclusive
// creation is the lock), no permissions (fchmod fails), and names that vanish for a moment
// while a writer replaces the file (FUSE). The system calls are played here by wrappers of this
// test program, which the book's code calls in place of the C library's.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/profile_file.h"
#include "book/safe_file.h"
#include "recording_host.h"
#include "test_folder.h"

namespace {

// What the filesystem of a test lacks: the errors its calls give (0: none).
struct OddFilesystem {
  int flock_error = 0;
  int fchmod_error = 0;
  std::string vanishes_once;  // a path whose next opening for reading finds nothing
};
OddFilesystem odd;

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int flock(int fd, int operation) {
  if (odd.flock_error != 0) {
    errno = odd.flock_error;
    return -1;
  }
  static const auto real = Real<int (*)(int, int)>("flock");
  return real(fd, operation);
}

extern "C" int fchmod(int fd, mode_t mode) {
  if (odd.fchmod_error != 0) {
    errno = odd.fchmod_error;
    return -1;
  }
  static const auto real = Real<int (*)(int, mode_t)>("fchmod");
  return real(fd, mode);
}

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if (!odd.vanishes_once.empty() && odd.vanishes_once == path && (flags & O_CREAT) == 0 &&
      (flags & O_ACCMODE) == O_RDONLY) {
    odd.vanishes_once.clear();
    errno = ENOENT;
    return -1;
  }
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  return real(path, flags, mode);
}

namespace zentha {
namespace {

namespace fs = std::filesystem;
using testing::RecordingHost;

class OddFilesystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    odd = OddFilesystem();
    dir_ = testing::FreshTestFolder("odd_");
    path_ = (dir_ / "book.sbk").string();
    std::ofstream(path_, std::ios::binary) << kBook;
  }
  void TearDown() override {
    odd = OddFilesystem();
    fs::remove_all(dir_);
  }
  std::string Read() const {
    std::ostringstream s;
    s << std::ifstream(path_, std::ios::binary).rdbuf();
    return s.str();
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Add(const std::string& key) { return WriteKeyValue(path_, "A", key, "v" + key, host_); }

  static constexpr std::string_view kBook = "[A]\n1=x\n";
  fs::path dir_;
  std::string path_;
  RecordingHost host_;
};

TEST_F(OddFilesystemTest, WithoutPermissionsTheBookIsStillWritten) {
  for (int error : {ENOSYS, EPERM, ENOTSUP}) {
    SCOPED_TRACE(std::strerror(error));
    odd.fchmod_error = error;
    ASSERT_TRUE(Add("k" + std::to_string(error))) << host_.MessageTexts().front();
  }
  EXPECT_EQ(Read(), std::string(kBook) + "k38=vk38\nk1=vk1\nk95=vk95\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"book.sbk"});
}

TEST_F(OddFilesystemTest, WithoutFlockTheLockFilesCreationIsTheLock) {
  odd.flock_error = ENOSYS;
  ASSERT_TRUE(Add("2"));
  EXPECT_EQ(Read(), std::string(kBook) + "2=v2\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"book.sbk"});

  MessageText reason;
  FileLock held = FileLock::Acquire(path_, std::chrono::milliseconds(10), reason);
  ASSERT_TRUE(held.held());
  const FileLock second = FileLock::Acquire(path_, std::chrono::milliseconds(100), reason);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(reason.pattern, "another program kept its lock file %1 locked for %2 milliseconds");
  held.Release();
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"book.sbk"});

  // A lock file whose process is gone holds nothing.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  std::ofstream(path_ + ".lock") << child << "\n";
  ASSERT_TRUE(Add("3"));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"book.sbk"});
  // One whose process runs does.
  std::ofstream(path_ + ".lock") << ::getpid() << "\n";
  EXPECT_FALSE(FileLock::Acquire(path_, std::chrono::milliseconds(50), reason).held());
}

TEST_F(OddFilesystemTest, AFailedLockLeavesNoLockFile) {
  odd.flock_error = EIO;
  EXPECT_FALSE(Add("2"));
  EXPECT_EQ(host_.MessageTexts(),
            std::vector<std::string>{path_ + " could not be written (its lock file " + path_ +
                                     ".lock could not be locked: " + std::strerror(EIO) +
                                     "). It was left as it was."});
  EXPECT_EQ(Read(), kBook);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"book.sbk"});
}

// A name seen a moment ago and gone when it is opened: a writer's rename on FUSE. The reader
// tries again once the writer is done, reading and writing alike.
TEST_F(OddFilesystemTest, ABookThatVanishesForAMomentIsReadAgain) {
  odd.vanishes_once = path_;
  EXPECT_EQ(NumKeys(path_, "A", host_), 1);
  EXPECT_TRUE(odd.vanishes_once.empty());
  odd.vanishes_once = path_;
  EXPECT_TRUE(Add("2"));
  EXPECT_TRUE(odd.vanishes_once.empty());
  EXPECT_EQ(Read(), std::string(kBook) + "2=v2\n");
  EXPECT_TRUE(host_.messages.empty()) << host_.MessageTexts().front();
}

}  // namespace
}  // namespace zentha
