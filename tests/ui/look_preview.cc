// A developer's aid, not a test: shows the main window in a dark desktop palette (--dark) and
// on a 16 x 16 grid (--sixteen), with a puzzle file loaded, so that it can be looked at and
// photographed under a virtual display.
#include <QApplication>
#include <QStyleFactory>

#include "book/random_source.h"
#include "test_support.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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
  zentha::ui::MainWindow window(host, dialogs, random, folder);
  host.set_parent(&window);
  if (args.contains("--sixteen")) {
    window.options().grid_size = 4;
    window.RepaintGrid();
  }
  window.show();
  const int file = static_cast<int>(args.indexOf("--load"));
  if (file > 0 && file + 1 < args.size()) window.LoadPuzzleFile(args[file + 1]);
  if (args.contains("--help-document")) window.ShowHelp();
  return QApplication::exec();
}
