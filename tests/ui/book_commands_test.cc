// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that use the book and the rating: a level fill, Save to book, Test level and
// the book filling of the options window.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <QTemporaryDir>
#include <filesystem>

#include "book/program_files.h"
#include "book/puzzle_book.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "play/free_digits.h"
#include "ui/look.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::play;
using namespace zentha::ui::testing;

namespace {

// Counts every character other than '0', so the result is the number of givens. The level test
// compares these counts and not the strings, so it also holds when the filled grid's digits differ
// from the stored puzzle.
int Clues(std::string_view puzzle) {
  return static_cast<int>(
      std::count_if(puzzle.begin(), puzzle.end(), [](char ch) { return ch != '0'; }));
}

// kEasySolution less one digit: the givens decide every cell.
std::string AlmostFull() {
  // Index 40 counts from 0: 40 = 4 * 9 + 4, the centre cell.
  // TestLevelNamesTheLevelAndLeavesTheGrid empties that cell in the window and expects exactly
  // this string.
  std::string grid(kEasySolution);
  grid[40] = '0';
  return grid;
}

}  // namespace

// Qt Test calls the private slots: initTestCase once, then init and cleanup around each test.
// Every test therefore gets a new Fixture with its own window, recording host and folder, and may
// change options, book or grid without affecting the next one.
class BookCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Set only between init and cleanup; w(), host() and BookPath() dereference it, so they may be
  // used only inside a test.
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }
  // No file is there at first. A test that needs a book writes one, and the tests of refused
  // commands check that none has appeared.
  QString BookPath() { return f_->Path("Sudokubook.sbk"); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }
  void init() {
    f_ = std::make_unique<Fixture>();
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w()));
  }
  // Runs after a failed check too, so a half-finished test leaves no window behind for the next
  // one.
  void cleanup() { f_.reset(); }

  // Level 1 goes by two names: the menu item says "Moderate", while the book section and the level
  // label say "Mild". The 3 in "3Mild" is the box size of a 9 x 9 grid.
  void LevelMenuFillsTheGridFromTheBook() {
    WriteBook(BookPath(), {{"3Mild", std::string(kEasyPuzzle)}});
    QAction* item = w().level_menu()->findChild<QAction*>("mnuLev(1)");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString("Moderate"));
    item->trigger();

    // No host call at all: a puzzle taken from the book needs neither a message nor a busy window.
    QVERIFY(host().calls.empty());
    QCOMPARE(w().level_label()->text(), QString("Level : Mild"));
    const std::string grid = w().GridPuzzleString();
    QCOMPARE(Clues(grid), Clues(kEasyPuzzle));
    // The window's cells and the board behind them must hold the same puzzle after the fill.
    QCOMPARE(w().board().GetPuzzleString(), grid);
    for (int k = 0; k < 81; ++k) {
      const bool given = grid[static_cast<size_t>(k)] != '0';
      // The fill marks givens in red and leaves the other cells black.
      QCOMPARE(w().cell(k)->text_color(), given ? kCellRed : kCellBlack);
    }
    QCOMPARE(w().focusWidget(), w().cell(0));
    // The cells i * 9 + i run down the diagonal, so nine steps meet each row and each column once:
    // i = 4 gives cell 40, in row 4 and column 4, both counted from 0.
    for (int i = 0; i < 9; ++i) {
      const RowColumnFree free = FindRowColumnFree(w().board().geometry(), grid, i * 9 + i);
      QCOMPARE(w().row_box(i)->text().toStdString(), free.row_free);
      QCOMPARE(w().column_box(i)->text().toStdString(), free.column_free);
    }

    // Typing, then Reset grid: the level's givens come back and the label stays.
    const int empty = static_cast<int>(grid.find('0')) + 1;
    const std::string free = FindCellFree(w().board().geometry(), grid, empty);
    w().WriteCell(empty, QString(QChar::fromLatin1(free[0])));
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), grid);
    QCOMPARE(w().level_label()->text(), QString("Level : Mild"));

    // Clear after a level fill forgets the givens and the level.
    w().Clear();
    QCOMPARE(w().level_label()->text(), QString("Level : "));
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
  }

  void EmptyLevelWithoutAutoCreateLeavesTheGridEmpty() {
    // With creation off, an empty section must end in a message; otherwise the fill could make a
    // puzzle of its own.
    w().book().set_auto_create(false);
    // A digit and a level label are put in first, so the checks below show that the failed fill
    // clears both and does not merely find them empty.
    w().WriteCell(4, "3");
    w().level_label()->setText("Level : Hard");
    w().FillLevel(6);
    QCOMPARE(host().MessageList().back(), QString("There are no puzzles for this level"));
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
    QCOMPARE(w().level_label()->text(), QString("Level : "));
    // The early end of the fill must still release the busy state.
    QVERIFY(!w().grid_busy());
    // Reset grid brings back nothing, so the failed fill leaves no givens behind.
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
  }

  // Both ends are refused with the same message: a grid with no digits and a grid with no empty
  // cell. Neither attempt may create the book file.
  void SaveToBookNeedsAPuzzle() {
    w().SaveToBook();
    WriteGrid(w(), kEasySolution);
    w().SaveToBook();
    QCOMPARE(host().MessageList(),
             (QStringList{"There is nothing to be saved", "There is nothing to be saved"}));
    QVERIFY(!QFile::exists(BookPath()));
  }

  void SaveToBookFilesThePuzzleAndKeepsTheGivens() {
    WriteBook(BookPath(), {{"3Hardest", std::string(kNeedsGuessing)}});
    WriteGrid(w(), kEasyPuzzle);
    // Solve followed by Reset grid leaves the puzzle on screen with its givens recorded, which the
    // later Reset grid relies on.
    w().Solve();
    w().ResetGrid();
    host().Clear();

    w().SaveToBook();
    QCOMPARE(host().BusyShown(BusyWindow::kChecking), 1);
    QVERIFY(host().MessageList().back().startsWith("Puzzle saved as "));
    QFile book(BookPath());
    QVERIFY(book.open(QIODevice::ReadOnly));
    std::string stored(kEasyPuzzle);
    // The encoding changes the string in place, so from here on stored holds the form written in
    // the book.
    EncodeBookPuzzle(stored);
    // Searches the whole file, so the test does not depend on the section the rating chooses.
    QVERIFY(book.readAll().contains(QByteArray::fromStdString(stored)));
    book.close();

    // The rating worked on shuffled copies: the procedure is the rating's last run, and Reset
    // grid still brings back this puzzle.
    QVERIFY(w().ProcedureText().starts_with("\r\nSolving using method 1\r\n"));
    w().WriteCell(0, "2");
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));

    host().Clear();
    // The same puzzle a second time is recognised as a duplicate and refused.
    w().SaveToBook();
    QCOMPARE(host().MessageList().back(), QString("This puzzle is already in the book"));
  }

  void InstalledProgramKeepsTheBookInTheUsersFolder() {
    // An installed tree whose program folder may not be written, with a starter book of
    // empty 9x9 sections, and a user whose data folder is empty.
    QTemporaryDir tree;
    const std::filesystem::path root = tree.path().toStdString();
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/zentha-sudoku");
    const QString starter = QString::fromStdString(
        (root / "usr/share/zentha-sudoku/Sudokubook.sbk").string());
    {
      QFile file(starter);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // One header line for each level and no puzzles, so the starter has exactly kLevelCount
      // lines. Every count below is that number plus the puzzles filed.
      for (int level = 0; level < kLevelCount; ++level) {
        file.write("[" + QByteArray::fromStdString(BookSection(3, level)) + "]\n");
      }
    }
    // Without write permission on the program folder, the book has to be placed in the user's data
    // folder.
    std::filesystem::permissions(root / "usr/bin", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
    // The lookup stands in for the environment: only XDG_DATA_HOME has a value, so the real user's
    // settings and folders play no part.
    const ProgramFiles files =
        LocateProgramFiles(root / "usr/bin", [&](const char* name) -> std::optional<std::string> {
          if (std::string_view(name) == "XDG_DATA_HOME") return (root / "data").string();
          return std::nullopt;
        });
    QVERIFY(files.in_user_folder);
    QCOMPARE(files.book, root / "data/zentha-sudoku/Sudokubook.sbk");
    // An empty text means the user's book was prepared with nothing to report.
    QCOMPARE(QString::fromStdString(PrepareUserBook(files).English()), QString());
    // Counts line ends; a file that cannot be opened gives -1, which no real count can equal.
    const auto line_count = [](const std::filesystem::path& path) {
      QFile file(QString::fromStdString(path.string()));
      return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
    };
    QCOMPARE(line_count(files.book), kLevelCount);

    RecordingHost host;
    MainWindow window(host, f_->dialogs, f_->random, files);
    window.FillLevel(0);  // the book has none: a new puzzle is made and filed
    QCOMPARE(host.MessageList(), QStringList());
    QVERIFY(window.GridPuzzleString() != std::string(81, '0'));
    QCOMPARE(line_count(files.book), kLevelCount + 1);

    window.Clear();
    WriteGrid(window, kEasyPuzzle);
    QCOMPARE(window.GridPuzzleString(), std::string(kEasyPuzzle));
    window.SaveToBook();
    QVERIFY(host.MessageList().back().startsWith("Puzzle saved as "));
    QCOMPARE(line_count(files.book), kLevelCount + 2);
    QCOMPARE(line_count(starter.toStdString()), kLevelCount);  // the shipped book is not written

    // The user removes their data folder while the program runs: the next Create makes the
    // book again from the starter, and files its new puzzle there, without a word.
    std::filesystem::remove_all(files.book.parent_path());
    host.Clear();
    window.FillLevel(0);
    QCOMPARE(host.MessageList(), QStringList());
    // The starter's headers plus the one new puzzle: the two filed earlier went with the removed
    // folder.
    QCOMPARE(line_count(files.book), kLevelCount + 1);
    // A link the user put in its place that leads nowhere is told and left as it is.
    std::filesystem::remove(files.book);
    // The target is relative to the link's own folder, where no such file exists.
    std::filesystem::create_symlink("gone.sbk", files.book);
    window.SaveToBook();
    QCOMPARE(host.MessageList(),
             QStringList{QString::fromStdString(files.book.string()) +
                         " was not used (it is a link to gone.sbk, which does not exist). It was "
                         "left as it was."});
    QVERIFY(std::filesystem::is_symlink(files.book));
    std::filesystem::permissions(root / "usr/bin", std::filesystem::perms::owner_all);
  }

  void SaveToReadOnlyBookIsToldAndKeepsTheBook() {
    WriteBook(BookPath(), {{"3Hardest", std::string(kNeedsGuessing)}});
    QFile book(BookPath());
    QVERIFY(book.open(QIODevice::ReadOnly));
    const QByteArray before = book.readAll();
    book.close();
    QVERIFY(QFile::setPermissions(
        BookPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    WriteGrid(w(), kEasyPuzzle);
    w().SaveToBook();
    const QStringList messages = host().MessageList();
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.back(), BookPath() +
                                  " could not be written (the file is read-only). It was left as "
                                  "it was.");
    // No message may claim success, including those before the last.
    for (const QString& text : messages) QVERIFY(!text.startsWith("Puzzle saved as "));
    QVERIFY(book.open(QIODevice::ReadOnly));
    QCOMPARE(book.readAll(), before);
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
  }

  void DamagedBookEntryIsToldAndFillsNothing() {
    // A key whose value was lost, and a 16x16 line far longer than a puzzle: cut to the length
    // of a puzzle, it would pass for one.
    QString letters;
    // Repeats 17 letters up to 5000 characters, where a 16 x 16 puzzle has 256.
    for (int i = 0; i < 5000; ++i) letters += QChar::fromLatin1("xHIJKLMNOPQRSTUVW"[i % 17]);
    QFile book(BookPath());
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write("[3Mild]\r\n5=\r\n[4Easy]\r\n1=" + letters.toLatin1() + "\r\n");
    book.close();
    w().book().set_auto_create(false);
    const auto damaged = [&](const QString& key, const QString& section) {
      return "The puzzle \"" + key + "\" of section [" + section + "] in " + BookPath() +
             " is damaged; it was not used.";
    };

    w().WriteCell(4, "3");
    w().FillLevel(1);
    QCOMPARE(host().MessageList(), QStringList{damaged("5", "3Mild")});
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
    QVERIFY(!w().grid_busy());

    host().Clear();
    // Box size 4 means 16 x 16, hence the 256 zeros expected below. RepaintGrid comes before the
    // fill so that the window has the new size.
    w().options().grid_size = 4;
    w().RepaintGrid();
    w().FillLevel(0);
    QCOMPARE(host().MessageList(), QStringList{damaged("1", "4Easy")});
    QCOMPARE(w().GridPuzzleString(), std::string(256, '0'));
  }

  void TestLevelNamesTheLevelAndLeavesTheGrid() {
    w().TestLevel();
    QCOMPARE(host().MessageList(), QStringList{"Nothing to show"});
    // An empty grid is turned away before the checking window is shown.
    QCOMPARE(host().BusyShown(BusyWindow::kChecking), 0);

    const std::string grid = AlmostFull();
    WriteGrid(w(), kEasyPuzzle);
    w().Solve();  // records the easy puzzle's givens
    // Solve has filled the grid, so emptying this one cell gives the AlmostFull grid.
    w().WriteCell(40, QString());
    w().ShowProcedure();
    // Taken before the rating, to be compared with the text that the rating puts in its place.
    const QString solve_procedure = w().procedure_window()->procedure_text();
    host().Clear();

    w().TestLevel();
    QCOMPARE(host().MessageList(), QStringList{"Puzzle belongs to the Easy level of sudokus"});
    QCOMPARE(host().BusyShown(BusyWindow::kChecking), 1);
    // The message comes last, after the checking window.
    QCOMPARE(host().calls.back().kind, HostCall::Kind::kMessage);
    QCOMPARE(w().GridPuzzleString(), grid);
    // The open procedure window now shows the rating's last run, a solve of givens alone.
    const QString rating_procedure = w().procedure_window()->procedure_text();
    QVERIFY(rating_procedure != solve_procedure);
    QVERIFY(!rating_procedure.contains("Solving using method 2"));

    // Reset grid returns to the puzzle recorded by Solve, so rating the nearly full grid has not
    // replaced those givens.
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
  }

  void FillBookAsksFirst() {
    w().ShowOptions();
    OptionsWindow* options = w().options_window();
    // The host's prepared reply to the question: no. The question must then be the only call, with
    // the options still open and no book made.
    host().answers = {false};
    options->findChild<QPushButton*>("btnFillBook")->click();
    QCOMPARE(host().calls.size(), size_t{1});
    QCOMPARE(host().calls[0].kind, HostCall::Kind::kQuestion);
    QCOMPARE(host().calls[0].title, std::string("Create book"));
    QCOMPARE(host().calls[0].icon, MessageIcon::kNone);
    QCOMPARE(host().calls[0].text,
             std::string("This option will fill the book until 15 puzzles of every level is "
                         "reached\r\nit will do that for the active GRIDSIZE\r\nWARNING. This can "
                         "take a long time (especially by 4x4)\r\nDo you like to continue"));
    QVERIFY(options->isVisible());
    QVERIFY(!QFile::exists(BookPath()));
  }

  void FillBookHidesTheOptionsWhileItWorks() {
    // Every 9 x 9 level already holds 15 puzzles: nothing to create, only the counting.
    std::vector<std::pair<std::string, std::string>> keys;
    for (int level = 0; level < kLevelCount; ++level) {
      // The same puzzle is repeated on purpose: the filling goes by the number of entries in a
      // section, not by their content.
      for (int i = 0; i < kBookTarget; ++i) keys.emplace_back(BookSection(3, level), kEasyPuzzle);
    }
    WriteBook(BookPath(), keys);
    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    w().ResetGrid();

    w().ShowOptions();
    OptionsWindow* options = w().options_window();
    host().answers = {true};
    bool hidden_while_working = false;
    // Runs while the filling is at work. The flag starts as false, so the test also fails if the
    // hook is never called.
    host().on_events = [&] { hidden_while_working = !options->isVisible(); };
    options->findChild<QPushButton*>("btnFillBook")->click();
    QVERIFY(hidden_while_working);
    QVERIFY(options->isVisible());
    // With every level at its target, the window for making a new puzzle must not appear.
    QCOMPARE(host().BusyShown(BusyWindow::kNew), 0);
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
    QCOMPARE(w().board().GetPuzzleString(), std::string(kEasyPuzzle));
  }
};

// The class with Q_OBJECT is defined in this .cc file, so its moc output has to be included after
// it.
QTEST_MAIN(BookCommandsTest)
#include "book_commands_test.moc"
