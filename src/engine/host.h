// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

struct MessageText;

// What goes into a pattern's place: a value shown as it is (a digit, a cell, a level's name, a
// file's name, a number, the system's own words), or a message of its own, such as the reason
// a file could not be written, which a window translates as well.
class MessageArg {
 public:
  MessageArg(std::string value) : value_(std::move(value)) {}  // NOLINT: a value is an argument
  MessageArg(const char* value) : value_(value) {}             // NOLINT
  MessageArg(MessageText message);                             // NOLINT

  // The value; "" for a message.
  const std::string& value() const { return value_; }
  // The message, or nullptr for a value.
  const MessageText* message() const { return message_.get(); }
  std::string English() const;

 private:
  std::string value_;
  std::shared_ptr<const MessageText> message_;
};

// A message made from a pattern with %1 .. %9 and what goes in their places: a window may show
// the pattern in the user's language with the same arguments. In English it is the pattern
// filled in. An empty pattern is no message at all (a reason where there is none).
struct MessageText {
  std::string_view pattern;
  std::vector<MessageArg> args;
  // Where one use of a text needs words of its own in another language, the window's
  // translation context for that use; nullptr for the messages' common one. The English text
  // is the same either way.
  const char* context = nullptr;

  bool empty() const { return pattern.empty(); }

  std::string English() const {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
      const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
      if (pattern[i] == '%' && next >= '1' && next <= '9' &&
          static_cast<size_t>(next - '1') < args.size()) {
        text += args[static_cast<size_t>(next - '1')].English();
        ++i;
      } else {
        text += pattern[i];
      }
    }
    return text;
  }
};

inline MessageArg::MessageArg(MessageText message)
    : message_(std::make_shared<const MessageText>(std::move(message))) {}

inline std::string MessageArg::English() const { return message_ ? message_->English() : value_; }

// A message that is a value only, such as the system's own words for an error.
inline MessageText PlainText(std::string value) { return MessageText{"%1", {std::move(value)}}; }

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
  // The same message, with words that a screen reader says besides (where the problem lies);
  // the box shows the message alone. Unless a host does better, the message alone.
  virtual void ShowMessageWithDetail(const MessageText& text, const MessageText& /*spoken*/,
                                     std::string_view title, MessageIcon icon) {
    ShowMessage(text, title, icon);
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
