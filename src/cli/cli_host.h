#pragma once

#include <iostream>

#include "engine/host.h"

namespace zentha::cli {

// The command-line tool's host: messages go to standard error, busy windows show nothing,
// and questions get the answer the command's flags give.
class CliHost : public Host {
 public:
  explicit CliHost(bool answer = false) : answer_(answer) {}
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon) override {
    std::cerr << (title.empty() ? std::string_view("zsudoku") : title) << ": " << text << "\n";
  }
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    ShowMessage(text, title, icon);
    return answer_;
  }
  void ShowBusy(BusyWindow) override {}
  void CloseBusy(BusyWindow) override {}
  void ProcessEvents() override {}

 private:
  bool answer_;
};

}  // namespace zentha::cli
