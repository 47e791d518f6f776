// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentha {

enum class MessageIcon { kNone, kInformation, kExclamation, kCritical, kQuestion };

// The five small windows that long operations show while they work.
enum class BusyWindow {
  kSolving,     // "Trying to solve puzzle"
  kChecking,    // "Checking level"
  kNew,         // "Creating new puzzle"
  kCollecting,  // "Collecting puzzles"
  kPrinting,    // "Printing puzzles"
};

// The one way core code reaches the user. The desktop program implements it with
// windows, the command-line tool with standard error, tests by recording every call.
class Host {
 public:
  virtual ~Host() = default;
  // Shows a message box with an OK button and waits for it.
  virtual void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
  // Asks a question with Yes and No; true for Yes.
  virtual bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) = 0;
  virtual void ShowBusy(BusyWindow window) = 0;
  virtual void CloseBusy(BusyWindow window) = 0;
  // Lets pending window events run once.
  virtual void ProcessEvents() = 0;
};

// A host that shows nothing and answers every question with No.
class SilentHost : public Host {
 public:
  void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view, std::string_view, MessageIcon) override { return false; }
  void ShowBusy(BusyWindow) override {}
  void CloseBusy(BusyWindow) override {}
  void ProcessEvents() override {}
};

}  // namespace zentha
