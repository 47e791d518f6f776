// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

#include "ui/look.h"
#include "ui/main_window.h"

namespace zentha::ui {

// Lays out a fixed-size settings window and ties its controls to the main window's options and
// book. The controls are filled from the current settings once, during construction. After that
// each check box writes its own setting on a click, while the grid size waits in the radio buttons
// until Accept copies it. Closing any other way drops that choice.
OptionsWindow::OptionsWindow(MainWindow& main, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      main_(main) {
  setObjectName(QStringLiteral("FrmOptions"));
  setWindowTitle(tr("Options"));
  setWindowIcon(ProgramIcon());
  // Closing also deletes the window, so a pointer kept to it elsewhere dangles after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(SansSerifFont(8));

  frame_ = new QGroupBox(tr("Grid size"), this);
  frame_->setGeometry(Twips(480), Twips(360), Twips(1455), Twips(975));
  // Both radio buttons have the frame as parent: their positions count from its corner, and Qt
  // keeps just one of them checked.
  grid_size_3_ = new QRadioButton(tr("3 x 3"), frame_);
  grid_size_3_->setObjectName(QStringLiteral("OptGridSize(0)"));
  grid_size_3_->setGeometry(Twips(240), Twips(240), Twips(855), Twips(255));
  grid_size_4_ = new QRadioButton(tr("4 x 4"), frame_);
  grid_size_4_->setObjectName(QStringLiteral("OptGridSize(1)"));
  grid_size_4_->setGeometry(Twips(240), Twips(600), Twips(855), Twips(255));
  // Where the frame's caption takes more room than designed (a larger font, a scale factor),
  // the buttons go down below it, and the frame grows by as much.
  frame_->ensurePolished();
  // How far the first button must drop to start one pixel below the contents' top edge. With that
  // edge at 20 and the button at 16 it is 5: both buttons move down 5, keeping their spacing, and
  // the frame grows by 5. A button already low enough gives 0.
  const int below_caption = std::max(0, frame_->contentsRect().top() + 1 - grid_size_3_->y());
  if (below_caption > 0) {
    for (QRadioButton* button : {grid_size_3_, grid_size_4_}) {
      button->move(button->x(), button->y() + below_caption);
    }
    frame_->resize(frame_->width(), frame_->height() + below_caption);
  }

  chk_guessing_ = new QCheckBox(tr("Use guessing while solving"), this);
  chk_guessing_->setObjectName(QStringLiteral("chkGeussing"));
  chk_guessing_->setGeometry(Twips(480), Twips(1560), Twips(3735), Twips(255));
  chk_auto_create_ = new QCheckBox(tr("Auto create new puzzles if needed"), this);
  chk_auto_create_->setObjectName(QStringLiteral("chkAutoCreate"));
  chk_auto_create_->setGeometry(Twips(480), Twips(1920), Twips(3735), Twips(255));
  chk_right_click_ = new QCheckBox(tr("Use right click to show possibilities"), this);
  chk_right_click_->setObjectName(QStringLiteral("chkRightClick"));
  chk_right_click_->setGeometry(Twips(480), Twips(2280), Twips(3735), Twips(255));

  btn_ok_ = new QPushButton(tr("OK"), this);
  btn_ok_->setObjectName(QStringLiteral("btnOK"));
  btn_ok_->setGeometry(Twips(1440), Twips(2880), Twips(1575), Twips(495));
  btn_ok_->setDefault(true);
  // Below the check boxes, beside OK.
  btn_fill_book_ = new QPushButton(tr("Fill book"), this);
  btn_fill_book_->setObjectName(QStringLiteral("btnFillBook"));
  btn_fill_book_->setGeometry(Twips(3240), Twips(2940), Twips(1215), Twips(375));

  // The height is OK's top plus its height, with 12 pixels below, so it must change along with
  // that button's geometry.
  setFixedSize(Twips(4680), Twips(2880) + Twips(495) + 12);

  // setChecked does not emit clicked, so filling in the boxes writes nothing back to the options
  // or the book.
  LoadFromOptions();
  // The switches take effect at once; OK is for the grid size.
  connect(chk_guessing_, &QCheckBox::clicked, this,
          [this](bool on) { main_.options().use_guessing = on; });
  connect(chk_auto_create_, &QCheckBox::clicked, this,
          [this](bool on) { main_.book().set_auto_create(on); });
  connect(chk_right_click_, &QCheckBox::clicked, this,
          [this](bool on) { main_.options().right_click_help = on; });
  connect(btn_ok_, &QPushButton::clicked, this, &OptionsWindow::Accept);
  connect(btn_fill_book_, &QPushButton::clicked, this, &OptionsWindow::FillBook);
  // Escape closes as the close box does: the check boxes' changes stay, the grid size does not.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// A grid_size other than 3 selects the 4 x 4 button. Auto-create is read from the book, the rest
// from the options.
void OptionsWindow::LoadFromOptions() {
  chk_guessing_->setChecked(main_.options().use_guessing);
  (main_.options().grid_size == 3 ? grid_size_3_ : grid_size_4_)->setChecked(true);
  chk_auto_create_->setChecked(main_.book().auto_create());
  chk_right_click_->setChecked(main_.options().right_click_help);
}

void OptionsWindow::Accept() {
  // Kept because the next line overwrites it; an unchanged size then closes the window without a
  // repaint.
  const int old_size = main_.options().grid_size;
  main_.options().grid_size = grid_size_4_->isChecked() ? 4 : 3;
  if (main_.options().grid_size != old_size) main_.RepaintGrid();
  close();
}

void OptionsWindow::FillBook() {
  // Hides rather than closes: a close would delete this window, and the second callback still
  // needs it to show it again.
  main_.FillBookFromOptions(
      [this] { hide(); },  // the book filling lets the pending events run next
      [this] { show(); });
}

}  // namespace zentha::ui
