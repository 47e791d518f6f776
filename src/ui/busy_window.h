// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "engine/host.h"

namespace zentha::ui {

// One of the five small windows that long operations show while they work: a caption, fixed
// text, no title-bar buttons (the user cannot close it), centred on the screen.
class BusyDialog : public QWidget {
  Q_OBJECT

 public:
  explicit BusyDialog(BusyWindow kind, QWidget* parent = nullptr);

  BusyWindow kind() const { return kind_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  BusyWindow kind_;
};

// The window's name ("frmSolving", ...), caption and lines of text.
const char* BusyWindowName(BusyWindow kind);

}  // namespace zentha::ui
