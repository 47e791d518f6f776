// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard alone, with a screen reader: one focus move per bulk command, keys
// with Ctrl or Alt that never type into a cell, Home and End, the Menu key's list of possible
// digits, the missing digits told on a key, the cells' names, a refusal that says where, the
// caret of the procedure and the help, and Escape closing the extra windows.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "print/print_commands.h"
#include "print/print_window.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"
#include "ui/qt_host.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::ui::testing;

namespace {

// Counts the keyboard focus arriving on a cell; Qt tells a screen reader of each one.
class FocusCounter {
 public:
  FocusCounter() {
    connection_ = QObject::connect(qApp, &QApplication::focusChanged,
                                   [this](QWidget*, QWidget* now) {
                                     if (qobject_cast<CellBox*>(now) != nullptr) ++count;
                                   });
  }
  ~FocusCounter() { QObject::disconnect(connection_); }
  int count = 0;

 private:
  QMetaObject::Connection connection_;
};

// A host that records the accessible description of every message box it would show.
class DescribingHost : public RecordingHost {
 public:
  void ShowMessageWithDetail(const MessageText& text, const MessageText& spoken,
                             std::string_view title, MessageIcon icon) override {
    details.push_back(spoken.English());
    Host::ShowMessage(text, title, icon);
  }
  std::vector<std::string> details;
};

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }
  QWidget* Focused() const { return QApplication::focusWidget(); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }
  void init() {
    f_ = std::make_unique<Fixture>();
    ShowActive(w());
  }
  void cleanup() { f_.reset(); }

  // A bulk command moves the focus once, at its end, to where its last write sent it.
  void BulkCommandsMoveTheFocusOnce() {
    w().cell(40)->setFocus();
    {
      FocusCounter focus;
      f_->Load(kEasyPuzzle);
      QCOMPARE(focus.count, 1);
      QCOMPARE(Focused(), w().cell(0));  // the last write, cell 81, sends it to cell 1
    }
    {
      FocusCounter focus;
      w().Solve();
      QCOMPARE(w().GridPuzzleString(), std::string(kEasySolution));
      QCOMPARE(focus.count, 1);
      QCOMPARE(Focused(), w().cell(80));  // the last cell Solve wrote is I8
    }
    w().cell(40)->setFocus();
    {
      FocusCounter focus;
      w().ResetGrid();  // as a level fill: the puzzle written, then the focus on cell 1
      QCOMPARE(focus.count, 1);
      QCOMPARE(Focused(), w().cell(0));
    }
    // A single entry still moves the focus on at once.
    FocusCounter focus;
    QTest::keyClick(w().cell(2), '6');
    QCOMPARE(focus.count, 1);
    QCOMPARE(Focused(), w().cell(3));
  }

  void KeysWithCtrlOrAltNeverTypeIntoACell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Alt+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
  }
  void KeysWithCtrlOrAltNeverTypeIntoACell() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    f_->Load(kEasyPuzzle);
    CellBox* given = w().cell(1);  // holds 7
    given->setFocus();
    QTest::keyClick(given, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(given->text(), QString("7"));
    QCOMPARE(Focused(), given);
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
  }

  void HomeAndEndGoToTheEdgesOfTheRowAndGrid() {
    w().cell(40)->setFocus();  // E5
    QTest::keyClick(w().cell(40), Qt::Key_Home);
    QCOMPARE(Focused(), w().cell(36));
    QTest::keyClick(w().cell(36), Qt::Key_End);
    QCOMPARE(Focused(), w().cell(44));
    QTest::keyClick(w().cell(44), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Focused(), w().cell(80));
    QTest::keyClick(w().cell(80), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Focused(), w().cell(0));
    // Tab from the last cell goes on to the first button, with no unnamed stop between.
    w().cell(80)->setFocus();
    QTest::keyClick(w().cell(80), Qt::Key_Tab);
    QCOMPARE(Focused()->objectName(), QString("BtnCreate"));
  }

  void MenuKeyOpensThePossibleDigits() {
    w().options().right_click_help = true;
    f_->Load(kEasyPuzzle);
    for (auto [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                  std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
      w().cell(0)->setFocus();
      QTest::keyClick(w().cell(0), key, modifiers);
      QTRY_VERIFY(w().popup_menu()->isVisible());
      QVERIFY(w().popup_item(4)->isVisible());  // A1 may take 4
      QVERIFY(!w().popup_item(7)->isVisible());  // A2 holds 7
      w().popup_menu()->close();
      QCOMPARE(w().cell(0)->text(), QString());
    }
  }

  // The cell's name: as the procedure names it, then row and column, digits and notes as words.
  void CellNamesHoldTheProcedureName() {
    f_->Load(kEasyPuzzle);
    QTest::keyClick(w().cell(7), Qt::Key_8, Qt::ControlModifier);
    QTest::keyClick(w().cell(7), Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(w().cell(7), Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(w().cell(7)->accessibleName(), QString("A8, row 1, column 8, empty, notes 5 6 8"));
    QCOMPARE(w().cell(1)->accessibleName(), QString("A2, row 1, column 2, 7, given"));
    QTest::keyClick(w().cell(0), '4');
    QCOMPARE(w().cell(0)->accessibleName(), QString("A1, row 1, column 1, 4, entered"));
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w().cell(80));
    QCOMPARE(cell->text(QAccessible::Name), QString("I9, row 9, column 9, 8, given"));
  }

  // F3 tells the row's and the column's missing digits in the cell's description, again on
  // every press; leaving the cell takes them away.
  void F3TellsTheMissingDigits() {
    f_->Load(kEasyPuzzle);
    CellBox* a1 = w().cell(0);
    a1->setFocus();
    QTest::keyClick(a1, Qt::Key_F3);
    QCOMPARE(a1->accessibleDescription(),
             QString("row 1 misses 1 2 4 5 6 8 9; column 1 misses 1 2 3 4 5 6 7 8"));
    QCOMPARE(Focused(), a1);
    QTest::keyClick(a1, Qt::Key_Right);
    QCOMPARE(a1->accessibleDescription(), QString());
  }

  // The refusal's box keeps its words; what is heard besides names the cell and where the digit
  // already stands, row before column before block.
  void RefusalSaysWhere_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("detail");
    QTest::newRow("row") << 0 << "7" << "A1: 7 is already in this row, at A2";
    QTest::newRow("column") << 0 << "9" << "A1: 9 is already in this column, at H1";
    QTest::newRow("block") << 0 << "1" << "A1: 1 is already in this block, at C3";
  }
  void RefusalSaysWhere() {
    QFETCH(int, cell);
    QFETCH(QString, digit);
    QFETCH(QString, detail);
    DescribingHost describing;
    MainWindow window(describing, f_->dialogs, f_->random, f_->folder.path());
    WriteGrid(window, kEasyPuzzle);
    describing.Clear();
    window.PlayerWrite(cell, digit);
    QCOMPARE(describing.MessageList().size(), 1);
    QVERIFY(describing.MessageList().front().startsWith("the digit " + digit + " is not"));
    QCOMPARE(QString::fromStdString(describing.details.back()), detail);
    QCOMPARE(window.cell(cell)->text(), QString());
  }

  // The nudge lights cells a screen reader cannot see: its box names them besides.
  void NudgeSaysWhichCellsAreLit() {
    DescribingHost describing;
    MainWindow window(describing, f_->dialogs, f_->random, f_->folder.path());
    WriteGrid(window, kEasyPuzzle);
    describing.Clear();
    QStringList lit;
    describing.on_message = [&](const HostCall&) {
      for (int n = 0; n < window.cell_count(); ++n) {
        if (window.cell(n)->highlight() == CellBox::Highlight::kHintPlace) {
          lit << QString::fromStdString(window.board().geometry().CellRef(n));
        }
      }
    };
    window.ShowNudge();
    QVERIFY(!lit.isEmpty());
    QCOMPARE(describing.details.size(), size_t{1});
    QCOMPARE(QString::fromStdString(describing.details.back()),
             "The lit cells: " + lit.join(QLatin1Char(' ')));
  }

  void ProcedureAndHelpHaveAKeyboardCaret() {
    f_->Load(kEasyPuzzle);
    w().Solve();
    w().ShowProcedure();
    auto* text = w().procedure_window()->findChild<QPlainTextEdit*>("txtStatus");
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(text->textCursor().blockNumber(), 2);
    QTest::keyClick(text, 'x');
    QCOMPARE(text->toPlainText(), w().procedure_window()->procedure_text());
    QVERIFY(!text->toPlainText().contains('x'));

    HelpWindow help;
    QVERIFY(help.rtb_help()->isReadOnly());
    QVERIFY(help.rtb_help()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(help.rtb_help()->accessibleName(), help.windowTitle());
  }

  // Escape closes the help, procedure, options and print windows as their Close, close box or
  // Cancel does.
  void EscapeClosesTheExtraWindows() {
    QFile help(f_->Path("SudHelp.rtf"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("{\\rtf1 Help\\par}");
    help.close();
    const std::vector<std::function<QWidget*()>> opens = {
        [this] { w().ShowHelp(); return static_cast<QWidget*>(w().help_window()); },
        [this] { w().ShowProcedure(); return static_cast<QWidget*>(w().procedure_window()); },
        [this] { w().ShowOptions(); return static_cast<QWidget*>(w().options_window()); },
        [this] {
          w().print_commands()->ShowPrintWindow();
          return static_cast<QWidget*>(w().print_commands()->print_window());
        }};
    for (const auto& open : opens) {
      QWidget* window = open();
      QVERIFY(window != nullptr);
      QPointer<QWidget> alive(window);
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window));
      QTRY_COMPARE(QApplication::activeWindow(), window);
      QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
      QTRY_VERIFY2(alive.isNull() || !alive->isVisible(), qPrintable(window->objectName()));
    }
    QVERIFY(w().isVisible());
  }

  // A combo box is named by the label beside it (its value is what it holds).
  void PrintWindowNamesItsBoxesByTheirLabels() {
    w().print_commands()->ShowPrintWindow();
    print::PrintWindow* window = w().print_commands()->print_window();
    QVERIFY(window != nullptr);
    for (QComboBox* box : {window->count_box(), window->per_page_box()}) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
      const auto labels = iface->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.front().first->text(QAccessible::Name),
               box == window->count_box() ? QString("Number of puzzles to print")
                                          : QString("Number of puzzles on page"));
    }
    QCOMPARE(window->count_box()->lineEdit()->accessibleName(),
             QString("Number of puzzles to print"));
    window->close();
  }

  // The extra windows say what they are, so that a screen reader says their titles.
  void ExtraWindowsAreWindowsToAScreenReader() {
    ProcedureWindow procedure;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&procedure);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QString("Solving procedure.."));
    OptionsWindow options(w(), nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(&options)->role(), QAccessible::Dialog);
  }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
