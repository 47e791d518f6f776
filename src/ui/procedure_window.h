// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

namespace zentha::ui {

// The procedure window (`frmStatus`): the solving procedure of the last solve, in a
// fixed-pitch font so that its status grids line up.
class ProcedureWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProcedureWindow(QWidget* parent = nullptr);

  void SetProcedure(std::string_view procedure);
  QString procedure_text() const;

 private:
  QPlainTextEdit* txt_status_;
  QPushButton* btn_close_;
};

}  // namespace zentha::ui
