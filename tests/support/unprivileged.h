// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tests of a file or folder the program may not write. Root ignores permission bits, so when the
// tests run as root (as they do in CI) the guard takes the rights of the user "nobody" for its
// lifetime and gives them back when it ends. Not running as root, it does nothing.
//
// The test's files must be reachable for that user: folders 0755 (a fresh temporary folder is
// 0700), files 0644. HandOver gives a file to that user, so that only the permission bits
// under test stand in the way.

#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace zentha::testing {

class Unprivileged {
 public:
  static constexpr uid_t kUid = 65534;
  static constexpr gid_t kGid = 65534;

  Unprivileged() : uid_(::geteuid()), gid_(::getegid()) {
    if (uid_ != 0) {
      ok_ = true;
      return;
    }
    // The group first: once the user id is given up, the group can no longer be changed.
    if (::setegid(kGid) != 0) return;
    if (::seteuid(kUid) != 0) {
      (void)!::setegid(gid_);
      return;
    }
    switched_ = true;
    ok_ = true;
  }
  ~Unprivileged() {
    if (!switched_) return;
    // The user id first: only root may take the group back.
    (void)!::seteuid(uid_);
    (void)!::setegid(gid_);
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // False when running as root and the rights could not be given up: the test means nothing.
  bool ok() const { return ok_; }
  // True while the guard runs the process as "nobody".
  bool switched() const { return switched_; }

  // Gives the file or folder to the user the guard switches to; true when not running as root.
  static bool HandOver(const std::string& path) {
    return ::geteuid() != 0 || ::chown(path.c_str(), kUid, kGid) == 0;
  }

 private:
  uid_t uid_;
  gid_t gid_;
  bool ok_ = false;
  bool switched_ = false;
};

}  // namespace zentha::testing
