// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace zentha::testing {

// A host that records every message box and busy window and answers questions from a script.
class RecordingHost : public Host {
 public:
  struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
  };

  // Copies both views into strings, since the caller's text may be gone by the time a test looks
  // at the record.
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(title), icon});
  }
  // Questions go to their own list, so MessageTexts() does not show them, and each gets the same
  // reply: whatever answer holds, false until a test sets it.
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    questions.push_back({std::string(text), std::string(title), icon});
    return answer;
  }
  // Opening and closing share one list, so a test can check their order, as in "show solving",
  // "close solving".
  void ShowBusy(BusyWindow window) override { busy.push_back("show " + Name(window)); }
  void CloseBusy(BusyWindow window) override { busy.push_back("close " + Name(window)); }
  void ProcessEvents() override { ++events; }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) texts.push_back(m.text);
    return texts;
  }
  // Leaves answer as it is, so a scripted reply survives between the steps of a test.
  void Clear() {
    messages.clear();
    questions.clear();
    busy.clear();
    events = 0;
  }

  std::vector<Message> messages;
  std::vector<Message> questions;
  std::vector<std::string> busy;
  int events = 0;
  bool answer = false;

 private:
  static std::string Name(BusyWindow window) {
    switch (window) {
      case BusyWindow::kSolving:
        return "solving";
      case BusyWindow::kChecking:
        return "checking";
      case BusyWindow::kNew:
        return "new";
      case BusyWindow::kCollecting:
        return "collecting";
      case BusyWindow::kPrinting:
        return "printing";
    }
    return "";
  }
};

// True when every row, column and block of a complete grid holds every digit once.
inline bool IsValidSolvedGrid(std::string_view grid, int grid_size) {
  const int n = grid_size * grid_size;
  if (grid.size() != static_cast<size_t>(n * n)) return false;
  const std::string_view digits = std::string_view("123456789ABCDEFG").substr(0, n);
  // Units are numbered rows first, then columns, then blocks; with n = 9, unit 23 is kind 2 and k
  // 5, the sixth block.
  for (int unit = 0; unit < 3 * n; ++unit) {
    std::string seen;
    for (int i = 0; i < n; ++i) {
      const int kind = unit / n, k = unit % n;
      int r = k, c = i;
      if (kind == 1) r = i, c = k;
      // For k = 5 and grid_size 3 this walks rows 3 to 5 and columns 6 to 8.
      if (kind == 2)
        r = grid_size * (k / grid_size) + i / grid_size,
        c = grid_size * (k % grid_size) + i % grid_size;
      seen.push_back(grid[static_cast<size_t>(r * n + c)]);
    }
    // A unit has n cells, so finding all n digits leaves no room for a repeat or a blank.
    for (char d : digits) {
      if (seen.find(d) == std::string::npos) return false;
    }
  }
  return true;
}

}  // namespace zentha::testing
