// SPDX-License-Identifier: GPL-3.0-or-later
// A developer's aid, not a test: shows the main window in a dark desktop palette (--dark) and
// on a 16 x 16 grid (--sixteen), with a puzzle file loaded (--load FILE), so that it can be
// looked at and photographed under a virtual display. --play fills the notes, places a digit
// and puts the cursor in cell N (--cursor N) as a player would; --notes-mode switches notes
// mode on; --options opens the options window; --hint asks for a hint; --procedure solves the
// grid and shows the solving procedure, and --step TEXT then shows on the grid the step of its
// first line that starts with TEXT; --shot FILE saves the screen a moment later and ends.
// The window speaks the language of the locale (LANG), as the program does.
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>

#include "book/random_source.h"
#include "test_support.h"
#include "ui/cell_box.h"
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
  if (args.contains("--help-document")) window.ShowHelp();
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
