// A developer's aid, not a test: shows the main window in a dark desktop palette (--dark) and
// on a 16 x 16 grid (--sixteen), with a puzzle file loaded, so that it can be looked at and
// photographed under a virtual display.
#include <QApplication>
#include <QPalette>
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
    // A dark theme as desktops set it: dark windows and fields, light text.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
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
    QApplication::setPalette(dark);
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
