// The desktop program: its main window and the event loop.
#include <QApplication>

#include "book/random_source.h"
#include "ui/file_dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zentha Sudoku"));
  zentha::ui::InstallFontSubstitutes();
  QApplication::setFont(zentha::ui::SansSerifFont(8));

  zentha::RandomSource random;  // seeded from the clock, once for the run
  zentha::ui::QtHost host;
  zentha::ui::QtFileDialogs dialogs;
  zentha::ui::MainWindow window(host, dialogs, random, QCoreApplication::applicationDirPath());
  host.set_parent(&window);
  dialogs.set_parent(&window);
  window.show();
  return QApplication::exec();
}
