// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>
#include <optional>
#include <string>

#include "book/level_names.h"
#include "ui/busy_window.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/translations.h"

namespace zentha::ui {
namespace {

// A message's text or title in the user's language. The English text is the key: a text without
// a translation, as every text with a file name or a number in it, comes back as it is.
QString Translated(std::string_view text) { return TranslatedText("Messages", text); }

// A pattern's translation filled in with its arguments in one pass, so that an argument that
// holds "%2" is left as it is. An argument that is a message of its own (a reason) is
// translated the same way; a value is shown as it is, but for a level's name.
QString Translated(const MessageText& text) {
  const QString pattern = text.context != nullptr ? TranslatedText(text.context, text.pattern)
                                                  : Translated(text.pattern);
  QString filled;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    const int index = next.digitValue() - 1;
    if (pattern[i] == QLatin1Char('%') && index >= 0 &&
        static_cast<size_t>(index) < text.args.size()) {
      const MessageArg& arg = text.args[static_cast<size_t>(index)];
      filled += arg.message() ? Translated(*arg.message()) : TranslatedText("Levels", arg.value());
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

QString Title(std::string_view title) {
  if (title.empty()) title = kDefaultTitle;
  return Translated(title);
}

QString WithLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return QMessageBox::NoIcon;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kExclamation:
      return QMessageBox::Warning;
    case MessageIcon::kCritical:
      return QMessageBox::Critical;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Room a window manager takes from a title bar for its buttons and margins.
constexpr int kTitleBarButtons = 120;
// The longest a busy window waits for the windowing system to put it on the screen.
constexpr int kExposeWaitMs = 300;

}  // namespace

void WidenForTitle(QMessageBox& box) {
  // A message box is as narrow as its text, and a window manager then cuts a longer title
  // short. Room for the title in a bold title-bar font, and for the frame's buttons; a message
  // box takes no minimum width, but a spacer across its layout holds it open.
  QFont title_font = QApplication::font();
  title_font.setBold(true);
  const int width =
      QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) * 5 / 4 + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

QString DisplayText(std::string_view text) {
  return WithLineBreaks(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

void QtHost::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
  Show(WithLineBreaks(Translated(text)), title, icon, QMessageBox::Ok);
}

void QtHost::ShowMessage(const MessageText& text, std::string_view title, MessageIcon icon) {
  Show(WithLineBreaks(Translated(text)), title, icon, QMessageBox::Ok);
}

bool QtHost::AskYesNo(const MessageText& text, std::string_view title, MessageIcon icon) {
  return Show(WithLineBreaks(Translated(text)), title, icon, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool QtHost::AskYesNo(std::string_view text, std::string_view title, MessageIcon icon) {
  return Show(WithLineBreaks(Translated(text)), title, icon, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtHost::ShowMessageWithDetail(const MessageText& text, const MessageText& spoken,
                                   std::string_view title, MessageIcon icon) {
  Show(WithLineBreaks(Translated(text)), title, icon, QMessageBox::Ok, Translated(spoken));
}

namespace {

// Moves a message box beside a place of the screen, where the screen has room for it.
void StandBeside(QMessageBox& box, const QRect& place) {
  box.adjustSize();
  QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Room for the frame the window manager puts around it.
  const QSize frame = box.sizeHint().expandedTo(box.size()) + QSize(8, 32);
  if (const std::optional<QPoint> at = PlaceBesideRect(frame, place, screen->availableGeometry())) {
    box.move(*at);
  }
}

}  // namespace

int QtHost::Show(const QString& text, std::string_view title, MessageIcon icon,
                 QMessageBox::StandardButtons buttons, const QString& spoken) {
  QMessageBox box(BoxIcon(icon), Title(title), text, buttons, parent_);
  box.setTextFormat(Qt::PlainText);
  // Heard, not seen: the box's text stays as it is.
  if (!spoken.isEmpty()) box.setAccessibleDescription(spoken);
  WidenForTitle(box);
  // A question's default answer is Yes.
  if (buttons.testFlag(QMessageBox::Yes)) box.setDefaultButton(QMessageBox::Yes);
  if (!keep_clear_.isEmpty()) StandBeside(box, keep_clear_);
  return box.exec();
}

void QtHost::ShowBusy(BusyWindow window) {
  auto& slot = busy_[window];
  if (!slot) slot = std::make_unique<BusyDialog>(window);
  BusyDialog* dialog = slot.get();
  dialog->adjustSize();
  dialog->show();
  CentreOnScreen(dialog);
  dialog->raise();
  // The window must be on the screen before the work starts, or it would stay blank until the
  // work ends. Only painting and window-system events run here, never the user's input.
  QElapsedTimer timer;
  timer.start();
  while (dialog->windowHandle() && !dialog->windowHandle()->isExposed() &&
         timer.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  dialog->repaint();
}

void QtHost::CloseBusy(BusyWindow window) {
  auto it = busy_.find(window);
  if (it != busy_.end()) busy_.erase(it);
}

void QtHost::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* QtHost::busy_window(BusyWindow window) const {
  auto it = busy_.find(window);
  return it == busy_.end() ? nullptr : it->second.get();
}

}  // namespace zentha::ui
