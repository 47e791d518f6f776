// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QByteArrayView>
#include <QFile>
#include <QPalette>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/host.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"

namespace zentha::ui::testing {

// One call a command made to the host.
struct HostCall {
  enum class Kind { kMessage, kQuestion, kShowBusy, kCloseBusy, kEvents };
  Kind kind;
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::kNone;
  BusyWindow busy = BusyWindow::kSolving;
};

// Records every call; questions are answered from a script (No when it runs out).
class RecordingHost : public Host {
 public:
  void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override {
    calls.push_back({HostCall::Kind::kMessage, std::string(text), std::string(title), icon, {}});
    if (on_message) on_message(calls.back());
  }
  bool AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) override {
    calls.push_back({HostCall::Kind::kQuestion, std::string(text), std::string(title), icon, {}});
    if (on_question) on_question(calls.back());
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowBusy(BusyWindow window) override {
    calls.push_back({HostCall::Kind::kShowBusy, {}, {}, MessageIcon::kNone, window});
  }
  void CloseBusy(BusyWindow window) override {
    calls.push_back({HostCall::Kind::kCloseBusy, {}, {}, MessageIcon::kNone, window});
  }
  void ProcessEvents() override {
    calls.push_back({HostCall::Kind::kEvents, {}, {}, MessageIcon::kNone, {}});
    if (on_events) on_events();
  }

  // Texts of the message boxes and questions, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const HostCall& call : calls) {
      if (call.kind == HostCall::Kind::kMessage || call.kind == HostCall::Kind::kQuestion) {
        texts.push_back(call.text);
      }
    }
    return texts;
  }
  int BusyShown(BusyWindow window) const {
    int count = 0;
    for (const HostCall& call : calls) {
      count += call.kind == HostCall::Kind::kShowBusy && call.busy == window;
    }
    return count;
  }
  // The same texts as a list, which a failed comparison prints in full.
  QStringList MessageList() const {
    QStringList list;
    for (const std::string& text : Messages()) list << QString::fromStdString(text);
    return list;
  }
  void Clear() { calls.clear(); }

  std::vector<HostCall> calls;
  std::deque<bool> answers;
  std::function<void(const HostCall&)> on_message;
  // Runs while a question is open, before it is answered.
  std::function<void(const HostCall&)> on_question;
  std::function<void()> on_events;
};

// File dialogs that return scripted names ("" = cancel) and record their titles.
class ScriptedDialogs : public FileDialogs {
 public:
  QString OpenFileName(const QString& title) override { return Next(title); }
  QString SaveFileName(const QString& title) override { return Next(title); }

  std::deque<QString> names;
  std::vector<QString> titles;

 private:
  QString Next(const QString& title) {
    titles.push_back(title);
    if (names.empty()) return QString();
    QString name = names.front();
    names.pop_front();
    return name;
  }
};

// Writes the bytes to the file, replacing what it held.
inline void WriteFile(const QString& path, QByteArrayView data) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(data.data(), data.size());
}

// A book whose sections each hold the given puzzles.
inline void WriteBook(const QString& path,
                      const std::vector<std::pair<std::string, std::string>>& keys) {
  QByteArray text;
  std::string section;
  int key = 0;
  for (const auto& [name, puzzle] : keys) {
    if (name != section) {
      section = name;
      key = 0;
      text += "[" + QByteArray::fromStdString(section) + "]\r\n";
    }
    std::string stored = puzzle;
    EncodeBookPuzzle(stored);
    text += QByteArray::number(++key) + "=" + QByteArray::fromStdString(stored) + "\r\n";
  }
  WriteFile(path, text);
}

// Shows the window and waits until it is on screen and active.
inline void ShowActive(QWidget& window) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A main window with a recording host, scripted dialogs, a seeded random source and a
// program folder of its own.
struct Fixture {
  Fixture() : random(12345) {
    window = std::make_unique<MainWindow>(host, dialogs, random, folder.path());
  }
  QString Path(const QString& name) const { return folder.filePath(name); }
  // Writes the text to a file of the folder and loads it as File > Load does.
  void Load(QByteArrayView text, const QString& name = QStringLiteral("puzzle.sud")) {
    WriteFile(Path(name), text);
    window->LoadPuzzleFile(Path(name));
  }

  QTemporaryDir folder;
  RecordingHost host;
  ScriptedDialogs dialogs;
  RandomSource random;
  std::unique_ptr<MainWindow> window;
};

// The offscreen platform warns about every window feature it lacks (raise, keyboard grabs);
// those lines would bury the test output.
inline void QuietOffscreenWarnings() {
  static QtMessageHandler previous = nullptr;
  previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        if (previous) previous(type, context, message);
      });
}

// A dark theme as desktops set it: dark windows and fields, light text.
inline QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 48));
  dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
  dark.setColor(QPalette::Text, QColor(220, 220, 220));
  dark.setColor(QPalette::Button, QColor(60, 60, 64));
  dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// Writes a puzzle string into the grid the way a command does.
inline void WriteGrid(MainWindow& window, std::string_view puzzle) {
  for (int k = 0; k < window.cell_count() && static_cast<size_t>(k) < puzzle.size(); ++k) {
    const char ch = puzzle[static_cast<size_t>(k)];
    window.WriteCell(k, ch == '0' || ch == '.' ? QString() : QString(QChar::fromLatin1(ch)));
  }
}

// Puzzles used across the tests.
// Solved by the methods alone.
inline constexpr std::string_view kEasyPuzzle =
    "070003000090000000001002467000000024000007080004000910000400690968300000002000308";
inline constexpr std::string_view kEasySolution =
    "476183259295764831831592467659831724123947586784256913317428695968375142542619378";
// The methods get stuck; guessing solves it.
inline constexpr std::string_view kNeedsGuessing =
    "002010800400000005700509006084605170000000000209108304020000090000050000001207600";
// No two digits clash, but the top-right cell can hold nothing.
inline constexpr std::string_view kImpossible =
    "123456780000000009000000000000000000000000000000000000000000000000000000000000000";

}  // namespace zentha::ui::testing
