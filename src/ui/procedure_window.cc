// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/procedure_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "ui/look.h"
#include "ui/qt_host.h"

namespace zentha::ui {

ProcedureWindow::ProcedureWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmStatus"));
  setWindowTitle(tr("Solving procedure.."));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_DeleteOnClose);

  txt_status_ = new QPlainTextEdit(this);
  txt_status_->setObjectName(QStringLiteral("txtStatus"));
  txt_status_->setGeometry(Twips(0), Twips(0), Twips(13575), Twips(7575));
  txt_status_->setFont(CourierFont(9));
  txt_status_->setReadOnly(true);
  // Read-only, but with a caret: the keyboard walks and selects the lines as the mouse does, and
  // a screen reader reads the procedure line by line.
  txt_status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txt_status_->setAccessibleName(windowTitle());
  // Status grids of 16 x 16 puzzles are wider than the window: scroll rather than wrap.
  txt_status_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt_status_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(txt_status_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!setting_) emit LineChosen(txt_status_->textCursor().blockNumber());
  });
  txt_status_->viewport()->installEventFilter(this);

  btn_close_ = new QPushButton(tr("Close"), this);
  btn_close_->setObjectName(QStringLiteral("btnClose"));
  btn_close_->setGeometry(Twips(6000), Twips(7680), Twips(1695), Twips(495));
  connect(btn_close_, &QPushButton::clicked, this, &QWidget::close);

  // The shown step's method and score, left of Close; empty until a step is shown.
  step_status_ = new QLabel(this);
  step_status_->setObjectName(QStringLiteral("lblStep"));
  step_status_->setGeometry(Twips(120), Twips(7680), Twips(6000) - Twips(240), Twips(495));

  setFixedSize(Twips(13575), Twips(7680) + Twips(495) + 8);
}

void ProcedureWindow::SetProcedure(std::string_view procedure) {
  setting_ = true;
  txt_status_->setPlainText(DisplayText(procedure));
  setting_ = false;
  MarkStep(-1, QString());
}

QString ProcedureWindow::procedure_text() const { return txt_status_->toPlainText(); }

QString ProcedureWindow::status_text() const { return step_status_->text(); }

void ProcedureWindow::MarkStep(int line, const QString& status) {
  marked_line_ = line;
  step_status_->setText(status);
  // Heard as well as seen: the text box with the caret describes the step shown.
  if (txt_status_->accessibleDescription() != status) {
    txt_status_->setAccessibleDescription(status);
  }
  QList<QTextEdit::ExtraSelection> marks;
  const QTextBlock block = txt_status_->document()->findBlockByNumber(line);
  if (line >= 0 && block.isValid()) {
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(palette().color(QPalette::Highlight));
    mark.format.setForeground(palette().color(QPalette::HighlightedText));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = QTextCursor(block);
    marks.push_back(mark);
  }
  txt_status_->setExtraSelections(marks);
}

void ProcedureWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ProcedureWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txt_status_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const int line = txt_status_->textCursor().blockNumber();
    if (line != marked_line_) emit LineChosen(line);
  }
  return QWidget::eventFilter(watched, event);
}

void ProcedureWindow::closeEvent(QCloseEvent* event) {
  emit Closed();
  QWidget::closeEvent(event);
}

}  // namespace zentha::ui
