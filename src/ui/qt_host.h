// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "engine/host.h"

namespace zentha::ui {

class BusyDialog;

// Turns "\r\n" and lone "\r" of the program's message texts into line breaks for display.
QString DisplayText(std::string_view text);

// Makes a message box wide enough that a window manager shows its whole title.
void WidenForTitle(QMessageBox& box);

// The desktop program's host: message boxes, the five busy windows and one pass of events.
class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  // Message boxes are centred on this window.
  void set_parent(QWidget* parent) { parent_ = parent; }
  // While set (screen coordinates), message boxes stand beside this place instead, so that they
  // cover none of it: the cells a hint lights. An empty place ends it.
  void set_keep_clear(const QRect& place) { keep_clear_ = place; }
  const QRect& keep_clear() const { return keep_clear_; }

  // An empty title stands for the application's default title, "Zentha Sudoku".
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override;
  // A message made from a pattern: the pattern in the user's language, filled in with its
  // arguments (a level's name in the user's words too).
  void ShowMessage(const MessageText& text, std::string_view title, MessageIcon icon) override;
  bool AskYesNo(const MessageText& text, std::string_view title, MessageIcon icon) override;
  // The spoken words become the message box's accessible description.
  void ShowMessageWithDetail(const MessageText& text, const MessageText& spoken,
                             std::string_view title, MessageIcon icon) override;
  void ShowBusy(BusyWindow window) override;
  void CloseBusy(BusyWindow window) override;
  // Runs the pending events once. Input that arrives meanwhile waits for the end of the
  // operation, so a command cannot start while another one is half done.
  void ProcessEvents() override;

  // The open busy window of a kind, or nullptr.
  QWidget* busy_window(BusyWindow window) const;

 private:
  // Shows a message box with the buttons and waits for it; the button pressed.
  int Show(const QString& text, std::string_view title, MessageIcon icon,
           QMessageBox::StandardButtons buttons, const QString& spoken = QString());
  QPointer<QWidget> parent_;
  QRect keep_clear_;
  std::map<BusyWindow, std::unique_ptr<BusyDialog>> busy_;
};

}  // namespace zentha::ui
