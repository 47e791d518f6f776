// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: grid layout in both sizes, cell entry and checking, the side boxes, the
// candidate pop-up, and the Solve, Clear, Reset grid and Procedure commands.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/look.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"
#include "ui/qt_host.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::ui::testing;

namespace {

// Drives a real window, built anew for every test by init, through key clicks, mouse clicks and
// direct calls such as WriteCell and Solve, then reads back cell texts, colours, focus and side
// boxes. Messages go to a recording host instead of the screen, so a test can compare their exact
// text and order, and many tests clear that record just before the step they check. The anonymous
// helpers count what is visible, and tests of the 16 x 16 grid first go through SwitchGridSize,
// since a new window starts with 81 cells.
const std::string kRefusal9 =
    "the digit 9 is not possible here.\r\nIt must already have been used in this row,column or "
    "3x3 block";

// Works by position: index 10 of the text is the digit, after the ten characters of "the digit ".
// Rewording the start of kRefusal9 means changing this index too. Refusal('A') gives "the digit A
// is not possible here." and the rest unchanged.
QString Refusal(char digit) {
  std::string text = kRefusal9;
  text[10] = digit;
  return QString::fromStdString(text);
}

// Counts by visibility because the search also finds the hidden template cell: on a 9 x 9 grid
// there are 82 CellBox children and 81 visible ones. A child is visible only while its window is
// shown, so this gives 0 before init has shown it.
int VisibleCells(const MainWindow& window) {
  int count = 0;
  for (CellBox* cell : window.client()->findChildren<CellBox*>()) count += cell->isVisible();
  return count;
}

// Row and column boxes share the type SideBox, so the object name tells them apart. Hidden boxes
// with the same prefix are left out of the count.
int BoxesNamed(const MainWindow& window, const QString& prefix) {
  int count = 0;
  for (SideBox* box : window.client()->findChildren<SideBox*>()) {
    count += box->objectName().startsWith(prefix) && box->isVisible();
  }
  return count;
}

// Item i stands for digit i, with 10 to 16 for the letters A to G. The result is in ascending
// order, so tests can compare it with a plain list, and item 0 would show up as a leading 0.
std::vector<int> VisiblePopupItems(const MainWindow& window) {
  std::vector<int> items;
  for (int i = 0; i <= 16; ++i) {
    if (window.popup_item(i)->isVisible()) items.push_back(i);
  }
  return items;
}

}  // namespace

// The tests share nothing but the fixture pointer, and that is replaced around each of them, so
// they can run alone or in a different order. In data-driven tests each row gets a fresh fixture
// as well.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the window and the recording host. It is null outside init and cleanup, so w() and host()
  // may be called only from a running test, not from initTestCase or a _data function.
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }

  // Changes the size the way a player does, by radio button and OK, so the options window is
  // tested along the way. A size of 4 picks the second button, and other values pick the first.
  void SwitchGridSize(int grid_size) {
    w().ShowOptions();
    OptionsWindow* options = w().options_window();
    QVERIFY(options != nullptr);
    options->findChild<QRadioButton*>(grid_size == 4 ? "OptGridSize(1)" : "OptGridSize(0)")
        ->setChecked(true);
    // Checking the button is not enough: the grid is rebuilt on Accept, while closing the window
    // in another way keeps the old size.
    options->Accept();
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }

  // The window has to be on screen before a test starts, because the tests ask for visibility and
  // keyboard focus, which a hidden window does not give.
  void init() {
    f_ = std::make_unique<Fixture>();
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
  }
  void cleanup() { f_.reset(); }

  void StartsWithEmptyNineByNineGrid() {
    QCOMPARE(w().windowTitle(), QString("Zentha Sudoku 2.0"));
    QCOMPARE(w().cell_count(), 81);
    QCOMPARE(VisibleCells(w()), 81);
    // The positions follow from a pitch of 32 pixels and a gap of 10 after each block. Cell 3 is
    // at 104 + 3 * 32 + 10 = 210, and cell 80 at 104 + 8 * 32 + 2 * 10 = 380 across and 18 + 256 +
    // 20 = 294 down.
    QCOMPARE(w().cell(0)->geometry(), QRect(104, 18, 32, 32));
    QCOMPARE(w().cell(3)->geometry().topLeft(), QPoint(210, 18));
    QCOMPARE(w().cell(9)->geometry().topLeft(), QPoint(104, 50));
    QCOMPARE(w().cell(80)->geometry().topLeft(), QPoint(380, 294));
    // QFont::family gives the family that was asked for, not the one the system found for it, so
    // this holds on machines without Arial.
    QCOMPARE(w().cell(0)->font().family(), QString("Arial"));
    QCOMPARE(w().cell(0)->font().pointSize(), 16);
    QVERIFY(!w().cell(0)->font().bold());
    QCOMPARE(w().row_box(0)->geometry().topLeft(), QPoint(422, 28));
    QCOMPARE(w().column_box(0)->geometry().topLeft(), QPoint(115, 336));
    QCOMPARE(w().level_label()->text(), QString("Level : "));
    // The label is centred over the grid with its last gap counted in: the grid runs from 104 to
    // 104 + 9 * 32 + 3 * 10 = 422, and the middle is 263. The row boxes begin at that same 422.
    QCOMPARE(w().level_label()->x() + w().level_label()->width() / 2, 263);
    QVERIFY(!w().cell_template()->isVisible());
    QVERIFY(!w().row_box_template()->isVisible());
    QVERIFY(!w().column_box_template()->isVisible());
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(w().row_box(i)->text(), QString("123456789"));
      QCOMPARE(w().column_box(i)->text(), QString("123456789"));
    }
    // Every box lies inside the window: nothing is cut off.
    const QRect client = w().client()->rect();
    // Measured with the full list of nine digits, the longest a box can hold, since a shorter list
    // would fit even in a window that is too small.
    QVERIFY(client.contains(w().column_box(8)->geometry().topLeft() +
                            QPoint(0, w().column_box(8)->HeightFor(9))));
    QVERIFY(
        client.contains(w().row_box(8)->geometry().topLeft() +
                        QPoint(w().row_box(8)->fontMetrics().horizontalAdvance("123456789"), 0)));
    const Options defaults = w().options();
    QVERIFY(defaults.use_guessing && !defaults.right_click_help && !defaults.show_procedure);
    QVERIFY(w().book().auto_create());
  }

  void CommandButtonsStandInTheirColumn() {
    const QStringList names = {"BtnCreate",  "btnLoad",       "BtnSave",  "btnHint",
                               "cmdSOLVE",   "BtnShowStatus", "cmdCLEAR", "btnReset",
                               "btnOptions", "btnTest",       "btnPrint"};
    for (int i = 0; i < names.size(); ++i) {
      auto* button = w().client()->findChild<QPushButton*>(names[i]);
      QVERIFY2(button != nullptr, qPrintable(names[i]));
      // One button every 32 pixels, in the order of the names above: the first at 16, the eleventh
      // at 16 + 32 * 10 = 336. Moving a button means moving its name in the list.
      QCOMPARE(button->geometry(), QRect(8, 16 + 32 * i, 73, 25));
    }
    // Create, Save and Print pop up their menus.
    w().client()->findChild<QPushButton*>("BtnCreate")->click();
    // click() has returned while the menu is still open, so the button must not wait for the menu
    // to close. A menu that ran its own event loop here would hold up the test.
    QVERIFY(w().level_menu()->isVisible());
    w().level_menu()->hide();
    w().client()->findChild<QPushButton*>("BtnSave")->click();
    QVERIFY(w().save_menu()->isVisible());
    QCOMPARE(w().save_menu()->actions().size(), 2);
    w().save_menu()->hide();
    w().client()->findChild<QPushButton*>("btnPrint")->click();
    QVERIFY(w().print_commands()->menu()->isVisible());
    w().print_commands()->menu()->hide();
  }

  void SwitchesToSixteenAndBack() {
    w().WriteCell(0, "5");
    SwitchGridSize(4);
    QCOMPARE(w().cell_count(), 256);
    QCOMPARE(VisibleCells(w()), 256);
    // The same layout rule with cells of 24 pixels and blocks of four: 104 + 4 * 24 + 10 = 210 for
    // cell 4, and 104 + 15 * 24 + 3 * 10 = 494 for the last column.
    QCOMPARE(w().cell(4)->geometry(), QRect(210, 18, 24, 24));
    QCOMPARE(w().cell(255)->geometry().topLeft(), QPoint(494, 408));
    // The 5 written before the switch is gone: a change of size starts with an empty grid, on the
    // screen and in the board behind it.
    QCOMPARE(w().cell(0)->text(), QString());
    QCOMPARE(w().cell(0)->font().pointSize(), 8);
    QVERIFY(w().cell(0)->font().bold());
    QCOMPARE(w().row_box(15)->geometry().topLeft(), QPoint(528, 414));
    QCOMPARE(w().column_box(15)->geometry().topLeft(), QPoint(501, 442));
    QCOMPARE(w().level_label()->x() + w().level_label()->width() / 2, 316);
    for (int i = 0; i < 16; ++i) {
      QCOMPARE(w().row_box(i)->text(), QString("123456789ABCDEFG"));
      QCOMPARE(w().column_box(i)->text(), QString("123456789ABCDEFG"));
    }
    QCOMPARE(w().board().GetPuzzleString(), std::string(256, '0'));
    const QRect client = w().client()->rect();
    QVERIFY(client.contains(w().column_box(15)->geometry().topLeft() +
                            QPoint(0, w().column_box(15)->HeightFor(16))));
    // Both outcomes are accepted because a closed window may be deleted a little later, when the
    // event loop runs.
    QVERIFY(w().options_window() == nullptr || !w().options_window()->isVisible());

    SwitchGridSize(3);
    QCOMPARE(w().cell_count(), 81);
    // Counts hidden cells too, so this also shows that none of the 256 larger cells is left behind
    // in the window.
    QCOMPARE(w().client()->findChildren<CellBox*>().size(), 82);  // with the hidden template
    QCOMPARE(VisibleCells(w()), 81);
    QCOMPARE(BoxesNamed(w(), "txtHorPos"), 9);
    QCOMPARE(BoxesNamed(w(), "txtVerPos"), 9);
    QCOMPARE(w().cell(80)->geometry(), QRect(380, 294, 32, 32));
  }

  void OptionsWindowClosedWithoutOkKeepsGridSize() {
    w().ShowOptions();
    OptionsWindow* options = w().options_window();
    QVERIFY(options->findChild<QRadioButton*>("OptGridSize(0)")->isChecked());
    options->findChild<QRadioButton*>("OptGridSize(1)")->setChecked(true);
    // The switches work at once, before OK.
    options->findChild<QCheckBox*>("chkRightClick")->click();
    // Guessing is on by default, so this click turns it off, while the click on chkRightClick
    // turns that option on. Both are checked below after a close without OK.
    options->findChild<QCheckBox*>("chkGeussing")->click();
    options->close();
    QCOMPARE(w().cell_count(), 81);
    QVERIFY(w().options().right_click_help);
    QVERIFY(!w().options().use_guessing);
    // The pointer becomes null some time after close(), so QTRY_VERIFY keeps the event loop going
    // until it does. The old options pointer must not be used from here on.
    QTRY_VERIFY(w().options_window() == nullptr);
    w().ShowOptions();
    QVERIFY(w().options_window()->findChild<QRadioButton*>("OptGridSize(0)")->isChecked());
    QVERIFY(w().options_window()->findChild<QCheckBox*>("chkRightClick")->isChecked());
    // OK without a change of size leaves the digits alone.
    w().WriteCell(0, "5");
    w().options_window()->Accept();
    QCOMPARE(w().cell(0)->text(), QString("5"));
  }

  void TypedDigitStaysAndUpdatesSideBoxes() {
    QTest::keyClick(w().cell(0), '5');
    QCOMPARE(w().cell(0)->text(), QString("5"));
    QCOMPARE(w().cell(0)->text_color(), kCellRed);
    // An accepted digit moves the focus one cell on. keyClick sends the key to the cell it is
    // given, whichever has the focus, so the Delete below still reaches cell 0.
    QCOMPARE(w().focusWidget(), w().cell(1));
    QCOMPARE(w().row_box(0)->text(), QString("12346789"));
    QCOMPARE(w().column_box(0)->text(), QString("12346789"));
    QCOMPARE(w().row_box(1)->text(), QString("123456789"));
    QVERIFY(host().calls.empty());

    // Deleting it gives the digit back to its row and column.
    QTest::keyClick(w().cell(0), Qt::Key_Delete);
    QCOMPARE(w().cell(0)->text(), QString());
    QCOMPARE(w().focusWidget(), w().cell(1));
    QCOMPARE(w().row_box(0)->text(), QString("123456789"));
    QCOMPARE(w().column_box(0)->text(), QString("123456789"));
  }

  void ClashingDigitIsRefused_data() {
    QTest::addColumn<int>("cell");
    // Each of these cells shares just one unit with cell 0: 8 is in its row, 72 in its column, and
    // 20 (row 2, column 2, counted from 0) in its block. A check that skipped one unit would fail
    // one row.
    QTest::newRow("same row") << 8;
    QTest::newRow("same column") << 72;
    QTest::newRow("same block") << 20;
  }
  void ClashingDigitIsRefused() {
    QFETCH(int, cell);
    w().WriteCell(0, "5");
    host().Clear();
    QString text_while_shown;
    // Runs while the message is being shown, the one moment at which the refused digit can still
    // be seen in its cell.
    host().on_message = [&](const HostCall&) { text_while_shown = w().cell(cell)->text(); };
    QTest::keyClick(w().cell(cell), '5');
    QCOMPARE(host().MessageList(), QStringList{Refusal('5')});
    QCOMPARE(host().calls[0].title, std::string("Zentha Sudoku"));
    QCOMPARE(text_while_shown, QString("5"));  // emptied only after the box is closed
    QCOMPARE(w().cell(cell)->text(), QString());
    // The focus moves on after a refusal too, as it does after a digit that is kept.
    QCOMPARE(w().focusWidget(), w().cell(cell + 1));
    // Emptying the refused cell must not give the 5 back to the row, as cell 0 still holds it.
    QCOMPARE(w().row_box(0)->text(), QString("12346789"));
  }

  void OtherCharactersEmptyTheCellSilently_data() {
    QTest::addColumn<int>("grid_size");
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << 3 << "0";
    QTest::newRow("letter") << 3 << "x";
    QTest::newRow("blank") << 3 << " ";
    QTest::newRow("lower-case a") << 3 << "a";
    QTest::newRow("A on 9x9") << 3 << "A";
    // a to g type as the digits A to G there; h is no digit.
    QTest::newRow("lower-case h on 16x16") << 4 << "h";
  }
  void OtherCharactersEmptyTheCellSilently() {
    QFETCH(int, grid_size);
    QFETCH(QString, typed);
    if (grid_size == 4) SwitchGridSize(4);
    QTest::keyClicks(w().cell(2), typed);
    QCOMPARE(w().cell(2)->text(), QString());
    QCOMPARE(w().cell(2)->text_color(), kCellBlack);
    QCOMPARE(w().focusWidget(), w().cell(3));
    QVERIFY(host().Messages().empty());
  }

  void LettersAreDigitsOnSixteenBySixteen() {
    SwitchGridSize(4);
    QTest::keyClick(w().cell(0), 'A');
    QCOMPARE(w().cell(0)->text(), QString("A"));
    QCOMPARE(w().row_box(0)->text(), QString("123456789BCDEFG"));
    // Cell 15 is the last of the first row on this grid, so it clashes with the A in cell 0.
    QTest::keyClick(w().cell(15), 'A');
    QCOMPARE(host().MessageList(), QStringList{Refusal('A')});
    QCOMPARE(w().cell(15)->text(), QString());
  }

  void FocusMovesOnAndWraps_data() {
    QTest::addColumn<int>("grid_size");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("next");
    QTest::newRow("9x9 middle") << 3 << 39 << 40;
    QTest::newRow("9x9 last") << 3 << 80 << 0;
    // Cell 80 is tried in both sizes: it wraps to 0 on 9 x 9 but goes on to 81 on 16 x 16, so the
    // wrap must follow the current cell count.
    QTest::newRow("16x16 cell 81") << 4 << 80 << 81;
    QTest::newRow("16x16 last") << 4 << 255 << 0;
  }
  void FocusMovesOnAndWraps() {
    QFETCH(int, grid_size);
    QFETCH(int, cell);
    QFETCH(int, next);
    if (grid_size == 4) SwitchGridSize(4);
    QTest::keyClick(w().cell(cell), '7');
    QCOMPARE(w().focusWidget(), w().cell(next));
  }

  void RightClickNeedsTheOption() {
    QTest::mouseClick(w().cell(29), Qt::RightButton);
    QCOMPARE(host().MessageList(), QStringList{"Right click not activated"});
    QCOMPARE(w().focusWidget(), w().cell(29));
    QVERIFY(!w().popup_menu()->isVisible());
    host().Clear();
    QTest::mouseClick(w().cell(30), Qt::LeftButton);
    QVERIFY(host().calls.empty());
  }

  void PopupListsPossibleDigits() {
    w().options().right_click_help = true;
    QTest::mouseClick(w().cell(0), Qt::RightButton);
    QVERIFY(w().popup_menu()->isVisible());
    QCOMPARE(VisiblePopupItems(w()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 1; i <= 9; ++i) QVERIFY(!w().popup_item(i)->isChecked());
    // trigger() picks the item without a mouse and leaves the menu open, hence the hide() after
    // it.
    w().popup_item(4)->trigger();
    w().popup_menu()->hide();
    QCOMPARE(w().cell(0)->text(), QString("4"));
    QCOMPARE(w().focusWidget(), w().cell(1));

    // The cell's own digit is marked; choosing it empties the cell.
    QTest::mouseClick(w().cell(0), Qt::RightButton);
    // The 4 is offered although its row no longer lists it, because the digit that takes it away
    // is the cell's own.
    QVERIFY(w().popup_item(4)->isChecked());
    w().popup_item(4)->trigger();
    w().popup_menu()->hide();
    QCOMPARE(w().cell(0)->text(), QString());
    QCOMPARE(w().row_box(0)->text(), QString("123456789"));
  }

  void PopupShowsOnlyWhatUnitsLeave() {
    w().options().right_click_help = true;
    // Row of cell 1 holds 1, 3, 4; its column 5, 6; its block 8, 9: 2 and 7 are left.
    std::string grid(81, '0');
    // Cells are numbered from 1 here and shifted by one below, so 46 is index 45: row 5, column 0,
    // counted from 0. WriteCell further down counts from 0.
    for (auto [cell, digit] :
         {std::pair{4, '1'}, {5, '3'}, {6, '4'}, {20, '8'}, {21, '9'}, {46, '5'}, {64, '6'}}) {
      grid[static_cast<size_t>(cell) - 1] = digit;
    }
    WriteGrid(w(), grid);
    QTest::mouseClick(w().cell(0), Qt::RightButton);
    QCOMPARE(VisiblePopupItems(w()), (std::vector<int>{2, 7}));
    w().popup_menu()->hide();

    // Every digit taken: a message instead of a menu.
    w().WriteCell(1, "2");
    // Index 27 is row 3, column 0, so this 7 blocks cell 0 through its column, as the 2 in cell 1
    // does through its row. Nothing is left then.
    w().WriteCell(27, "7");
    host().Clear();
    QTest::mouseClick(w().cell(0), Qt::RightButton);
    QCOMPARE(
        host().MessageList(),
        QStringList{"You must have made an error someware\r\nThere are no possebilities here"});
    QVERIFY(!w().popup_menu()->isVisible());
  }

  void PopupOffersLettersOnlyOnSixteenBySixteen() {
    SwitchGridSize(4);
    w().options().right_click_help = true;
    QTest::mouseClick(w().cell(0), Qt::RightButton);
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i) all[static_cast<size_t>(i)] = i + 1;
    QCOMPARE(VisiblePopupItems(w()), all);
    w().popup_item(12)->trigger();  // "C"
    w().popup_menu()->hide();
    QCOMPARE(w().cell(0)->text(), QString("C"));
  }

  void SolveFillsTheGrid() {
    WriteGrid(w(), kEasyPuzzle);
    host().Clear();
    w().Solve();
    QCOMPARE(w().GridPuzzleString(), std::string(kEasySolution));
    for (int k = 0; k < 81; ++k) {
      const bool given = kEasyPuzzle[static_cast<size_t>(k)] != '0';
      // After Solve the colour tells givens from found digits: red for what was in the puzzle,
      // black for what the solver filled in.
      QCOMPARE(w().cell(k)->text_color(), given ? kCellRed : kCellBlack);
    }
    QCOMPARE(host().BusyShown(BusyWindow::kSolving), 1);
    const HostCall& last = host().calls.back();
    QCOMPARE(last.text, std::string("Puzzle solved succesfully."));
    QCOMPARE(last.title, std::string("Zentha Sudoku 2.0"));
    QCOMPARE(last.icon, MessageIcon::kInformation);
    QCOMPARE(host().Messages().size(), size_t{1});
    for (int i = 0; i < 9; ++i) QCOMPARE(w().row_box(i)->text(), QString());
  }

  void FailedSolveWithoutGuessingCanBeReset() {
    w().options().use_guessing = false;
    WriteGrid(w(), kNeedsGuessing);
    host().Clear();
    w().Solve();
    QCOMPARE(host().MessageList(),
             QStringList{"Could not solve this puzzle\r\nPush 'reset grid' and try "
                         "it again with option 'use geussing'"});
    const std::string partly = w().GridPuzzleString();
    // The solver must have placed something and still have left holes; otherwise the reset below
    // would have nothing to take back.
    QVERIFY(partly != kNeedsGuessing && partly.find('0') != std::string::npos);

    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(kNeedsGuessing));
    for (int k = 0; k < 81; ++k) {
      if (kNeedsGuessing[static_cast<size_t>(k)] != '0') {
        QCOMPARE(w().cell(k)->text_color(), kCellRed);
      }
    }
    QCOMPARE(w().focusWidget(), w().cell(0));

    // And with guessing on it is solved.
    w().options().use_guessing = true;
    host().Clear();
    w().Solve();
    QCOMPARE(host().MessageList(), QStringList{"Puzzle solved succesfully."});
    QVERIFY(w().board().IsSolved());
  }

  void ImpossiblePuzzleIsReported() {
    WriteGrid(w(), kImpossible);
    host().Clear();
    w().Solve();
    QVERIFY(!host().Messages().empty());
    // Further messages may follow the first one, so the loop below checks that none of them
    // reports success.
    QCOMPARE(host().Messages().front(),
             std::string("Could not solve this puzzle\r\nThis one is extremely difficult, is "
                         "impossible or has multiple solutions"));
    for (const std::string& text : host().Messages()) {
      QVERIFY(text != "Puzzle solved succesfully.");
    }
  }

  void ClearEmptiesAndForgetsTheGivens() {
    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    w().level_label()->setText("Level : Mild");
    w().Clear();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
    // Clear leaves the empty cells red, unlike loading a file, which leaves empty cells black.
    for (int k = 0; k < 81; ++k) QCOMPARE(w().cell(k)->text_color(), kCellRed);
    QCOMPARE(w().level_label()->text(), QString("Level : "));
    for (int i = 0; i < 9; ++i) QCOMPARE(w().column_box(i)->text(), QString("123456789"));
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
  }

  void ResetGridBringsBackTheSolvedGivens() {
    w().ResetGrid();  // right after start-up: nothing to bring back
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));

    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    w().level_label()->setText("Level : Hard");
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
    // Reset grid keeps the level, whereas Clear sets the label back to "Level : ".
    QCOMPARE(w().level_label()->text(), QString("Level : Hard"));
    // The first row of the puzzle holds 7 and 3, so the other seven digits are free again.
    QCOMPARE(w().row_box(0)->text(), QString("1245689"));
    QCOMPARE(w().board().GetPuzzleString(), std::string(kEasyPuzzle));
  }

  void ProcedureShowsTheLastSolveAndFollowsLaterOnes() {
    w().ShowProcedure();
    QVERIFY(w().options().show_procedure);
    ProcedureWindow* window = w().procedure_window();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Solving procedure.."));
    QCOMPARE(window->procedure_text(), QString());

    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    // Read through the pointer taken before the solve: the window that is already open gets the
    // new text.
    const QString text = window->procedure_text();
    QVERIFY(text.startsWith("\nSolving using method 1\nSet cell [A2] to 7"));
    QCOMPARE(text, DisplayText(w().board().record().solve_log()));
    QVERIFY(window->findChild<QPlainTextEdit*>("txtStatus")->isReadOnly());

    window->findChild<QPushButton*>("btnClose")->click();
    // Closing deletes the window, so the local pointer is dead after this. The option
    // show_procedure stays on, which is why the next Solve opens a new window.
    QTRY_VERIFY(w().procedure_window() == nullptr);
    // Solve opens it again, now that the procedure is asked for.
    w().ResetGrid();
    w().Solve();
    QVERIFY(w().procedure_window() != nullptr && w().procedure_window()->isVisible());
  }
};

// Supplies main() and runs the private slots. The .moc file has to be included below because a
// class with Q_OBJECT is declared in this source file; without it the program does not link.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
