// SPDX-License-Identifier: GPL-3.0-or-later
// A developer's aid, not a test: shows the main window in a dark desktop palette (--dark) and
// on a 16 x 16 grid (--sixteen), with a puzzle file loaded (--load FILE), so that it can be
// looked at and photographed under a virtual display. --play fills the notes, places a digit
// and puts the cursor in cell N (--cursor N) as a player would; --notes-mode switches notes
// mode on; --options opens the options window; --hint asks for a hint; --procedure solves the
// grid and shows the solving procedure; --print-window opens the print puzzles window
// (--print-solutions with its solutions box ticked); --test-level presses Test level;
// --file-dialog opens the puzzle files' open dialog; --help-at TEXT scrolls the help to TEXT's
// line; --message TEXT shows one of the program's messages by its English text; --shot FILE
// saves the screen a moment later and ends. With --procedure, --step TEXT then shows on the
// grid the step of its first line that starts with TEXT.
// --zoom PERCENT draws the window larger; --create LEVEL fills the grid from the book; --finish
// fills in every empty cell but the last with the solution, then the last as the player would,
// twelve and a half minutes later, and shows the finish.
// --tip N shows the tooltip of cell N, --tip NAME that of the button NAME (btnHint).
// The window speaks the language of the locale (LANG), as the program does.
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <chrono>
#include <cstdlib>

#include "book/random_source.h"
#include "book/solution_counter.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/procedure_window.h"
#include "ui/qt_host.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const zentha::ui::Translations translations(app, QLocale::system());
  zentha::ui::InstallFontSubstitutes();
  QApplication::setFont(zentha::ui::SansSerifFont(8));
  const QStringList args = QApplication::arguments();
  if (args.contains("--dark")) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(zentha::ui::testing::DarkPalette());
  }
  zentha::RandomSource random(1);
  zentha::ui::QtHost host;
  zentha::ui::testing::ScriptedDialogs dialogs;
  const QString folder = QCoreApplication::applicationDirPath();  // SudHelp.rtf is there
  // Solving for the procedure tells "solved" in a box that would hide it: no boxes then.
  zentha::ui::testing::RecordingHost quiet;
  zentha::Host& used_host = args.contains("--procedure") ? static_cast<zentha::Host&>(quiet)
                                                         : static_cast<zentha::Host&>(host);
  zentha::ui::MainWindow window(used_host, dialogs, random, folder);
  host.set_parent(&window);
  if (args.contains("--sixteen")) {
    window.options().grid_size = 4;
    window.RepaintGrid();
  }
  window.show();
  const int file = static_cast<int>(args.indexOf("--load"));
  if (file > 0 && file + 1 < args.size()) window.LoadPuzzleFile(args[file + 1]);
  const int zoom = static_cast<int>(args.indexOf("--zoom"));
  if (zoom > 0 && zoom + 1 < args.size()) window.SetZoom(args[zoom + 1].toInt());
  const int create = static_cast<int>(args.indexOf("--create"));
  if (create > 0 && create + 1 < args.size()) window.FillLevel(args[create + 1].toInt());
  auto later = std::chrono::seconds(0);
  window.session().set_clock([&later] { return std::chrono::steady_clock::now() + later; });
  if (args.contains("--finish")) {
    const std::string puzzle = window.GridPuzzleString();
    std::string solution;
    zentha::CountSolutions(puzzle, 2, &solution);
    const int last = static_cast<int>(puzzle.rfind('0'));
    for (int n = 0; n < last && !solution.empty(); ++n) {
      if (puzzle[static_cast<size_t>(n)] == '0') {
        window.PlayerWrite(n, QString(QChar::fromLatin1(solution[static_cast<size_t>(n)])));
      }
    }
    QTimer::singleShot(400, [&window, &later, last, solution] {
      later = std::chrono::seconds(12 * 60 + 34);
      window.PlayerWrite(last, QString(QChar::fromLatin1(solution[static_cast<size_t>(last)])));
    });
  }
  const int tip = static_cast<int>(args.indexOf("--tip"));
  if (tip > 0 && tip + 1 < args.size()) {
    const QString target = args[tip + 1];
    QTimer::singleShot(700, [&window, target] {
      bool number = false;
      const int n = target.toInt(&number);
      QWidget* widget =
          number ? static_cast<QWidget*>(window.cell(n)) : window.findChild<QPushButton*>(target);
      if (widget == nullptr) return;
      const QString text =
          number ? window.cell(n)->tip() : static_cast<QPushButton*>(widget)->toolTip();
      QToolTip::showText(widget->mapToGlobal(QPoint(widget->width() / 2, widget->height())), text,
                         widget);
    });
  }
  if (args.contains("--help-document")) window.ShowHelp();
  const int help_at = static_cast<int>(args.indexOf("--help-at"));
  if (help_at > 0 && help_at + 1 < args.size()) {
    window.ShowHelp();
    const QString text = args[help_at + 1];
    QTimer::singleShot(200, [&window, text] {
      QTextBrowser* box = window.help_window()->rtb_help();
      box->moveCursor(QTextCursor::End);  // the line found comes to the top
      box->find(text, QTextDocument::FindBackward);
      QTextCursor cursor = box->textCursor();
      cursor.clearSelection();
      box->setTextCursor(cursor);
    });
  }
  if (args.contains("--options")) window.ShowOptions();
  if (args.contains("--play")) window.session().FillNotes();
  if (args.contains("--notes-mode")) window.session().SetNotesMode(true);
  const int cursor = static_cast<int>(args.indexOf("--cursor"));
  if (cursor > 0 && cursor + 1 < args.size()) {
    const int n = args[cursor + 1].toInt();
    QTimer::singleShot(200, [&window] { window.activateWindow(); });
    QTimer::singleShot(500, [&window, n] { window.cell(n)->setFocus(Qt::MouseFocusReason); });
  }
  const int shot = static_cast<int>(args.indexOf("--shot"));
  if (shot > 0 && shot + 1 < args.size()) {
    const QString path = args[shot + 1];
    // Also while a question is open: the whole screen, then the end of the run.
    QTimer::singleShot(1500, [path] {
      QGuiApplication::primaryScreen()->grabWindow(0).save(path);
      std::exit(0);
    });
  }
  if (args.contains("--hint")) QTimer::singleShot(300, [&window] { window.ShowHint(); });
  if (args.contains("--print-window")) {
    if (args.contains("--print-solutions"))
      window.print_commands()->settings().print_solutions = true;
    window.print_commands()->ShowPrintWindow();
  }
  if (args.contains("--test-level")) QTimer::singleShot(300, [&window] { window.TestLevel(); });
  zentha::ui::QtFileDialogs file_dialogs;
  file_dialogs.set_parent(&window);
  if (args.contains("--file-dialog")) {
    QTimer::singleShot(300, [&file_dialogs] {
      file_dialogs.OpenFileName(
          QCoreApplication::translate("zentha::ui::MainWindow", "Load Sudoku File"));
    });
  }
  const int message = static_cast<int>(args.indexOf("--message"));
  if (message > 0 && message + 1 < args.size()) {
    const std::string text = args[message + 1].toStdString();
    QTimer::singleShot(300, [&host, text] {
      host.ShowMessage(text, zentha::kDefaultTitle, zentha::MessageIcon::kNone);
    });
  }
  if (args.contains("--procedure")) {
    QTimer::singleShot(300, [&window] {
      window.session().Solve();
      window.ShowProcedure();
    });
    const int step = static_cast<int>(args.indexOf("--step"));
    if (step > 0 && step + 1 < args.size()) {
      const QString start = args[step + 1];
      QTimer::singleShot(800, [&window, start] {
        QPlainTextEdit* box = window.procedure_window()->text_box();
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
          if (!block.text().startsWith(start)) continue;
          box->setTextCursor(QTextCursor(block));
          box->centerCursor();
          box->setFocus();
          break;
        }
      });
    }
  }
  return QApplication::exec();
}
