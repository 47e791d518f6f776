// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace zentha::cli {

// A command's output, every write checked. Lines are gathered and written with write(2), so
// that a failure is seen where it happens, with the system's reason. The first failure is
// told once on standard error, naming the output ("zsudoku: cannot write to standard output:
// No space left on device"); after it nothing more is written and ok() is false, so that the
// command stops and exits with status 1.
class CheckedOutput {
 public:
  CheckedOutput(int fd, std::string name);
  // Standard output.
  CheckedOutput();
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Adds the text and a line end; with `flush`, writes it at once (for commands whose lines
  // come slowly). False once a write has failed.
  bool Line(std::string_view text, bool flush = false);
  // Writes what is gathered; false when this or any earlier write failed.
  bool Finish();
  bool ok() const { return ok_; }
  // Where the failure is told; standard error unless set.
  void set_messages(std::ostream& messages) { messages_ = &messages; }

 private:
  bool Write();
  bool Fail(int error);

  int fd_;
  std::string name_;
  std::string pending_;
  bool ok_ = true;
  std::ostream* messages_;
};

}  // namespace zentha::cli
