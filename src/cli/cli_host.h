// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "book/level_names.h"
#include "engine/host.h"

namespace zentha::cli {

// The command-line tool's host: messages go to standard error, busy windows show nothing,
// and questions get the answer the command's flags give. A host serves one thread; a worker
// thread's host holds its messages back until TakeHeld, so that they can be written in the
// order of the puzzles they belong to. A missing file is told once: a command reads its book
// several times, and each read would say it again.
class CliHost : public Host {
 public:
  explicit CliHost(bool answer = false) : answer_(answer) {}
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon) override {
    if (title == kFileNotFoundTitle && !missing_told_.emplace(text).second) return;
    std::string message(title.empty() ? std::string_view("zsudoku") : title);
    message.append(": ").append(text).append("\n");
    if (hold_) {
      held_ += message;
    } else {
      std::cerr << message;
    }
  }
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    ShowMessage(text, title, icon);
    return answer_;
  }
  void ShowBusy(BusyWindow) override {}
  void CloseBusy(BusyWindow) override {}
  void ProcessEvents() override {}

  // From now on messages are held back.
  void Hold() { hold_ = true; }
  // The messages held back since the last call.
  std::string TakeHeld() { return std::exchange(held_, std::string()); }

 private:
  bool answer_;
  bool hold_ = false;
  std::string held_;
  std::set<std::string, std::less<>> missing_told_;
};

}  // namespace zentha::cli
