#include "ui/look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace zentha::ui {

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
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1));
  for (int i = 0; i <= 3; ++i) {
    const int at = 1 + i * 10;
    painter.drawLine(at, 1, at, 31);
    painter.drawLine(1, at, 31, at);
  }
  painter.setPen(kCellRed);
  QFont font = ArialFont(7, true);
  font.setPixelSize(9);
  painter.setFont(font);
  painter.drawText(QRect(11, 11, 10, 10), Qt::AlignCenter, QStringLiteral("5"));
  painter.setPen(Qt::black);
  painter.drawText(QRect(1, 1, 10, 10), Qt::AlignCenter, QStringLiteral("3"));
  painter.drawText(QRect(21, 21, 10, 10), Qt::AlignCenter, QStringLiteral("8"));
  painter.end();
  return QIcon(pixmap);
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = window->frameGeometry().size();
  window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace zentha::ui
