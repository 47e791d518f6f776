// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace zentha {

// Holds back the message boxes of a stretch of work and shows them, in their order, when
// asked: a box waits for the user, and the book's lock must not wait with it. Everything else
// goes straight through to the real host.
class DeferredMessages : public Host {
 public:
  explicit DeferredMessages(Host& host) : host_(host) {}
  ~DeferredMessages() override { Show(); }
  DeferredMessages(const DeferredMessages&) = delete;
  DeferredMessages& operator=(const DeferredMessages&) = delete;

  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    held_.push_back({std::string(text), std::nullopt, std::string(title), icon});
  }
  // A pattern is held as a pattern, so that a window can still show it in the user's language.
  void ShowMessage(const MessageText& text, std::string_view title, MessageIcon icon) override {
    held_.push_back({{}, text, std::string(title), icon});
  }
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    Show();
    return host_.AskYesNo(text, title, icon);
  }
  bool AskYesNo(const MessageText& text, std::string_view title, MessageIcon icon) override {
    Show();
    return host_.AskYesNo(text, title, icon);
  }
  void ShowBusy(BusyWindow window) override { host_.ShowBusy(window); }
  void CloseBusy(BusyWindow window) override { host_.CloseBusy(window); }
  void ProcessEvents() override { host_.ProcessEvents(); }

  // Shows every message held back so far.
  void Show() {
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (const Held& message : held) {
      if (message.pattern) {
        host_.ShowMessage(*message.pattern, message.title, message.icon);
      } else {
        host_.ShowMessage(message.text, message.title, message.icon);
      }
    }
  }

 private:
  struct Held {
    std::string text;
    std::optional<MessageText> pattern;
    std::string title;
    MessageIcon icon;
  };
  Host& host_;
  std::vector<Held> held_;
};

}  // namespace zentha
