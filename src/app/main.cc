// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: its main window and the event loop.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "book/licence.h"
#include "book/program_files.h"
#include "book/random_source.h"
#include "ui/file_dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/puzzle_files.h"
#include "ui/qt_host.h"
#include "ui/translations.h"

namespace {

// The command line, read before any window system is needed: --help and --version answer
// without a display, and a wrong option is a usage error (exit 2) there too.
void DescribeArguments(QCommandLineParser& arguments) {
  arguments.setApplicationDescription(QStringLiteral(
      "Solves, rates, creates and prints 9x9 and 16x16 Sudoku puzzles, writing every\n"
      "step of a solve into a solving procedure in plain words."));
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument(QStringLiteral("FILE"),
                                  QStringLiteral("A puzzle file (.sud or one row per line) to "
                                                 "open, as Load does."),
                                  QStringLiteral("[FILE]"));
  // Qt's own options (-platform offscreen, -style Fusion, ...), which the application object
  // takes for itself later: known here, so that they are no usage error, and not shown.
  arguments.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                           "stylesheet", "session", "display", "geometry", "title", "name",
                           "visual", "qmljsdebugger"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    arguments.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    arguments.addOption(option);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Zentha Sudoku"));
  QApplication::setApplicationVersion(QStringLiteral(ZENTHA_VERSION));
  QCommandLineParser arguments;
  DescribeArguments(arguments);
  {
    QStringList words;
    for (int i = 0; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
    // Without an application object the help cannot know the program's name.
    const QString help =
        arguments.helpText().replace(QStringLiteral("<executable_name>"), "zentha-sudoku");
    if (!arguments.parse(words)) {
      std::fprintf(stderr, "%s\n\n%s", qPrintable(arguments.errorText()), qPrintable(help));
      return 2;
    }
    if (arguments.isSet(QStringLiteral("help")) || arguments.isSet(QStringLiteral("help-all"))) {
      std::fputs(qPrintable(help), stdout);
      return 0;
    }
    if (arguments.isSet(QStringLiteral("version"))) {
      std::printf("zentha-sudoku %s\n%s\n", ZENTHA_VERSION, zentha::kLicenceNotice);
      return 0;
    }
  }

  QApplication app(argc, argv);
  // The desktop entry the running program belongs to, so that the desktop shows its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zentha.Sudoku"));
  // Qt takes its own options (-platform, -style, ...) out of the arguments it was given.
  arguments.process(app);
  // The window in the system's language, where it is translated.
  const zentha::ui::Translations translations(app, QLocale::system());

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
