// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a puzzle file into the main window, 9x9 or 16x16, as a ".sud" file or a row file.
// Whatever the file holds, the load ends with the grid usable again and every cell holding
// nothing or one of the grid's digits.
#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "book/random_source.h"
#include "qt_platform.h"
#include "temp_file.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/options_window.h"

namespace {

class QuietHost : public zentha::Host {
 public:
  void ShowMessage(std::string_view, std::string_view, zentha::MessageIcon) override {}
  bool AskYesNo(std::string_view, std::string_view, zentha::MessageIcon) override { return false; }
  void ShowBusy(zentha::BusyWindow) override {}
  void CloseBusy(zentha::BusyWindow) override {}
  void ProcessEvents() override {}
};

class NoDialogs : public zentha::ui::FileDialogs {
 public:
  QString OpenFileName(const QString&) override { return QString(); }
  QString SaveFileName(const QString&) override { return QString(); }
};

struct Window {
  explicit Window(int grid_size) : random(1) {
    window = std::make_unique<zentha::ui::MainWindow>(host, dialogs, random, folder.path());
    if (grid_size == 4) {
      window->ShowOptions();
      zentha::ui::OptionsWindow* options = window->options_window();
      options->findChild<QRadioButton*>("OptGridSize(1)")->setChecked(true);
      options->Accept();
      if (window->cell_count() != 256) std::abort();
    }
  }
  QTemporaryDir folder;
  QuietHost host;
  NoDialogs dialogs;
  zentha::RandomSource random;
  std::unique_ptr<zentha::ui::MainWindow> window;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  zentha::fuzz::UseOffscreenPlatform();
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Window windows[2] = {Window(3), Window(4)};
  static const zentha::fuzz::TempFile sud_file("puzzle.sud");
  static const zentha::fuzz::TempFile row_file("puzzle.txt");
  if (size == 0) return 0;
  // The first byte chooses the grid size and the kind of file; the rest is the file.
  Window& w = windows[data[0] & 1];
  const zentha::fuzz::TempFile& file = (data[0] & 2) != 0 ? row_file : sud_file;
  file.Write(data + 1, size - 1);
  w.window->LoadPuzzleFile(QString::fromStdString(file.path()));

  if (w.window->grid_busy()) std::abort();
  const int side = w.window->cell_count() == 256 ? 16 : 9;
  const QString digits = QString::fromLatin1("123456789ABCDEFG").left(side);
  for (int n = 0; n < w.window->cell_count(); ++n) {
    const QString text = w.window->cell(n)->text();
    if (!text.isEmpty() && (text.size() != 1 || !digits.contains(text))) std::abort();
  }
  return 0;
}
