// SPDX-License-Identifier: GPL-3.0-or-later
// The help window with and without its document, the Hint command, and the busy windows of
// the Qt host.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "test_support.h"
#include "ui/busy_window.h"
#include "ui/cell_box.h"
#include "ui/help_window.h"
#include "play/hint.h"
#include "ui/look.h"
#include "ui/qt_host.h"
#include "ui/rtf_reader.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::play;
using namespace zentha::ui::testing;

namespace {

const QString kShippedHelp = QStringLiteral(ZENTHA_SOURCE_DATA "/SudHelp.rtf");
// The two literals join into one string, so the space that ends the first keeps "The sudoku"
// apart. The text is compared whole.
constexpr std::string_view kSorry =
    "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is empty or 2.The "
    "sudoku grid is full";

}  // namespace

// Qt Test runs each private slot as a test, except the reserved initTestCase, init and cleanup and
// the slots ending in _data.
class HelpHintTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }

 private slots:
  // Runs once, before init() builds the first window.
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }
  // Runs before each test and each data row, so neither recorded calls nor copied help files carry
  // over.
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() { f_.reset(); }

  void HelpWithoutTheDocument() {
    w().ShowHelp();
    QCOMPARE(host().MessageList(), QStringList{"Helpfile is not availlible"});
    QVERIFY(w().help_window() == nullptr);
  }

  // A help document far larger than any help is not read at all (a sparse file of 2 GB took
  // 10 GB): the user is told, and no window opens.
  void HelpTooBig() {
    {
      // The inner scope destroys the QFile, and so closes it, before ShowHelp() looks at the file.
      // One byte over kMaxRtfFileSize tests the limit exactly.
      QFile big(f_->Path("SudHelp.rtf"));
      QVERIFY(big.open(QIODevice::WriteOnly));
      QVERIFY(big.resize(kMaxRtfFileSize + 1));
    }
    w().ShowHelp();
    QCOMPARE(host().MessageList(), QStringList{"Helpfile is too big to be shown"});
    QVERIFY(w().help_window() == nullptr);
  }

  void HelpShowsTheShippedDocumentReadOnly() {
    QVERIFY(QFile::copy(kShippedHelp, f_->Path("SudHelp.rtf")));
    w().ShowHelp();
    // Both failures above end in a message, so an empty call list shows that the document was
    // accepted.
    QVERIFY(host().calls.empty());
    HelpWindow* help = w().help_window();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Sudoku help"));
    QVERIFY(help->rtb_help()->isReadOnly());
    const QString text = help->rtb_help()->toPlainText();
    for (const char* heading :
         {"The buttons", "Options", "Levels", "How the puzzles are solved", "Puzzle files",
          "Keyboard", "Reset grid", "Satan", "Printing", "This Puzzle", "Print more puzzles",
          "Printer settings", "Printing to a PDF file", "Ctrl+Z", "Ctrl+V", "F2"}) {
      QVERIFY2(text.contains(heading), heading);
    }
    // No piece of markup leaks into the text.
    QVERIFY(!text.contains('\\') && !text.contains('{') && !text.contains("Arial"));

    // The pointer need not be null as soon as click() returns, so QTRY_VERIFY runs the event loop
    // until it is.
    help->findChild<QPushButton*>("btnClose")->click();
    QTRY_VERIFY(w().help_window() == nullptr);
  }

  void HelpHeadingsReadOnADarkPage() {
    QVERIFY(QFile::copy(kShippedHelp, f_->Path("SudHelp.rtf")));
    // The title's colour on the page, in a light and in a dark desktop theme.
    auto title_colour = [&](const QPalette& palette) {
      QApplication::setPalette(palette);
      HelpWindow help;
      help.LoadDocument(f_->Path("SudHelp.rtf"));
      const QTextCursor at(help.rtb_help()->document()->findBlockByNumber(0));
      QTextCursor first = at;
      // charFormat() describes the character before the cursor, so one step on makes that the
      // title's first letter.
      first.movePosition(QTextCursor::NextCharacter);
      return std::make_pair(first.charFormat().foreground().color(),
                            help.rtb_help()->palette().color(QPalette::Base));
    };
    // A copy, taken before the first change, to restore from later.
    const QPalette light = QApplication::palette();
    QCOMPARE(title_colour(light).first, QColor(0x00, 0x33, 0x99));  // as designed
    const auto [heading, page] = title_colour(DarkPalette());
    // Restored before the checks below: a failing QVERIFY returns at once and would leave the dark
    // palette to later tests.
    QApplication::setPalette(light);
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted,
    // green most. Black gives 0 and white 1.
    auto luminance = [](const QColor& c) {
      auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    // Max over min makes the ratio at least 1 whichever colour is lighter. White on black gives
    // 1.05 / 0.05 = 21; 4.5 is the WCAG AA minimum for normal text.
    const double contrast = (std::max(luminance(heading), luminance(page)) + 0.05) /
                            (std::min(luminance(heading), luminance(page)) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    // The designed colour, 0x003399, has hue 220. A grey or white heading would pass the contrast
    // check, but its hue is -1 and fails here.
    QVERIFY(heading.hslHue() >= 200 && heading.hslHue() <= 240);  // still the headings' blue
  }

  void WideMessageBoxesShowTheirTitle() {
    // A box's text may be far shorter than its title; the title must still fit.
    QMessageBox box(QMessageBox::NoIcon,
                    QStringLiteral("Zentha Sudoku 2.0 - Section Not Found. - File Not Found"),
                    QStringLiteral("Ok"));
    WidenForTitle(box);
    // A widget not yet shown has only a default size, so the box must be fitted to its contents
    // before its width means anything.
    box.adjustSize();
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY(box.width() > QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 60);
  }

  void HelpFindsTheDocumentWhenTheFolderEndsWithASlash() {
    QVERIFY(QFile::copy(kShippedHelp, f_->Path("SudHelp.rtf")));
    // A second window on the fixture's own host, so the empty call list below covers it too.
    MainWindow window(host(), f_->dialogs, f_->random, f_->folder.path() + "/");
    window.ShowHelp();
    QVERIFY(host().calls.empty());
    QVERIFY(window.help_window() != nullptr);
  }

  void HintOnEmptyOrFullGrid() {
    w().ShowHint();
    WriteGrid(w(), kEasySolution);
    w().ShowHint();
    // The list must hold exactly these two entries, one for the empty grid and one for the full
    // one.
    QCOMPARE(host().MessageList(), (QStringList{QString::fromStdString(std::string(kSorry)),
                                                QString::fromStdString(std::string(kSorry))}));
  }

  void HintOffersTheFirstDecidedCell() {
    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    w().ResetGrid();
    const std::string givens = w().board().GetPuzzleString();
    // Cleared after Solve() and ResetGrid(), so what is recorded from here on comes from the
    // hints.
    host().Clear();

    host().answers = {false};
    w().ShowHint();
    QCOMPARE(host().calls.back().kind, HostCall::Kind::kQuestion);
    const std::string question = host().calls.back().text;
    QVERIFY(question.ends_with("\r\nPut number in place ?"));
    QCOMPARE(host().calls.back().title, std::string("Zentha Sudoku"));
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));  // No: nothing written

    host().answers = {true};
    w().ShowHint();
    // Answering No changed nothing, so the second hint must ask the very same question.
    QCOMPARE(host().calls.back().text, question);
    const std::string grid = w().GridPuzzleString();
    int written = 0;
    // The index is the cell number in all three strings. A changed cell must hold the solution's
    // digit, and the count below allows just one change.
    for (size_t i = 0; i < grid.size(); ++i) {
      if (grid[i] != kEasyPuzzle[i]) {
        ++written;
        QCOMPARE(grid[i], kEasySolution[i]);
        // The sentence names the cell the digit went to.
        const std::string ref = w().board().geometry().CellRef(static_cast<int>(i));
        QVERIFY(question.find("[" + ref + "]") != std::string::npos);
      }
    }
    QCOMPARE(written, 1);
    // The hint solved on a board of its own.
    QCOMPARE(w().board().GetPuzzleString(), givens);
    // One solving window for each of the two ShowHint() calls, the declined one included.
    QCOMPARE(host().BusyShown(BusyWindow::kSolving), 2);
  }

  void HintOnAPuzzleWithManySolutions() {
    // One digit typed into an empty grid: no step is sure, and no guess is offered as one.
    w().WriteCell(0, "5");
    w().ShowHint();
    QCOMPARE(
        host().MessageList(),
        QStringList{"Sorry.Unable to provide any hints.The puzzle has more than one solution"});
    QCOMPARE(host().BusyShown(BusyWindow::kSolving), 0);
  }

  void HintTakesTheMethodSentenceOfTheFirstEmptyCell() {
    // A1 is in the grid already; B5 is decided by method 2, C1 only by its placement.
    Board board(3);
    board.ResetBoard();
    // Digits on the board count from 0, those in the grid string from '1': place(13, 6) means a 7.
    // Cells count from 0 along the rows, so 13 = 1 * 9 + 4 is B5 and 18 = 2 * 9 is C1.
    auto place = [&](int cell, int digit) {
      board.set_mask(cell, DigitBit(digit));
      board.LogStep({.kind = StepKind::kPlaced, .cells = StepCells(cell)});
    };
    board.set_current_method(kMethodGivens);
    place(0, 4);
    board.set_current_method(kMethodHiddenSingles);
    // Logged before B5's placement, this step supplies the reason expected below. Unit 1, counted
    // from 0, is the second block, the one starting at A4. C1 gets no such step.
    board.LogStep({.kind = StepKind::kHiddenSingle,
                   .unit = UnitKind::kBlock,
                   .unit_index = 1,
                   .digit = 6,
                   .cells = StepCells(13)});
    place(13, 6);
    place(18, 1);
    std::string grid(81, '0');
    grid[0] = '5';
    const auto hint = FirstDecision(board, grid);
    QVERIFY(hint.has_value());
    QCOMPARE(hint->cell, 13);
    QCOMPARE(hint->digit, '7');
    QCOMPARE(hint->reason, std::string("Number 7 appearce only once at [B5] in block [A4]"));

    grid[13] = '7';  // B5 filled by the user: the next decision is C1's bare placement
    const auto next = FirstDecision(board, grid);
    QVERIFY(next.has_value());
    QCOMPARE(next->cell, 18);
    QVERIFY(next->reason.starts_with("Set cell [C1] to 2"));
  }

  // Qt runs the test of the same name once per row. The column names and types must match its
  // QFETCH lines; the enum travels as an int and is cast back there.
  void BusyWindowsShowTheirTextAndCannotBeClosed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("solving") << int(BusyWindow::kSolving) << "frmSolving"
                             << "Solving puzzle" << QStringList{"Trying to solve puzzle"};
    QTest::newRow("checking") << int(BusyWindow::kChecking) << "frmChecking"
                              << "Zentha Sudoku 2.0" << QStringList{"Checking level"};
    QTest::newRow("new") << int(BusyWindow::kNew) << "frmNew"
                         << "Create new puzzle"
                         << QStringList{"Creating new puzzle", "One moment please"};
    QTest::newRow("collecting") << int(BusyWindow::kCollecting) << "frmCollecting"
                                << "Collecting puzzles"
                                << QStringList{"Collecting puzzles", "One moment please"};
    QTest::newRow("printing") << int(BusyWindow::kPrinting) << "frmPrinting"
                              << "Print puzzles" << QStringList{"Printing puzzles"};
  }
  void BusyWindowsShowTheirTextAndCannotBeClosed() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QtHost qt_host;
    const auto busy = static_cast<BusyWindow>(kind);
    qt_host.ShowBusy(busy);
    QWidget* window = qt_host.busy_window(busy);
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QStringList shown;
    // Collects every label in the window, so an extra, missing or reordered line fails the
    // comparison.
    for (QLabel* label : window->findChildren<QLabel*>()) shown << label->text();
    QCOMPARE(shown, lines);
    // close() returns false when the window refuses the close event.
    QVERIFY(!window->close());  // the user cannot close it
    QVERIFY(window->isVisible());
    // The host can still take the window away, and its pointer must be null at once, without an
    // event loop turn.
    qt_host.CloseBusy(busy);
    QVERIFY(qt_host.busy_window(busy) == nullptr);
  }

  void MessageTextsShowTheirLineBreaks() {
    QCOMPARE(DisplayText("File already exists\r\rOverwrite"),
             QString("File already exists\n\nOverwrite"));
    // A "\r\n" pair becomes one break, not two, while each lone "\r" above becomes a break of its
    // own.
    QCOMPARE(DisplayText("a\r\nb"), QString("a\nb"));
  }
};

// Supplies main() with the application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(HelpHintTest)
#include "help_hint_test.moc"
