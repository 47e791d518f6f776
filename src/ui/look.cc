// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace zentha::ui {

// Supplies the windows' shared look: fonts by their classic names, the program icon and centring
// on the screen. The font makers ask for the classic family, and the substitutes let Qt find
// another, tried in list order, where that family is absent; so the substitutes belong in place
// before text is drawn.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                              QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
}

QFont ArialFont(int point_size, bool bold) {
  QFont font(QStringLiteral("Arial"), point_size, bold ? QFont::Bold : QFont::Normal);
  // The hint steers Qt's choice when neither the family nor a substitute is found.
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont SansSerifFont(int point_size) {
  QFont font(QStringLiteral("MS Sans Serif"), point_size);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont CourierFont(int point_size) {
  QFont font(QStringLiteral("Courier New"), point_size);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QIcon ProgramIcon() {
  // Drawn from the same scalable picture the desktop shows, at the sizes window managers ask
  // for.
  QSvgRenderer drawing(QStringLiteral(":/org.zentha.Sudoku.svg"));
  QIcon icon;
  // An unreadable drawing gives an empty icon rather than a set of blank pictures.
  if (!drawing.isValid()) return icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before the drawing goes on top.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter);
    // Painting must end before the pixmap is handed over.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = window->frameGeometry().size();
  // On a free area of 1920 x 1040 at 0, 0 the centre is 959, 519; a frame of 689 x 425 then goes
  // to 615, 307.
  window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace zentha::ui
