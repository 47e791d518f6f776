// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/look.h"
#include "ui/rtf_reader.h"

namespace zentha::ui {
namespace {

// Shows a help document read from a file in a window of its own, with a Close button beneath the
// text. Open is the way in: it reuses the window its caller's pointer still holds or makes a new
// one, and shows it only once LoadDocument has succeeded. Loading fills the text browser's
// document, then recolours text too faint for the browser's background. Closing destroys the
// window, which clears the caller's QPointer, so the next Open starts afresh.
constexpr int kMargin = 8;
const int kButtonWidth = Twips(1215);
const int kButtonHeight = Twips(375);

// The relative luminance of a colour, as contrast ratios are measured.
double Luminance(const QColor& colour) {
  auto channel = [](double c) {
    // Undoes the sRGB gamma, since the weights below hold for linear light only; they add up to 1,
    // so white gives 1 and black 0.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

// The order of the colours doesn't matter: the result runs from 1 for equal luminance to 21 for
// black on white, 1.05 / 0.05.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The document's own colours (the dark blue of its headings) are made for a light page. On a
// dark one, a colour that reads too faintly is lightened, keeping its hue, until it reads.
void KeepColoursReadable(QTextDocument& document, const QColor& page) {
  constexpr double kReadable = 4.5;
  struct Change {
    int position;
    int length;
    QColor colour;
  };
  // Gathered first and applied after the walk, because changing formats can split or join the
  // fragments being iterated.
  std::vector<Change> changes;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // Text without a colour of its own is drawn in the palette's text colour and needs no
      // change.
      if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
      QColor colour = format.foreground().color();
      if (Contrast(colour, page) >= kReadable) continue;
      const bool dark_page = Luminance(page) < 0.5;
      // lighter(115) multiplies the HSV value by 1.15, so black would stay black; near-black
      // starts instead from a grey of value 40, which the first step takes to about 46.
      if (dark_page && colour.value() < 40) colour = QColor::fromHsv(colour.hsvHue(), 0, 40);
      // The cap of 30 steps ends the loop even if the contrast is never reached.
      for (int step = 0; step < 30 && Contrast(colour, page) < kReadable; ++step) {
        colour = dark_page ? colour.lighter(115) : colour.darker(115);
      }
      changes.push_back({fragment.position(), fragment.length(), colour});
    }
  }
  for (const Change& change : changes) {
    QTextCursor cursor(&document);
    cursor.setPosition(change.position);
    cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
    QTextCharFormat readable;
    readable.setForeground(change.colour);
    // Merging sets the foreground alone, so bold, size and font stay as they were.
    cursor.mergeCharFormat(readable);
  }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(tr("Sudoku help"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);

  rtb_help_ = new QTextBrowser(this);
  rtb_help_->setObjectName(QStringLiteral("rtbHelp"));
  rtb_help_->setReadOnly(true);
  rtb_help_->setOpenLinks(false);
  // A caret the arrow keys move, so that a screen reader reads the help line by line.
  rtb_help_->setTextInteractionFlags(rtb_help_->textInteractionFlags() |
                                     Qt::TextSelectableByKeyboard);
  rtb_help_->setAccessibleName(windowTitle());
  // The browser has the focus while the help is read, so its key presses are watched for Escape in
  // eventFilter.
  rtb_help_->installEventFilter(this);

  btn_close_ = new QPushButton(tr("Close"), this);
  btn_close_->setObjectName(QStringLiteral("btnClose"));
  connect(btn_close_, &QPushButton::clicked, this, &QWidget::close);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

  setMinimumSize(kButtonWidth + 2 * kMargin, 4 * kButtonHeight);
  // The document box at 8, 8, 673 x 377 and Close below it in the middle.
  resize(Twips(120) + Twips(10095) + kMargin, Twips(5880) + kButtonHeight + kMargin);
}

bool HelpWindow::LoadDocument(const QString& path, bool* too_big) {
  const RtfFileResult read = ReadRtfFile(path, rtb_help_->document());
  // Set on success too, to false, so an earlier true doesn't linger.
  if (too_big != nullptr) *too_big = read == RtfFileResult::kTooBig;
  if (read != RtfFileResult::kRead) return false;
  KeepColoursReadable(*rtb_help_->document(), rtb_help_->palette().color(QPalette::Base));
  rtb_help_->moveCursor(QTextCursor::Start);
  return true;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rtb_help_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = event->size().width();
  const int h = event->size().height();
  // Worked up from the bottom edge: at a height of 425 the button starts at 425 - 8 - 25 = 392,
  // and the browser takes the space above.
  const int button_top = h - kMargin - kButtonHeight;
  rtb_help_->setGeometry(Twips(120), Twips(120), w - Twips(120) - kMargin,
                         button_top - 2 * Twips(120) + 2);
  btn_close_->setGeometry((w - kButtonWidth) / 2, button_top, kButtonWidth, kButtonHeight);
}

bool HelpWindow::Open(QPointer<HelpWindow>& window, QWidget* parent, const QString& path,
                      bool* too_big) {
  // Returns before `too_big` is written, so the caller must initialise it.
  if (!QFileInfo(path).isFile()) return false;
  const bool is_new = !window;
  HelpWindow* shown = is_new ? new HelpWindow(parent) : window.data();
  if (!shown->LoadDocument(path, too_big)) {
    // Only a window made here is deleted; one already open stays open when loading fails.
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
