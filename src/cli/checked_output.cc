// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace zentha::cli {
namespace {

// Gathered output is written once it reaches this size.
constexpr size_t kWriteSize = 64 * 1024;

}  // namespace

CheckedOutput::CheckedOutput(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), messages_(&std::cerr) {}

CheckedOutput::CheckedOutput() : CheckedOutput(STDOUT_FILENO, "standard output") {}

bool CheckedOutput::Fail(int error) {
  ok_ = false;
  pending_.clear();
  *messages_ << "zsudoku: cannot write to " << name_;
  if (error != 0) *messages_ << ": " << std::strerror(error);
  *messages_ << std::endl;
  return false;
}

bool CheckedOutput::Write() {
  size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(n < 0 ? errno : 0);
    done += static_cast<size_t>(n);
  }
  pending_.clear();
  return true;
}

bool CheckedOutput::Line(std::string_view text, bool flush) {
  if (!ok_) return false;
  pending_.append(text);
  pending_ += '\n';
  if (flush || pending_.size() >= kWriteSize) return Write();
  return true;
}

bool CheckedOutput::Finish() {
  if (!ok_ || !Write()) return false;
  // Some file systems (NFS among them) report a failed write only when the file is closed.
  // Closing a copy of the descriptor asks for that report and leaves the output open.
  const int copy = ::dup(fd_);
  if (copy >= 0 && ::close(copy) != 0 && errno != EINTR) return Fail(errno);
  return true;
}

}  // namespace zentha::cli
