// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// A message made from a pattern with %1 .. %9 and what goes in their places (a digit, a cell,
// a level's name, a number): a window may show the pattern in the user's language with the
// same arguments. In English it is the pattern filled in.
struct MessageText {
  std::string_view pattern;
  std::vector<std::string> args;

  std::string English() const {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
      if (pattern[i] == '%' && next >= '1' && next <= '9' &&
          static_cast<size_t>(next - '1') < args.size()) {
        text += args[static_cast<size_t>(next - '1')];
        ++i;
      } else {
        text += pattern[i];
      }
    }
    return text;
  }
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
  // The same for a message made from a pattern; unless a host does better, its English text.
  virtual void ShowMessage(const MessageText& text, std::string_view title, MessageIcon icon) {
    ShowMessage(text.English(), title, icon);
  }
  virtual bool AskYesNo(const MessageText& text, std::string_view title, MessageIcon icon) {
    return AskYesNo(text.English(), title, icon);
  }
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
