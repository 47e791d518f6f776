// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace zentha::ui {

// The help window (`frmHelp`): the help document, read-only, with a Close button.
class HelpWindow : public QWidget {
 public:
  // Shows the help document in `window`, made with the parent when there is none yet, and
  // brings it to the front; false (and no window made) when the document cannot be read, or
  // is too big to be read (then `too_big` is set).
  static bool Open(QPointer<HelpWindow>& window, QWidget* parent, const QString& path,
                   bool* too_big = nullptr);

  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the RTF document; false when the file cannot be read (`too_big` set when it is
  // too big to be read).
  bool LoadDocument(const QString& path, bool* too_big = nullptr);
  QTextBrowser* rtb_help() const { return rtb_help_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Escape in the document closes the window too; the document box would keep the key.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* rtb_help_;
  QPushButton* btn_close_;
};

}  // namespace zentha::ui
