// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the main window: undo and redo, paste, copy and drop, the keyboard commands, the
// finished puzzle, Hint's check of the player's digits, a dark theme, the screen reader's words
// and a screen too small for the window.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <bit>
#include <chrono>
#include <memory>

#include "book/puzzle_book.h"
#include "book/solution_counter.h"
#include "play/free_digits.h"
#include "play/hint.h"
#include "play/hint_check.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/notes_menu.h"
#include "ui/options_window.h"
#include "ui/zoom.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::play;
using namespace zentha::ui::testing;

namespace {

// kEasyPuzzle with the digits 8 and 9 swapped: A1 is empty and belongs 4, while 9 is allowed
// there by its row, column and block.
std::string SwapEightAndNine(std::string_view text) {
  std::string swapped(text);
  for (char& ch : swapped) {
    if (ch == '8') {
      ch = '9';
    } else if (ch == '9') {
      ch = '8';
    }
  }
  return swapped;
}

// Row A holds 1 to 8 and leaves A9 to the 9, which B9 already holds: no solution, although no
// digit clashes with another.
const std::string kNoSolutionGrid =
    "123456780"
    "000000009" +
    std::string(63, '0');

// What one undo step must bring back.
struct GridState {
  std::string grid;
  std::vector<bool> black;
  QString label;
  std::string givens;
  bool operator==(const GridState&) const = default;
};

GridState StateOf(MainWindow& window) {
  GridState state{window.GridPuzzleString(),
                  {},
                  window.level_label()->text(),
                  window.board().GetPuzzleString()};
  for (int n = 0; n < window.cell_count(); ++n) {
    state.black.push_back(window.cell(n)->text_color() == kCellBlack);
  }
  return state;
}

}  // namespace

class WindowPlayTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }

  void SwitchToSixteen() {
    w().options().grid_size = 4;
    w().RepaintGrid();
  }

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

  // ---- Hint never builds on a mistake ----

  void HintSaysWhenThePuzzleHasNoSolution() {
    f_->Load(QByteArray::fromStdString(kNoSolutionGrid));
    host().Clear();
    host().answers = {true};
    w().ShowHint();
    QCOMPARE(host().MessageList(), QStringList{QString(kNoSolutionMessage.data())});
    QCOMPARE(host().BusyShown(BusyWindow::kSolving), 0);  // no step was looked for
    QCOMPARE(w().GridPuzzleString(), kNoSolutionGrid);
  }

  void HintNamesTheWrongDigitAndOffersToRemoveIt() {
    const std::string puzzle = SwapEightAndNine(kEasyPuzzle);
    const std::string solution = SwapEightAndNine(kEasySolution);
    f_->Load(QByteArray::fromStdString(puzzle));
    w().cell(0)->setFocus();
    QTest::keyClick(w().cell(0), '9');  // accepted by its row, column and block, but wrong
    QCOMPARE(w().GridPuzzleString()[0], '9');
    host().Clear();

    // While the wrong digit is shown, under the cursor, no note of it is marked.
    int marked = 0;
    host().on_question = [&](const HostCall&) {
      for (int n = 0; n < w().cell_count(); ++n) marked += w().cell(n)->marked_note() >= 0;
    };
    host().answers = {false};
    w().ShowHint();
    host().on_question = nullptr;
    QCOMPARE(marked, 0);
    QCOMPARE(host().MessageList(),
             QStringList{"The [A1] 9 is not part of the solution.\r\nRemove it ?"});
    QCOMPARE(host().calls.back().kind, HostCall::Kind::kQuestion);
    QCOMPARE(w().focusWidget(), w().cell(0));
    QCOMPARE(w().GridPuzzleString()[0], '9');  // No: left as it is

    host().answers = {true};
    w().ShowHint();
    QCOMPARE(w().GridPuzzleString(), puzzle);  // Yes: emptied, as one step
    w().Undo();
    QCOMPARE(w().GridPuzzleString()[0], '9');
    w().Redo();

    // Now the next step, and the digit it offers is the solution's.
    host().Clear();
    host().answers = {true};
    w().ShowHint();
    QVERIFY(host().calls.back().text.ends_with("\r\nPut number in place ?"));
    const std::string grid = w().GridPuzzleString();
    int written = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
      if (grid[i] == puzzle[i]) continue;
      ++written;
      QCOMPARE(grid[i], solution[i]);
    }
    QCOMPARE(written, 1);
  }

  void HintCheckVerdicts_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("cell");
    const QString easy = QString::fromLatin1(kEasyPuzzle.data(), 81);
    QString one_wrong = easy;
    one_wrong[2] = '5';  // C... the true digit of A3 is 6
    QString two_wrong = one_wrong;
    two_wrong[1] = '7';  // a given, unchanged
    two_wrong[0] = '3';  // A1 is 4: the first wrong cell is A1
    QString right = easy;
    right[0] = '4';
    QTest::newRow("sound") << easy << right << int(HintCheck::Verdict::kSound) << -1;
    QTest::newRow("one wrong") << easy << one_wrong << int(HintCheck::Verdict::kWrongDigit) << 2;
    QTest::newRow("first wrong") << easy << two_wrong << int(HintCheck::Verdict::kWrongDigit) << 0;
    QTest::newRow("no solution") << QString::fromStdString(kNoSolutionGrid)
                                 << QString::fromStdString(kNoSolutionGrid)
                                 << int(HintCheck::Verdict::kNoSolution) << -1;
    // Typed in by hand: the grid's digits are the puzzle.
    QTest::newRow("typed, one digit") << QString(81, '0') << "5" + QString(80, '0')
                                      << int(HintCheck::Verdict::kSeveralSolutions) << -1;
    QTest::newRow("typed, whole puzzle")
        << QString(81, '0') << easy << int(HintCheck::Verdict::kSound) << -1;
  }
  void HintCheckVerdicts() {
    QFETCH(QString, puzzle);
    QFETCH(QString, grid);
    QFETCH(int, verdict);
    QFETCH(int, cell);
    const HintCheck check = CheckGridForHint(puzzle.toStdString(), grid.toStdString());
    QCOMPARE(int(check.verdict), verdict);
    QCOMPARE(check.cell, cell);
    if (check.verdict == HintCheck::Verdict::kSound) {
      QCOMPARE(check.solution, std::string(kEasySolution));
    }
  }

  // ---- Undo and redo ----

  void UndoAndRedoTakeBackOneWholeCommand_data() {
    QTest::addColumn<QString>("command");
    for (const char* command :
         {"type", "empty", "popup", "hint", "solve", "clear", "reset", "load", "paste", "create"}) {
      QTest::newRow(command) << QString(command);
    }
  }
  void UndoAndRedoTakeBackOneWholeCommand() {
    QFETCH(QString, command);
    // A puzzle from a file, solved once so that Reset grid has givens, then partly played.
    f_->Load(QByteArray(kEasyPuzzle.data(), 81));
    w().Solve();
    w().ResetGrid();
    w().level_label()->setText("Level : ");
    QTest::keyClick(w().cell(0), '4');
    host().Clear();
    host().answers = {true};
    const GridState before = StateOf(w());

    if (command == "type") {
      QTest::keyClick(w().cell(2), '6');
    } else if (command == "empty") {
      QTest::keyClick(w().cell(0), Qt::Key_Delete);
    } else if (command == "popup") {
      w().options().right_click_help = true;
      QTest::mouseClick(w().cell(2), Qt::RightButton);
      w().popup_menu()->hide();
      w().popup_item(6)->trigger();
    } else if (command == "hint") {
      w().ShowHint();
    } else if (command == "solve") {
      w().Solve();
    } else if (command == "clear") {
      w().Clear();
    } else if (command == "reset") {
      w().ResetGrid();
    } else if (command == "load") {
      f_->Load("123456789\r\n", "other.sud");  // refused: the grid is left empty
    } else if (command == "paste") {
      QGuiApplication::clipboard()->setText(QString::fromLatin1(kEasySolution.data(), 81));
      w().Paste();
    } else if (command == "create") {
      WriteBook(f_->Path("Sudokubook.sbk"), {{"3Easy", std::string(kNeedsGuessing)}});
      w().FillLevel(0);
    }
    const GridState after = StateOf(w());
    QVERIFY2(!(after == before), "the command changed nothing");

    QTest::keyClick(w().cell(39), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(StateOf(w()) == before);
    QTest::keyClick(w().cell(39), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(StateOf(w()) == after);
    w().Undo();
    QTest::keyClick(w().cell(39), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(StateOf(w()) == after);
    // The side boxes follow the restored grid.
    w().Undo();
    const RowColumnFree free = FindRowColumnFree(w().board().geometry(), w().GridPuzzleString(), 1);
    QCOMPARE(w().row_box(0)->text(), QString::fromStdString(free.row_free));
  }

  void UndoSkipsWhatChangedNothing() {
    QTest::keyClick(w().cell(0), '5');
    QTest::keyClick(w().cell(1), '5');  // refused: the grid is as before, cell 2 still red
    QCOMPARE(w().cell(1)->text_color(), kCellRed);
    w().Clear();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
    w().Undo();  // takes back the Clear
    QCOMPARE(w().GridPuzzleString(), "5" + std::string(80, '0'));
    w().Undo();  // takes back the 5
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
    QVERIFY(!w().session().grid().CanUndo());
    QVERIFY(!w().key_action("keyUndo")->isEnabled());
    // Both redo keys follow what can be redone, not what can be undone.
    QVERIFY(w().key_action("keyRedo")->isEnabled());
    QVERIFY(w().key_action("keyRedoY")->isEnabled());
    // A new change drops what could be redone.
    QTest::keyClick(w().cell(0), '7');
    QVERIFY(!w().session().grid().CanRedo());
  }

  // ---- Paste, copy and drop ----

  void PasteLoadsAPuzzleOrRefusesIt_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("empty_black");  // a line's "0" turns its cell black, a row's does not
    const QString line = QString::fromLatin1(kEasyPuzzle.data(), 81);
    QString rows;
    for (int r = 0; r < 9; ++r) rows += line.mid(r * 9, 9) + "\r\n";
    QString dotted = line;
    dotted.replace('0', '.');
    QTest::newRow("line") << line << true << true;
    QTest::newRow("line with a line end and blanks") << "  " + line + "\n\n" << true << true;
    QTest::newRow("dots for empty cells") << dotted << true << true;
    QTest::newRow("quoted line") << "\"" + line + "\"" << true << true;
    QTest::newRow("row per line") << rows << true << false;
    QTest::newRow("too short") << line.left(80) << false << false;
    QTest::newRow("a 16 x 16 line") << QString(256, '0') << false << false;
    QTest::newRow("a short row") << QString(rows).replace("070003000", "07000300") << false
                                 << false;
    QTest::newRow("words") << "Hello, world" << false << false;
    QTest::newRow("nothing") << "" << false << false;
  }
  void PasteLoadsAPuzzleOrRefusesIt() {
    QFETCH(QString, clipboard);
    QFETCH(bool, loads);
    QFETCH(bool, empty_black);
    QTest::keyClick(w().cell(80), '3');
    const std::string before = w().GridPuzzleString();
    host().Clear();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(w().cell(4), Qt::Key_V, Qt::ControlModifier);
    if (loads) {
      QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
      QVERIFY(host().calls.empty());
      QCOMPARE(w().cell(1)->text_color(), kCellRed);  // a given
      QCOMPARE(w().cell(0)->text_color(), empty_black ? kCellBlack : kCellRed);
      QCOMPARE(w().row_box(0)->text(), QString("1245689"));
    } else {
      QCOMPARE(host().MessageList(), QStringList{"Illigal puzzle file"});
      QCOMPARE(w().GridPuzzleString(), before);
    }
  }

  void PastedDigitsGoThroughTheCheck() {
    QGuiApplication::clipboard()->setText("33" + QString(79, '0'));
    w().Paste();
    QCOMPARE(host().Messages().size(), size_t(1));
    QVERIFY(host().Messages()[0].starts_with("the digit 3 is not possible here."));
    QCOMPARE(w().GridPuzzleString(), "3" + std::string(80, '0'));
  }

  void CopyPutsTheGridOnTheClipboard() {
    f_->Load(QByteArray(kEasyPuzzle.data(), 81));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(w().cell(0), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kEasyPuzzle.data(), 81));
    SwitchToSixteen();
    QTest::keyClick(w().cell(0), 'A');
    w().Copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), "A" + QString(255, '0'));
  }

  void DroppedFileIsLoaded_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QByteArray rows;
    for (int r = 0; r < 9; ++r) rows += QByteArray(kEasyPuzzle.data() + r * 9, 9) + "\r\n";
    QTest::newRow(".sud") << "dropped.sud" << QByteArray(kEasyPuzzle.data(), 81) + "\r\n";
    QTest::newRow("row file") << "dropped.txt" << rows;
  }
  void DroppedFileIsLoaded() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    WriteFile(f_->Path(name), text);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(f_->Path(name))});
    const QPoint at = w().cell(40)->mapTo(&w(), QPoint(5, 5));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w(), &drop);
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
    // A cell takes no drop itself, and a folder is not a puzzle.
    QVERIFY(!w().cell(40)->acceptDrops());
    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(f_->folder.path())});
    QDragEnterEvent refused(at, Qt::CopyAction, &folder, Qt::LeftButton, Qt::NoModifier);
    refused.ignore();
    QApplication::sendEvent(&w(), &refused);
    QVERIFY(!refused.isAccepted());
  }

  // ---- Keys ----

  void HiddenKeysRunTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("dialog");   // the file dialog it opens
    QTest::addColumn<QString>("message");  // or the message it shows
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "Load Sudoku File"
                            << "";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << "Save"
                            << "";
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << ""
                            << "There is no Puzzle to print";
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << ""
                        << "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid "
                           "is empty or 2.The sudoku grid is full";
  }
  void HiddenKeysRunTheirCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    QTest::keyClick(w().cell(9), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f_->dialogs.titles,
             dialog.isEmpty() ? std::vector<QString>{} : std::vector<QString>{dialog});
    QCOMPARE(host().MessageList(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));  // nothing was typed
  }

  void TooltipsNameTheKeys() {
    const QList<QPushButton*> buttons = w().client()->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
      QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->text()));
    QCOMPARE(w().findChild<QPushButton*>("btnHint")->toolTip(),
             QString("The next step, after a check of your digits (F2); Shift+F2 only shows "
                     "where it is"));
    QVERIFY(w().findChild<QPushButton*>("btnLoad")->toolTip().contains("Ctrl+O"));
    // The grid's keys on hover, not in what a screen reader says for every cell.
    const QString tip = w().cell(0)->tip();
    for (const char* key : {"Ins", "Ctrl+1", "Ctrl+M", "Ctrl+Shift+M", "Ctrl++", "Ctrl+0"}) {
      QVERIFY2(tip.contains(key), key);
    }
    QVERIFY(w().cell(0)->toolTip().isEmpty());
    SwitchToSixteen();
    QVERIFY(w().cell(0)->tip().contains("Ctrl+Shift+G"));
  }

  void CtrlQEndsTheProgram() {
    QTest::keyClick(w().cell(0), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w().isVisible());
  }

  void LowerCaseLettersTypeAsDigitsOnSixteenBySixteen() {
    QTest::keyClick(w().cell(0), 'b');  // 9 x 9: no digit, refused without a word
    QCOMPARE(w().cell(0)->text(), QString());
    SwitchToSixteen();
    for (char letter = 'a'; letter <= 'g'; ++letter) {
      QTest::keyClick(w().cell(letter - 'a'), letter);
    }
    QCOMPARE(w().GridPuzzleString().substr(0, 8), std::string("ABCDEFG0"));
    QTest::keyClick(w().cell(19), 'h');
    QCOMPARE(w().cell(19)->text(), QString());
    QVERIFY(host().calls.empty());
  }

  void KeysLeaveThePuzzlesOwnDigits() {
    // Create > Easy, a click on a given, another digit, Delete and Backspace: the given stays.
    WriteBook(f_->Path("Sudokubook.sbk"), {{"3Easy", std::string(kEasyPuzzle)}});
    w().FillLevel(0);
    const std::string puzzle = w().GridPuzzleString();
    const int given = static_cast<int>(puzzle.find_first_not_of('0'));
    const int empty = static_cast<int>(puzzle.find('0'));
    const QString digit = QString(QChar::fromLatin1(puzzle[static_cast<size_t>(given)]));
    const char other = puzzle[static_cast<size_t>(given)] == '1' ? '2' : '1';
    CellBox* box = w().cell(given);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(w().focusWidget(), box);
    host().Clear();
    const size_t steps = w().session().grid().undo_steps();
    for (int key : {int(other), int(Qt::Key_Delete), int(Qt::Key_Backspace)}) {
      QTest::keyClick(box, Qt::Key(key));
      QCOMPARE(box->text(), digit);
    }
    QCOMPARE(w().GridPuzzleString(), puzzle);
    QVERIFY(host().calls.empty());
    QCOMPARE(w().session().grid().undo_steps(), steps);
    // The player's own digit is typed over as before.
    QTest::mouseClick(w().cell(empty), Qt::LeftButton);
    const std::string free = FindCellFree(w().board().geometry(), puzzle, empty);
    QTest::keyClick(w().cell(empty), free[0]);
    QTest::mouseClick(w().cell(empty), Qt::LeftButton);
    QTest::keyClick(w().cell(empty), free.back());
    QCOMPARE(w().cell(empty)->text(), QString(QChar(free.back())));
    QVERIFY(!w().cell(empty)->isReadOnly());
  }

  // ---- A finished puzzle ----

  void TypingTheLastDigitSaysThePuzzleIsSolved() {
    // A clock that moves only when the test says so.
    auto now = std::chrono::steady_clock::time_point{};
    w().session().set_clock([&now] { return now; });
    std::string almost(kEasySolution);
    almost[79] = '0';
    almost[80] = '0';
    f_->Load(QByteArray::fromStdString(almost));
    now += std::chrono::seconds(83);
    host().Clear();
    QTest::keyClick(w().cell(79), kEasySolution[79]);
    host().answers = {true};
    w().ShowHint();  // fills in the last cell: finished with one hint
    QCOMPARE(host().Messages().size(), size_t(2));  // the hint's question, then the finish
    const HostCall& finish = host().calls.back();
    QCOMPARE(finish.text, std::string("Puzzle solved succesfully.\r\nTime: 1:23\r\nHints used: 1"));
    QCOMPARE(finish.title, std::string("Zentha Sudoku 2.0"));
    QCOMPARE(finish.icon, MessageIcon::kInformation);
    // Emptying and typing a cell of the full grid says it again only when it is solved.
    host().Clear();
    now += std::chrono::seconds(3600);
    QTest::keyClick(w().cell(80), Qt::Key_Delete);
    QTest::keyClick(w().cell(80), kEasySolution[80]);
    QCOMPARE(host().MessageList(),
             QStringList{"Puzzle solved succesfully.\r\nTime: 1:01:23\r\nHints used: 1"});
    // Loading a full grid is no finishing move, and Solve says what it always says.
    host().Clear();
    f_->Load(QByteArray(kEasySolution.data(), 81));
    QVERIFY(host().calls.empty());
    f_->Load(QByteArray::fromStdString(almost));
    w().Solve();
    QCOMPARE(host().MessageList(), QStringList{"Puzzle solved succesfully."});

    // A puzzle of a level offers the next one of that level; the clock starts with it.
    WriteBook(f_->Path("Sudokubook.sbk"), {{"3Easy", std::string(kEasyPuzzle)}});
    w().FillLevel(0);
    const std::string puzzle = w().GridPuzzleString();
    std::string solution;
    QCOMPARE(CountSolutions(puzzle, 2, &solution), 1);
    now += std::chrono::seconds(4 * 60 + 5);
    const int last = static_cast<int>(puzzle.rfind('0'));
    for (int n = 0; n < last; ++n) {
      if (puzzle[static_cast<size_t>(n)] == '0') {
        w().PlayerWrite(n, QString(QChar(solution[static_cast<size_t>(n)])));
      }
    }
    host().Clear();
    host().answers = {true};
    QTest::keyClick(w().cell(last), solution[static_cast<size_t>(last)]);
    QCOMPARE(host().MessageList(),
             QStringList{"Puzzle solved succesfully.\r\nTime: 4:05\r\nHints used: 0\r\n\r\nA "
                         "new puzzle of the level \"Easy\"?"});
    QVERIFY(std::any_of(host().calls.begin(), host().calls.end(), [](const HostCall& call) {
      return call.kind == HostCall::Kind::kQuestion;
    }));
    QVERIFY(w().GridPuzzleString().find('0') != std::string::npos);  // a new puzzle to play
    QCOMPARE(w().level_label()->text(), QString("Level : Easy"));
    QCOMPARE(w().session().Elapsed(), std::chrono::seconds(0));
  }

  // ---- Notes, highlights and a hint that shows where ----

  void NotesAreDrawnNotTyped() {
    f_->Load(QByteArray(kEasyPuzzle.data()));
    CellBox* a1 = w().cell(0);  // empty in the puzzle
    a1->setFocus();
    QTest::keyClick(a1, Qt::Key_Insert);
    QVERIFY(a1->notes_mode());
    QTest::keyClick(a1, '5');
    QTest::keyClick(a1, '4');
    QTest::keyClick(a1, '4');  // again: taken off
    QTest::keyClick(a1, Qt::Key_Insert);
    QVERIFY(!a1->notes_mode());
    QCOMPARE(a1->text(), QString());
    QCOMPARE(a1->notes(), std::uint16_t{1u << 4});
    // Copy, and every command, sees an empty cell.
    w().Copy();
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), std::string(kEasyPuzzle));
    // Ctrl and a digit is a note without the mode; undo takes a note back.
    QTest::keyClick(a1, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(a1->notes(), std::uint16_t{(1u << 4) | (1u << 2)});
    w().Undo();
    QCOMPARE(a1->notes(), std::uint16_t{1u << 4});
    // Every digit key with Ctrl, 1 to 9, toggles its note.
    w().key_action("keyClearNotes")->trigger();
    for (int key = Qt::Key_1; key <= Qt::Key_9; ++key) {
      QTest::keyClick(a1, Qt::Key(key), Qt::ControlModifier);
    }
    QCOMPARE(a1->notes(), std::uint16_t{0x1ff});
    // All notes at once (Ctrl+M), and none (Ctrl+Shift+M).
    QTest::keyClick(a1, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(a1->notes(), std::uint16_t{0});
    QTest::keyClick(a1, Qt::Key_M, Qt::ControlModifier);
    const std::string free = FindCellFree(w().board().geometry(), std::string(kEasyPuzzle), 0);
    QCOMPARE(static_cast<int>(std::popcount(a1->notes())), static_cast<int>(free.size()));
    QTest::keyClick(a1, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(a1->notes(), std::uint16_t{0});
    // The note is painted: the empty cell has dark pixels where its 5 stands.
    QTest::keyClick(a1, Qt::Key_5, Qt::ControlModifier);
    const QImage image = a1->grab().toImage();
    const QRect middle(image.width() / 3, image.height() / 3, image.width() / 3,
                       image.height() / 3);
    int dark = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
      for (int x = middle.left(); x <= middle.right(); ++x) dark += qGray(image.pixel(x, y)) < 160;
    }
    QVERIFY(dark > 0);
  }

  void NotesByMouseAndByLetterKeys() {
    f_->Load(QByteArray(kEasyPuzzle.data()));
    CellBox* a1 = w().cell(0);  // empty in the puzzle
    // In notes mode a right click lists every digit of the grid, with the right-click option
    // off too, and the chosen digit's note goes on; once more, and it goes off.
    w().session().SetNotesMode(true);
    host().Clear();
    for (int times = 0; times < 2; ++times) {
      QTest::mouseClick(a1, Qt::RightButton);
      NotesMenu* menu = w().notes_menu();
      QVERIFY(menu->isVisible());
      int shown = 0;
      for (QAction* item : menu->actions()) shown += item->isVisible();
      QCOMPARE(shown, 9);
      QCOMPARE(menu->item(8)->isChecked(), times == 1);
      menu->hide();
      menu->item(8)->trigger();  // 9, which its block does not allow: a note is the player's
      QCOMPARE(a1->notes(), std::uint16_t(times == 0 ? 1u << 8 : 0));
    }
    QVERIFY(host().calls.empty());
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
    w().Undo();
    QCOMPARE(a1->notes(), std::uint16_t{1u << 8});
    // On a cell with a digit the right click is what it always was.
    QTest::mouseClick(w().cell(1), Qt::RightButton);
    QCOMPARE(host().MessageList(), QStringList{"Right click not activated"});
    w().session().SetNotesMode(false);
    // On 16 x 16, Ctrl+Shift and a letter is the note of that letter.
    SwitchToSixteen();
    QTest::keyClick(w().cell(0), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w().cell(0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w().cell(0)->notes(), std::uint16_t((1u << 15) | (1u << 11)));
    QCOMPARE(w().GridPuzzleString(), std::string(256, '0'));
    // In notes mode a letter is a note however it is typed: a capital with Shift, or small.
    w().session().SetNotesMode(true);
    QTest::keyClick(w().cell(1), 'A', Qt::ShiftModifier);
    QTest::keyClick(w().cell(1), 'b');
    QCOMPARE(w().cell(1)->notes(), std::uint16_t((1u << 9) | (1u << 10)));
    QCOMPARE(w().GridPuzzleString(), std::string(256, '0'));
  }

  void HighlightsFollowThePlayer() {
    f_->Load(QByteArray(kEasyPuzzle.data()));
    // Until the player moves in the grid, it looks as designed.
    for (int n = 0; n < w().cell_count(); ++n) {
      QCOMPARE(w().cell(n)->highlight(), CellBox::Highlight::kNone);
    }
    // B2 holds a 9: its row, column and block are lit, and every other 9 is marked.
    QTest::mouseClick(w().cell(10), Qt::LeftButton);
    QCOMPARE(w().cell(10)->text(), QString("9"));
    const Geometry& g = w().board().geometry();
    for (int n = 0; n < w().cell_count(); ++n) {
      CellBox::Highlight expected = CellBox::Highlight::kNone;
      if (kEasyPuzzle[static_cast<size_t>(n)] == '9') {
        expected = CellBox::Highlight::kSameDigit;
      } else if (g.Row(n) == 1 || g.Column(n) == 1 || g.Block(n) == 0) {
        expected = CellBox::Highlight::kUnit;
      }
      QCOMPARE(w().cell(n)->highlight(), expected);
      // Every cell's note of that digit is marked.
      QCOMPARE(w().cell(n)->marked_note(), 8);
    }
    // An empty cell under the cursor marks no note.
    QTest::mouseClick(w().cell(0), Qt::LeftButton);
    for (int n = 0; n < w().cell_count(); ++n) QCOMPARE(w().cell(n)->marked_note(), -1);
    // The background stays light, so red and black read through it.
    QVERIFY(qGray(w().cell(1)->palette().color(QPalette::Base).rgb()) > 200);
  }

  void HintShowsWhereItsStepIs() {
    // The hint: "Number 2 appearce only once at [E8] in row E", which lights row E.
    f_->Load("003020050510300290020001008002030060300706009050040800100600040037004086060090700");
    // The cursor on a 3: while the hint shows its places, no note is marked.
    QTest::mouseClick(w().cell(2), Qt::LeftButton);
    ShownCells lit;
    int marked = 0;
    bool names_shown = false;
    host().on_question = [&](const HostCall&) {
      for (int n = 0; n < w().cell_count(); ++n) {
        switch (w().cell(n)->highlight()) {
          case CellBox::Highlight::kHintPlace:
            lit.places.push_back(n);
            break;
          case CellBox::Highlight::kTarget:
            lit.target = n;
            break;
          case CellBox::Highlight::kReason:
            lit.reasons.push_back(n);
            break;
          default:
            break;
        }
        marked += w().cell(n)->marked_note() >= 0;
      }
      names_shown = w().grid_view()->cell_names_shown();
    };
    host().Clear();
    host().answers = {false};
    QVERIFY(!w().grid_view()->cell_names_shown());
    w().ShowHint();
    QCOMPARE(host().MessageList(),
             QStringList{"Number 2 appearce only once at [E8] in row E\r\nPut number in place ?"});
    // E8 in a colour of its own, the rest of row E lit, and the 2s that rule out row E's
    // other empty cells as the cells that prove it.
    QCOMPARE(lit.target, 43);
    QCOMPARE(lit.places, (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 44}));
    QCOMPARE(lit.reasons, (std::vector<int>{4, 15, 19, 29}));
    QCOMPARE(marked, 0);
    QVERIFY(names_shown);
    // With the question answered the marks and the cell names go; the cursor's lit units stay.
    for (int n = 0; n < w().cell_count(); ++n) {
      const CellBox::Highlight h = w().cell(n)->highlight();
      QVERIFY(h != CellBox::Highlight::kHintPlace && h != CellBox::Highlight::kTarget &&
              h != CellBox::Highlight::kReason);
    }
    QVERIFY(!w().grid_view()->cell_names_shown());
  }

  // ---- File dialogs ----

  void FileDialogsForgetWhereTheyWereLeft() {
    // A file chosen in another folder with the open dialog; then both dialogs start again in
    // the program's start folder, not in that one.
    QStandardPaths::setTestModeEnabled(true);  // the dialog's own settings stay out of $HOME
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString chosen = QDir(elsewhere.path()).filePath("x.sud");
    WriteFile(chosen, "0");
    QtFileDialogs dialogs;
    QStringList started_in;
    // Answers the next dialog with the file, typed into its name box as a user would (the
    // dialog's selectFile leaves that box alone while it has the focus), or cancels it.
    auto answer = [&](const QString& file) {
      auto timer = std::make_unique<QTimer>();
      connect(timer.get(), &QTimer::timeout, this, [&started_in, file, timer = timer.get()] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        started_in << dialog->directory().absolutePath();
        if (file.isEmpty()) {
          dialog->reject();
          return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
          dialog->reject();
          QFAIL("the file dialog has no name box");
        }
        name->setText(file);
        static_cast<QDialog*>(dialog)->accept();  // the file dialog checks the name
      });
      timer->start(10);
      return timer;
    };
    {
      const auto timer = answer(chosen);
      QCOMPARE(QFileInfo(dialogs.OpenFileName("Load Sudoku File")).absoluteFilePath(),
               QFileInfo(chosen).absoluteFilePath());
    }
    {
      const auto timer = answer(QString());
      QCOMPARE(dialogs.OpenFileName("Load Sudoku File"), QString());
    }
    {
      const auto timer = answer(QString());
      QCOMPARE(dialogs.SaveFileName("Save"), QString());
    }
    const QString start = QDir::current().absolutePath();
    QCOMPARE(started_in, (QStringList{start, start, start}));
  }

  // ---- Looks ----

  void DarkThemeLeavesTheCellsLight() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    Fixture dark_fixture;
    MainWindow& window = *dark_fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.WriteCell(1, "5");
    const QImage image = window.cell(0)->grab().toImage();
    const QImage with_digit = window.cell(1)->grab().toImage();
    QApplication::setPalette(before);
    // The middle of an empty cell is light, and the digit is red on it.
    QVERIFY(QColor(image.pixel(image.width() / 2, image.height() / 2)).lightness() > 200);
    QCOMPARE(window.cell(1)->palette().color(QPalette::Text), kCellRed);
    bool red = false;
    for (int y = 0; y < with_digit.height() && !red; ++y) {
      for (int x = 0; x < with_digit.width() && !red; ++x) {
        const QColor c(with_digit.pixel(x, y));
        red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    }
    QVERIFY(red);
  }

  void ScreenReaderHearsEveryCell() {
    f_->Load(QByteArray(kEasyPuzzle.data(), 81));
    QTest::keyClick(w().cell(0), '4');
    QCOMPARE(w().cell(0)->accessibleName(), QString("A1, row 1, column 1, 4, entered"));
    QCOMPARE(w().cell(1)->accessibleName(), QString("A2, row 1, column 2, 7, given"));
    QCOMPARE(w().cell(2)->accessibleName(), QString("A3, row 1, column 3, empty"));
    // Notes are heard with the empty cell, in the order of the digits.
    QTest::keyClick(w().cell(2), Qt::Key_8, Qt::ControlModifier);
    QTest::keyClick(w().cell(2), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(w().cell(2)->accessibleName(), QString("A3, row 1, column 3, empty, notes 3 8"));
    QCOMPARE(w().row_box(0)->accessibleName(), QString("row 1 missing digits"));
    QCOMPARE(w().row_box(0)->accessibleDescription(), QString("missing from row 1: 125689"));
    QCOMPARE(w().column_box(1)->accessibleDescription(), QString("missing from column 2: 123458"));
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w().cell(1));
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), QString("A2, row 1, column 2, 7, given"));
    QCOMPARE(cell->text(QAccessible::Value), QString("7"));
  }

  void ZoomScalesTheWholeWindow() {
    // Run on a large screen (see the CMake file); a smaller one refuses the larger steps.
    const QSize room = w().screen()->availableGeometry().size();
    if (room.width() < 1600 || room.height() < 1300) QSKIP("needs a screen of 1600 x 1300");
    const QList<QPushButton*> buttons = w().client()->findChildren<QPushButton*>();
    QVERIFY(buttons.size() >= 11);
    auto geometry = [&] {
      std::vector<QRect> places;
      for (QPushButton* button : buttons) places.push_back(button->geometry());
      for (int n = 0; n < w().cell_count(); ++n) places.push_back(w().cell(n)->geometry());
      places.push_back(w().row_box(0)->geometry());
      places.push_back(w().column_box(0)->geometry());
      places.push_back(w().client()->geometry());
      return places;
    };
    for (int grid_size : {3, 4}) {
      w().options().grid_size = grid_size;
      w().RepaintGrid();
      const std::vector<QRect> designed = geometry();
      const int font = w().cell(0)->font().pointSize();
      const QSize window = w().size();
      QTest::keyClick(w().cell(5), Qt::Key_Equal, Qt::ControlModifier);
      QTest::keyClick(w().cell(5), Qt::Key_Plus, Qt::ControlModifier);
      QCOMPARE(w().zoom_percent(), 150);
      const std::vector<QRect> zoomed = geometry();
      for (size_t i = 0; i < designed.size(); ++i) {
        const QRect& d = designed[i];
        QCOMPARE(zoomed[i].topLeft(), QPoint(qRound(d.x() * 1.5), qRound(d.y() * 1.5)));
        // The column box and the client area are as tall as their digits need.
        if (i + 2 < designed.size()) QCOMPARE(zoomed[i].size(), d.size() * 1.5);
      }
      QCOMPARE(w().cell(0)->font().pointSizeF(), font * 1.5);
      QVERIFY(w().size().width() > window.width());
      QVERIFY(w().screen()->availableGeometry().contains(w().frameGeometry()));
      // A new grid keeps the zoom; Ctrl+0 brings back the design exactly.
      w().RepaintGrid();
      QCOMPARE(geometry(), zoomed);
      QTest::keyClick(w().cell(5), Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(w().zoom_percent(), 125);
      QTest::keyClick(w().cell(5), Qt::Key_0, Qt::ControlModifier);
      QCOMPARE(w().zoom_percent(), 100);
      QCOMPARE(geometry(), designed);
      QCOMPARE(w().cell(0)->font().pointSize(), font);
      QCOMPARE(w().size(), window);
    }
    // The steps stop where the window would leave the screen.
    for (int i = 0; i < 10; ++i) QTest::keyClick(w().cell(5), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(w().zoom_percent() >= 200);
    QVERIFY(w().screen()->availableGeometry().contains(w().frameGeometry()));
  }

  void SmallScreenScrollsTheGrid() {
    // Run with QT_SCALE_FACTOR=2 (see the CMake file): the offscreen screen then holds neither
    // grid at its designed size.
    auto* scroll = w().findChild<QScrollArea*>("scroll");
    QVERIFY(scroll != nullptr);
    for (int grid_size : {3, 4}) {
      // From the screen's far corner: the grown window comes back inside the screen.
      const QRect room = w().screen()->availableGeometry();
      w().move(room.right() - w().frameGeometry().width() + 1,
               room.bottom() - w().frameGeometry().height() + 1);
      w().options().grid_size = grid_size;
      w().RepaintGrid();
      QCoreApplication::processEvents();
      QVERIFY(room.contains(w().frameGeometry()));
      const bool too_small = w().client()->height() + w().menuBar()->height() > room.height();
      if (!too_small) {
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        continue;
      }
      QVERIFY(w().frameGeometry().height() <= room.height());
      QVERIFY(w().frameGeometry().width() <= room.width());
      QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
      // The far corner of the content can be brought into view.
      const int side = grid_size * grid_size;
      for (QWidget* far : {static_cast<QWidget*>(w().column_box(side - 1)),
                           static_cast<QWidget*>(w().row_box(side - 1))}) {
        scroll->ensureWidgetVisible(far, 0, 0);
        const QRect box(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
        QVERIFY(scroll->viewport()->rect().contains(box.topLeft()));
      }
      // The designed places stay.
      QCOMPARE(w().cell(w().cell_count() - 1)->geometry().topLeft(),
               grid_size == 4 ? QPoint(494, 408) : QPoint(380, 294));
    }
  }
};

QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
