// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/procedure_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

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
  // A caret the arrow keys move, so that a screen reader reads the procedure line by line.
  txt_status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txt_status_->setAccessibleName(windowTitle());
  // Status grids of 16 x 16 puzzles are wider than the window: scroll rather than wrap.
  txt_status_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt_status_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  btn_close_ = new QPushButton(tr("Close"), this);
  btn_close_->setObjectName(QStringLiteral("btnClose"));
  btn_close_->setGeometry(Twips(6000), Twips(7680), Twips(1695), Twips(495));
  connect(btn_close_, &QPushButton::clicked, this, &QWidget::close);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

  setFixedSize(Twips(13575), Twips(7680) + Twips(495) + 8);
}

void ProcedureWindow::SetProcedure(std::string_view procedure) {
  txt_status_->setPlainText(DisplayText(procedure));
}

QString ProcedureWindow::procedure_text() const { return txt_status_->toPlainText(); }

}  // namespace zentha::ui
