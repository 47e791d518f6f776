// The desktop program: its main window and the event loop.
#include <QApplication>
#include <QCommandLineParser>

#include "book/program_files.h"
#include "book/random_source.h"
#include "ui/file_dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/puzzle_files.h"
#include "ui/qt_host.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zentha Sudoku"));
  QApplication::setApplicationVersion(QStringLiteral(ZENTHA_VERSION));
  // The desktop entry the running program belongs to, so that the desktop shows its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zentha.Sudoku"));

  QCommandLineParser arguments;
  arguments.setApplicationDescription(QStringLiteral(
      "Solves, rates, creates and prints 9x9 and 16x16 Sudoku puzzles, writing every\n"
      "step of a solve into a solving procedure in plain words."));
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument(QStringLiteral("FILE"),
                                  QStringLiteral("A puzzle file (.sud or one row per line) to "
                                                 "open, as Load does."),
                                  QStringLiteral("[FILE]"));
  arguments.process(app);

  zentha::ui::InstallFontSubstitutes();
  QApplication::setFont(zentha::ui::SansSerifFont(8));
  QApplication::setWindowIcon(zentha::ui::ProgramIcon());

  zentha::RandomSource random;  // seeded from the clock, once for the run
  zentha::ui::QtHost host;
  zentha::ui::QtFileDialogs dialogs;
  const zentha::ProgramFiles files =
      zentha::LocateProgramFiles(QCoreApplication::applicationDirPath().toStdString());
  zentha::ui::MainWindow window(host, dialogs, random, files);
  host.set_parent(&window);
  dialogs.set_parent(&window);
  window.show();
  // An installed program keeps the book in the user's folder, first copied from the starter;
  // a problem with it is told at once, and again when a command would use the book.
  (void)window.book().Ready(host);
  const QStringList files_given = arguments.positionalArguments();
  if (!files_given.isEmpty() && zentha::ui::PuzzleFileOpens(files_given.front(), host)) {
    window.LoadPuzzleFile(files_given.front());
  }
  return QApplication::exec();
}
