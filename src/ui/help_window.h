#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace zentha::ui {

// The help window (`frmHelp`): the help document, read-only, with a Close button.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the RTF document; false when the file cannot be read.
  bool LoadDocument(const QString& path);
  QTextBrowser* rtb_help() const { return rtb_help_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTextBrowser* rtb_help_;
  QPushButton* btn_close_;
};

}  // namespace zentha::ui
