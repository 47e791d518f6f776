#include "ui/help_window.h"

#include <QFileInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBrowser>

#include "ui/look.h"
#include "ui/rtf_reader.h"

namespace zentha::ui {
namespace {

constexpr int kMargin = 8;
const int kButtonWidth = Twips(1215);
const int kButtonHeight = Twips(375);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Sudoku help"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);

  rtb_help_ = new QTextBrowser(this);
  rtb_help_->setObjectName(QStringLiteral("rtbHelp"));
  rtb_help_->setReadOnly(true);
  rtb_help_->setOpenLinks(false);

  btn_close_ = new QPushButton(QStringLiteral("Close"), this);
  btn_close_->setObjectName(QStringLiteral("btnClose"));
  connect(btn_close_, &QPushButton::clicked, this, &QWidget::close);

  setMinimumSize(kButtonWidth + 2 * kMargin, 4 * kButtonHeight);
  // The document box at 8, 8, 673 x 377 and Close below it in the middle.
  resize(Twips(120) + Twips(10095) + kMargin, Twips(5880) + kButtonHeight + kMargin);
}

bool HelpWindow::LoadDocument(const QString& path) {
  if (!ReadRtfFile(path, rtb_help_->document())) return false;
  rtb_help_->moveCursor(QTextCursor::Start);
  return true;
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = event->size().width();
  const int h = event->size().height();
  const int button_top = h - kMargin - kButtonHeight;
  rtb_help_->setGeometry(Twips(120), Twips(120), w - Twips(120) - kMargin,
                         button_top - 2 * Twips(120) + 2);
  btn_close_->setGeometry((w - kButtonWidth) / 2, button_top, kButtonWidth, kButtonHeight);
}

bool HelpWindow::Open(QPointer<HelpWindow>& window, QWidget* parent, const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  const bool is_new = !window;
  HelpWindow* shown = is_new ? new HelpWindow(parent) : window.data();
  if (!shown->LoadDocument(path)) {
    if (is_new) delete shown;
    return false;
  }
  window = shown;
  shown->show();
  shown->raise();
  shown->activateWindow();
  return true;
}

}  // namespace zentha::ui
