// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A disk that fills up in the middle of a write: for the guard's lifetime every write past the
// given size of a file fails with EFBIG (RLIMIT_FSIZE). SIGXFSZ, which would end the process
// at the first such write, is ignored meanwhile. Both are restored when the guard ends.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>

namespace zentha::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    signal_set_ = ::sigaction(SIGXFSZ, &ignore, &old_action_) == 0;
    if (!signal_set_ || ::getrlimit(RLIMIT_FSIZE, &old_limit_) != 0) return;
    rlimit limit = old_limit_;
    limit.rlim_cur = std::min(bytes, old_limit_.rlim_max);
    limit_set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (limit_set_) ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    if (signal_set_) ::sigaction(SIGXFSZ, &old_action_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set: the test means nothing.
  bool ok() const { return limit_set_; }

 private:
  struct sigaction old_action_ {};
  rlimit old_limit_{};
  bool signal_set_ = false;
  bool limit_set_ = false;
};

}  // namespace zentha::testing
