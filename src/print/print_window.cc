// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <vector>

#include "print/print_commands.h"
#include "print/puzzle_collection.h"

namespace zentha::print {
namespace {

// Places are given in twips; 15 twips make a pixel.
constexpr int Twips(int twips) { return twips / 15; }

// These sizes are already in pixels, unlike the positions below, so they go to setGeometry without
// Twips. Buttons 81 wide placed at 1560 and 2880 twips, which is 104 and 192 pixels, leave a gap
// of 7.
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 25;
constexpr int kComboWidth = 65;
constexpr int kComboHeight = 21;
constexpr int kCheckHeight = 17;

// A level's name in the user's language.
QString LevelName(int level) {
  // The copy into a std::string supplies the terminating null that translate reads up to; the
  // temporary lives until the whole expression ends, by which time the QString is built.
  return QCoreApplication::translate("Levels", std::string(LevelNames(level)).c_str());
}

}  // namespace

// Builds and wires the controls but leaves their values to Activate, which runs at the first show.
// The window keeps only a reference to commands, so that object must outlive it.
PrintWindow::PrintWindow(PrintCommands& commands, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      commands_(commands) {
  setObjectName(QStringLiteral("frmPrint"));
  setWindowTitle(tr("Print puzzles"));
  // Closing destroys the window, so it must be created with new, and a pointer kept to it or its
  // controls is invalid afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);
  // The window as designed was 3870 twips high; it grows by a row for the solutions box.
  setFixedSize(Twips(4335), Twips(4230));

  frame_ = new QGroupBox(tr("Print puzzle level"), this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  frame_->setGeometry(Twips(120), Twips(120), Twips(3975), Twips(1695));
  for (int i = 0; i < kLevelCount; ++i) {
    auto* box = new QCheckBox(frame_);
    box->setObjectName(QStringLiteral("chkPuzzlev(%1)").arg(i));
    // Levels 0 to 3 fill the left column, the rest the right one. Level 5 lands at x = 2160 and y
    // = 240 + 360 * 1 = 600 twips, or 144 and 40 pixels, measured inside the frame.
    const bool left = i < 4;
    const int x = left ? Twips(120) : Twips(2160);
    const int y = Twips(240 + 360 * (left ? i : i - 4));
    box->setGeometry(x, y, left ? Twips(1935) : Twips(1695), kCheckHeight);
    connect(box, &QCheckBox::toggled, this, &PrintWindow::OnLevelBoxClicked);
    level_boxes_[static_cast<size_t>(i)] = box;
  }

  random_box_ = new QCheckBox(tr("Print in random order"), this);
  random_box_->setObjectName(QStringLiteral("chkDoRandom"));
  random_box_->setGeometry(Twips(240), Twips(1920), Twips(1995), kCheckHeight);
  names_box_ = new QCheckBox(tr("Show level names"), this);
  names_box_->setObjectName(QStringLiteral("chkShowNames"));
  names_box_->setGeometry(Twips(2280), Twips(1920), Twips(1815), kCheckHeight);
  // The choice goes into the shared settings at once, so Cancel does not take it back. The two
  // numbers differ: they are stored only by Print.
  connect(names_box_, &QCheckBox::toggled, this,
          [this](bool checked) { commands_.settings().show_level_names = checked; });

  count_label_ = new QLabel(tr("Number of puzzles to print"), this);
  count_label_->setObjectName(QStringLiteral("Label1"));
  count_label_->setGeometry(Twips(720), Twips(2400), Twips(2130), kComboHeight);
  count_box_ = new QComboBox(this);
  count_box_->setObjectName(QStringLiteral("cmbPuzNum"));
  count_box_->setEditable(true);
  // A typed number is used as it stands and does not join the list when Enter is pressed.
  count_box_->setInsertPolicy(QComboBox::NoInsert);
  count_box_->setGeometry(Twips(2880), Twips(2400), kComboWidth, kComboHeight);
  per_page_label_ = new QLabel(tr("Number of puzzles on page"), this);
  per_page_label_->setObjectName(QStringLiteral("Label2"));
  per_page_label_->setGeometry(Twips(720), Twips(2880), Twips(2130), kComboHeight);
  per_page_box_ = new QComboBox(this);
  per_page_box_->setObjectName(QStringLiteral("cmbPuzPage"));
  per_page_box_->setGeometry(Twips(2880), Twips(2880), kComboWidth, kComboHeight);
  // A screen reader names each box by the label beside it, not by the number it holds.
  count_label_->setBuddy(count_box_);
  per_page_label_->setBuddy(per_page_box_);
  count_box_->setAccessibleName(count_label_->text());
  // The line edit exists only because the box was made editable above; without that this pointer
  // would be null.
  count_box_->lineEdit()->setAccessibleName(count_label_->text());
  per_page_box_->setAccessibleName(per_page_label_->text());
  // An emptied number stands for one.
  connect(count_box_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // Setting the text emits this signal a second time, but with "1", which is not empty, so it
    // stops there.
    if (text.isEmpty()) count_box_->setEditText(QStringLiteral("1"));
  });

  cancel_button_ = new QPushButton(tr("Cancel"), this);
  cancel_button_->setObjectName(QStringLiteral("btnCancel"));
  cancel_button_->setGeometry(Twips(240), Twips(3360), kButtonWidth, kButtonHeight);
  connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes as Cancel does.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
  print_button_ = new QPushButton(tr("Print"), this);
  print_button_->setObjectName(QStringLiteral("btnPrint"));
  print_button_->setGeometry(Twips(1560), Twips(3360), kButtonWidth, kButtonHeight);
  connect(print_button_, &QPushButton::clicked, this, &PrintWindow::Print);
  settings_button_ = new QPushButton(tr("Printer settings"), this);
  settings_button_->setObjectName(QStringLiteral("btnSettings"));
  settings_button_->setGeometry(Twips(2880), Twips(3360), kButtonWidth, kButtonHeight);
  connect(settings_button_, &QPushButton::clicked, this, &PrintWindow::ShowPrinterSettings);

  // Below the buttons, so that none of the window's own controls moves. The choice lasts for
  // the run, as the level captions do, and This Puzzle follows it too.
  solutions_box_ = new QCheckBox(tr("Print solutions"), this);
  solutions_box_->setObjectName(QStringLiteral("chkSolutions"));
  solutions_box_->setGeometry(Twips(240), Twips(3840), Twips(3855), kCheckHeight);
  solutions_box_->setToolTip(
      tr("After the puzzles, pages of their solutions; every puzzle carries its number"));
  connect(solutions_box_, &QCheckBox::toggled, this,
          [this](bool checked) { commands_.settings().print_solutions = checked; });
}

void PrintWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window can be shown more than once, for example after being hidden; the flag keeps a later
  // show from overwriting what the user has entered.
  if (!activated_) {
    activated_ = true;
    Activate();
  }
}

void PrintWindow::Activate() {
  const PrintSettings& settings = commands_.settings();
  for (int i = 0; i < kLevelCount; ++i) {
    level_boxes_[static_cast<size_t>(i)]->setText(LevelName(i));
  }
  count_box_->clear();
  for (int n = 1; n <= kMaxPrintCount; ++n) count_box_->addItem(QString::number(n));
  // Set after the list is filled, because adding the first item to an empty box selects it and
  // would replace this text with "1".
  count_box_->setEditText(QString::number(settings.print_count));
  // Four to a page only for 9 x 9 puzzles.
  per_page_box_->clear();
  per_page_box_->addItem(QStringLiteral("1"));
  per_page_box_->addItem(QStringLiteral("2"));
  if (commands_.grid_size() == 3) per_page_box_->addItem(QStringLiteral("4"));
  const int per_page = per_page_box_->findText(QString::number(settings.puzzles_per_page));
  // A stored 4 is not on the list when the grid is not 9 x 9; findText then gives -1 and the box
  // falls back to its first entry, "1".
  per_page_box_->setCurrentIndex(per_page >= 0 ? per_page : 0);
  random_box_->setChecked(false);
  random_box_->setEnabled(false);
  names_box_->setChecked(settings.show_level_names);
  solutions_box_->setChecked(settings.print_solutions);
}

void PrintWindow::RebuildSelectedLevels() {
  // Positions in this vector are level numbers, because the array is filled in level order: with
  // boxes 0, 2 and 5 checked the result is "025".
  std::vector<bool> checked;
  for (const QCheckBox* box : level_boxes_) checked.push_back(box->isChecked());
  selected_levels_ = SelectedLevels(checked);
}

void PrintWindow::OnLevelBoxClicked() {
  // Must come first: the string holds one digit for each checked level, so its length below is the
  // current count.
  RebuildSelectedLevels();
  // Random order means something only among two levels or more; the check mark stays.
  random_box_->setEnabled(selected_levels_.size() > 1);
}

// Stores both numbers before looking at the levels, so they are kept even when nothing gets
// printed.
void PrintWindow::Print() {
  PrintSettings& settings = commands_.settings();
  settings.print_count = PrintCountFromText(count_box_->currentText().toStdString());
  settings.puzzles_per_page = PrintCountFromText(per_page_box_->currentText().toStdString());
  RebuildSelectedLevels();
  if (selected_levels_.empty()) {
    // The lower-case "i" is the program's own, kept on purpose.
    commands_.host().ShowMessage(QT_TRANSLATE_NOOP("Messages", "Which levels do i need to print"),
                                 kDefaultTitle, MessageIcon::kNone);
    // The window stays open so that the user can check a level and try again.
    return;
  }
  // A disabled box can still carry its check mark: check two levels and random order, then uncheck
  // one level. Testing both conditions gives false there, as random order needs at least two
  // levels.
  const bool random_order = random_box_->isEnabled() && random_box_->isChecked();
  // When PrintFromBook returns false the window stays open with its choices intact.
  if (commands_.PrintFromBook(selected_levels_, random_order, this)) close();
}

void PrintWindow::ShowPrinterSettings() { commands_.ShowPrinterDialog(this); }

}  // namespace zentha::print
