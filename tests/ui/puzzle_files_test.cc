// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving puzzle files: ".sud" files, row files, the overwrite question and the
// "Illigal puzzle file" cases; a save that may not or cannot write keeps the old file.
#include "ui/puzzle_files.h"
#include "play/puzzle_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <random>

#include "file_size_limit.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/look.h"
#include "unprivileged.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::play;
using namespace zentha::ui::testing;
using zentha::testing::FileSizeLimit;
using zentha::testing::Unprivileged;

namespace {

// Gives an empty array for a file that does not open as well as for an empty one, so comparing it
// with non-empty bytes also proves that the file is there.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No write bit for anyone, the owner included.
constexpr QFileDevice::Permissions kReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kFolderOpen =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// The folder can still be entered and listed, but no file in it can be created, renamed or
// deleted. That stops a save that needs a new file beside the old one.
constexpr QFileDevice::Permissions kFolderClosed = kFolderOpen & ~QFileDevice::WriteOwner;

// Bytes of every value, NUL and line ends among them.
QByteArray Junk(int size) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 bytes(3);
  QByteArray junk;
  for (int i = 0; i < size; ++i) junk.append(static_cast<char>(bytes() & 0xFF));
  // Makes sure of at least one NUL in the middle, whatever the generator gave. The size must be
  // above 0 for this index to exist.
  junk[size / 2] = '\0';
  return junk;
}

// The digits of kEasyPuzzle as a row file. Each row takes 10 bytes with its line end, so left(50)
// is exactly five whole rows.
const QByteArray kEasyRows =
    "070003000\n090000000\n001002467\n000000024\n000007080\n004000910\n000400690\n968300000\n"
    "002000308\n";

}  // namespace

class PuzzleFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }
  RecordingHost& host() { return f_->host; }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }
  void init() { f_ = std::make_unique<Fixture>(); }
  void cleanup() {
    // A test may have closed the folder.
    QFile::setPermissions(f_->folder.path(), kFolderOpen);
    // Comes after the permissions are put back, since files in a closed folder could not be
    // deleted. cleanup also runs when a test has failed half way.
    f_.reset();
  }

  void ReadFieldTakesWhatTheReaderTakes_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("field");
    // The rows fix the rules for one field: blanks around it and the line end are dropped, a comma
    // ends it, and quotes keep a comma inside it, so "5,3",1 gives 5,3.
    QTest::newRow("plain with CR LF") << QByteArray("530070000\r\n") << QByteArray("530070000");
    QTest::newRow("leading blanks") << QByteArray("   530070000") << QByteArray("530070000");
    QTest::newRow("up to a comma") << QByteArray("530,070000") << QByteArray("530");
    QTest::newRow("quoted") << QByteArray("\"5,3\",1") << QByteArray("5,3");
    QTest::newRow("trailing blanks") << QByteArray("530070000  \n") << QByteArray("530070000");
    QTest::newRow("empty") << QByteArray("\r\n") << QByteArray("");
  }
  void ReadFieldTakesWhatTheReaderTakes() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, field);
    QCOMPARE(QByteArray::fromStdString(ReadField(line.toStdString())), field);
  }

  void PathsAreClassedBySud_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("sud");
    // The text ".sud" counts anywhere in the path, folders included, and only in lower case. Where
    // it is found the name stays as it is; otherwise ".sud" is added, which turns PUZZLE.SUD into
    // PUZZLE.SUD.sud.
    QTest::newRow("bare name") << "puzzle"
                               << "puzzle.sud" << false;
    QTest::newRow("sud name") << "puzzle.sud"
                              << "puzzle.sud" << true;
    QTest::newRow("sud inside") << "a.sud.txt"
                                << "a.sud.txt" << true;
    QTest::newRow("folder x.sudoku") << "x.sudoku/p"
                                     << "x.sudoku/p" << true;
    QTest::newRow("upper case") << "PUZZLE.SUD"
                                << "PUZZLE.SUD.sud" << false;
  }
  void PathsAreClassedBySud() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QFETCH(bool, sud);
    QCOMPARE(IsSudPath(chosen), sud);
    QCOMPARE(SudFileName(chosen), saved);
  }

  void SaveWritesOneLineAndLoadReadsItBack() {
    w().WriteCell(0, "5");
    // Queues the answer for the file dialog before SaveAsFile opens it. The name has no ending, so
    // the file is expected as puzzle.sud.
    f_->dialogs.names = {f_->Path("puzzle")};
    w().SaveAsFile();
    QCOMPARE(f_->dialogs.titles, std::vector<QString>{"Save"});
    // One line for the whole grid, row after row, with 0 for an empty cell: 81 digits and CR LF,
    // 83 bytes.
    QCOMPARE(ReadFile(f_->Path("puzzle.sud")), "5" + QByteArray(80, '0') + "\r\n");
    QVERIFY(host().calls.empty());

    w().Clear();
    // Set by hand so that the check below shows that loading resets the level.
    w().level_label()->setText("Level : Hard");
    f_->dialogs.names = {f_->Path("puzzle.sud")};
    w().Load();
    QCOMPARE(f_->dialogs.titles.back(), QString("Load Sudoku File"));
    QCOMPARE(w().cell(0)->text(), QString("5"));
    QCOMPARE(w().cell(0)->text_color(), kCellRed);
    // A 0 in the file becomes an empty text, not the digit 0. Loaded digits are red and the empty
    // cells black.
    for (int k = 1; k < 81; ++k) {
      QCOMPARE(w().cell(k)->text(), QString());
      QCOMPARE(w().cell(k)->text_color(), kCellBlack);
    }
    QCOMPARE(w().level_label()->text(), QString("Level : "));
    QCOMPARE(w().row_box(0)->text(), QString("12346789"));
    QVERIFY(!w().grid_busy());
    // Loading records no givens: Reset grid empties the grid.
    w().ResetGrid();
    QCOMPARE(w().GridPuzzleString(), std::string(81, '0'));
  }

  void SaveUnderSudInsideNameAppendsNothing() {
    w().WriteCell(80, "9");
    f_->dialogs.names = {f_->Path("a.sud.txt")};
    w().SaveAsFile();
    // The digit in the last cell comes last in the line, so no trailing cell is dropped.
    QCOMPARE(ReadFile(f_->Path("a.sud.txt")), QByteArray(80, '0') + "9\r\n");
    QVERIFY(!QFile::exists(f_->Path("a.sud.txt.sud")));
  }

  void OverwriteIsAskedAndNoAsksForAnotherName() {
    const QString path = f_->Path("old.sud");
    WriteFile(path, "old contents\r\n");
    w().WriteCell(1, "7");

    // After No the save opens the dialog again instead of giving up, which is why two names are
    // queued for one call. An empty name ends it without writing.
    f_->dialogs.names = {path, QString()};  // No, then cancel
    host().answers = {false};
    w().SaveAsFile();
    QCOMPARE(f_->dialogs.titles.size(), size_t{2});
    QCOMPARE(host().calls.size(), size_t{1});
    QCOMPARE(host().calls[0].kind, HostCall::Kind::kQuestion);
    QCOMPARE(host().calls[0].text, std::string("File already exists\r\rOverwrite"));
    QCOMPARE(host().calls[0].icon, MessageIcon::kCritical);
    QCOMPARE(host().calls[0].title, std::string("Zentha Sudoku"));
    QCOMPARE(ReadFile(path), QByteArray("old contents\r\n"));

    f_->dialogs.names = {path};
    host().answers = {true};
    w().SaveAsFile();
    // Cell 1 is the second digit of the line: "07" and 79 zeros make 81.
    QCOMPARE(ReadFile(path), "07" + QByteArray(79, '0') + "\r\n");
    // Nothing is left beside it.
    QCOMPARE(QDir(f_->folder.path()).entryList(QDir::Files), QStringList{"old.sud"});
  }

  void FailedSaveIsReportedAndKeepsTheOldFile() {
    // A folder stands where the file should go: the new file cannot take its place.
    const QString path = f_->Path("taken.sud");
    QVERIFY(QDir(f_->folder.path()).mkdir("taken.sud"));
    WriteFile(path + "/keep.txt", "kept");
    f_->dialogs.names = {path};
    // The folder counts as an existing file, so the overwrite question comes first and needs an
    // answer. The failure is therefore the second call.
    host().answers = {true};
    w().SaveAsFile();
    QCOMPARE(host().calls.size(), size_t{2});
    QCOMPARE(host().calls[1].kind, HostCall::Kind::kMessage);
    QVERIFY(host().calls[1].text.starts_with("The puzzle could not be saved as "));
    QCOMPARE(ReadFile(path + "/keep.txt"), QByteArray("kept"));

    host().Clear();
    // Nothing exists under this name, so no question is asked and the failure message is the only
    // call.
    f_->dialogs.names = {f_->Path("no-such-folder/p.sud")};
    w().SaveAsFile();
    QCOMPARE(host().calls.size(), size_t{1});
    QVERIFY(host().calls[0].text.starts_with("The puzzle could not be saved as "));
  }

  void ReadOnlyFileIsNotReplaced() {
    const QString path = f_->Path("old.sud");
    WriteFile(path, "old contents\r\n");
    // Set after the file is written, since WriteFile could not open it afterwards.
    QVERIFY(QFile::setPermissions(path, kReadOnly));
    w().WriteCell(1, "7");
    f_->dialogs.names = {path};
    host().answers = {true};
    w().SaveAsFile();
    // MessageList holds the questions as well as the messages, in the order they were shown.
    QCOMPARE(host().MessageList(), (QStringList{"File already exists\r\rOverwrite",
                                                "The puzzle could not be saved as " + path +
                                                    "\r\nThe file is read-only."}));
    QCOMPARE(host().calls.back().icon, MessageIcon::kCritical);
    QCOMPARE(ReadFile(path), QByteArray("old contents\r\n"));
    // The failed save must not have changed the permissions either. Replacing a file by renaming
    // needs write rights on the folder rather than on the file, so the folder alone would not have
    // kept this one.
    QVERIFY(!QFile::permissions(path).testFlag(QFileDevice::WriteOwner));
    QCOMPARE(QDir(f_->folder.path()).entryList(QDir::Files), QStringList{"old.sud"});
  }

  void UnwritableFolderKeepsTheOldFile() {
    // Only the folder stands in the way: the old file belongs to the user and is writable.
    const QString path = f_->Path("old.sud");
    WriteFile(path, "old contents\r\n");
    QVERIFY(Unprivileged::HandOver(path.toStdString()));
    QVERIFY(QFile::setPermissions(f_->folder.path(), kFolderClosed));
    w().WriteCell(1, "7");
    {
      // Permission bits do not stop a process running as root, so the saves are made as an
      // ordinary user. The block keeps this to the two saves; the checks follow after it.
      Unprivileged user;
      QVERIFY(user.ok());
      f_->dialogs.names = {path, f_->Path("new.sud")};
      // One answer is enough for two saves: old.sud exists and brings up the question, while
      // new.sud does not.
      host().answers = {true};
      w().SaveAsFile();
      w().SaveAsFile();
    }
    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    QCOMPARE(
        host().MessageList(),
        (QStringList{"File already exists\r\rOverwrite",
                     "The puzzle could not be saved as " + path + "\r\n" + reason,
                     "The puzzle could not be saved as " + f_->Path("new.sud") + "\r\n" + reason}));
    QCOMPARE(ReadFile(path), QByteArray("old contents\r\n"));
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(f_->folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.sud"});
  }

  void FullDiskKeepsTheOldFile() {
    const QString path = f_->Path("old.sud");
    const QByteArray before = "old contents\r\n";
    WriteFile(path, before);
    w().WriteCell(1, "7");
    f_->dialogs.names = {path};
    host().answers = {true};
    {
      // The new file of 83 bytes stops half way.
      FileSizeLimit limit(40);
      // If the limit could not be set, the save would succeed and the test would say nothing about
      // a write that stops early.
      QVERIFY(limit.ok());
      w().SaveAsFile();
    }
    QCOMPARE(ReadFile(path), before);
    // The shortage is made with a limit on file size, so the system reports EFBIG here rather than
    // the error of a disk that is really full.
    QCOMPARE(host().MessageList(),
             (QStringList{"File already exists\r\rOverwrite",
                          "The puzzle could not be saved as " + path + "\r\n" +
                              QString::fromLocal8Bit(std::strerror(EFBIG))}));
    QCOMPARE(QDir(f_->folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.sud"});
  }

  void CancelledDialogsChangeNothing() {
    w().WriteCell(0, "5");
    // No names are queued, so both dialogs come back empty, as if cancelled. Each is opened once
    // and not repeated.
    w().Load();
    w().SaveAsFile();
    QCOMPARE(w().cell(0)->text(), QString("5"));
    QCOMPARE(f_->dialogs.titles.size(), size_t{2});
    QVERIFY(host().calls.empty());
    QCOMPARE(QDir(f_->folder.path()).entryList(QDir::Files), QStringList{});
  }

  void RowFileLoadsRowByRow() {
    const QString path = f_->Path("rows.txt");
    WriteFile(path, kEasyRows);
    w().LoadPuzzleFile(path);
    QCOMPARE(w().GridPuzzleString(), std::string(kEasyPuzzle));
    QVERIFY(host().calls.empty());
    QCOMPARE(w().row_box(0)->text(), QString("1245689"));
    // The last column of the puzzle holds 7, 4 and 8, which leaves 1, 2, 3, 5, 6 and 9.
    QCOMPARE(w().column_box(8)->text(), QString("123569"));
  }

  void BadFilesAreIllegal_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");  // empty: the file does not exist
    QTest::addColumn<int>("rows_kept");
    QTest::newRow("sud line too short") << "short.sud" << QByteArray("5300\r\n") << 0;
    QTest::newRow("empty sud file") << "empty.sud" << QByteArray("\n") << 0;
    QTest::newRow("missing sud file") << "missing.sud" << QByteArray() << 0;
    QTest::newRow("missing row file") << "missing.txt" << QByteArray() << 0;
    // A row file is taken over row by row, so rows before the fault stay in the grid: five here,
    // and one in the next case, where the second row has ten digits. A bad .sud file leaves
    // nothing.
    QTest::newRow("row file ends early") << "five.txt" << kEasyRows.left(50) << 5;
    QTest::newRow("row too long") << "long.txt" << QByteArray("070003000\n0900000001\n") << 1;
  }
  void BadFilesAreIllegal() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, rows_kept);
    if (!contents.isEmpty()) WriteFile(f_->Path(name), contents);
    // Something to lose: the 1 must be gone afterwards even if the file does not exist, so the
    // grid is emptied before reading fails. None of the rows kept has a digit in cell 39.
    w().WriteCell(39, "1");
    w().LoadPuzzleFile(f_->Path(name));
    QCOMPARE(host().MessageList(), QStringList{"Illigal puzzle file"});
    // With rows_kept = 5 this is the first 45 digits of the puzzle followed by 36 zeros.
    const std::string expected =
        std::string(kEasyPuzzle.substr(0, static_cast<size_t>(rows_kept) * 9)) +
        std::string(81 - static_cast<size_t>(rows_kept) * 9, '0');
    QCOMPARE(w().GridPuzzleString(), expected);
    QVERIFY(!w().grid_busy());
    // The side boxes agree with what stayed in the grid.
    QCOMPARE(w().row_box(0)->text(), QString(rows_kept > 0 ? "1245689" : "123456789"));
  }

  void FileNamedOnTheCommandLineThatDoesNotOpen() {
    // QByteArray reads from data() up to a NUL, so kEasyPuzzle has to be a terminated literal.
    WriteFile(f_->Path("mine.sud"), QByteArray(kEasyPuzzle.data()) + "\r\n");
    QVERIFY(PuzzleFileOpens(f_->Path("mine.sud"), host()));
    QVERIFY(host().calls.empty());
    const QString missing = f_->Path("missing.sud");
    QVERIFY(!PuzzleFileOpens(missing, host()));
    // A folder exists but is no puzzle file, and it gets a reason of its own instead of the
    // system's error text.
    QVERIFY(!PuzzleFileOpens(f_->folder.path(), host()));
    QCOMPARE(host().MessageList(),
             (QStringList{"The puzzle file " + missing + " could not be opened (No such file or "
                          "directory).",
                          "The puzzle file " + f_->folder.path() +
                              " could not be opened (it is a folder)."}));
  }

  // A FIFO named as a puzzle file, on the command line or through Load, is refused at once:
  // opening one waits until something writes to it.
  void FifoIsRefusedWithoutWaiting() {
    const QString fifo = f_->Path("pipe.sud");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QVERIFY(!PuzzleFileOpens(fifo, host()));
    QCOMPARE(host().MessageList(),
             QStringList{"The puzzle file " + fifo + " could not be opened (it is not a regular "
                         "file)."});
    host().calls.clear();
    w().LoadPuzzleFile(fifo);
    QCOMPARE(host().MessageList(), QStringList{"Illigal puzzle file"});
  }

  void OversizedAndJunkFilesAreIllegal_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("grid_size");
    // 10 bytes times 102,400 make 1,024,000 bytes without a single line end, so a reader that goes
    // line by line meets it as one line.
    const QByteArray megabyte = QByteArray("0123456789").repeated(100 * 1024).left(1 << 20);
    for (int grid_size : {3, 4}) {
      const QByteArray size = grid_size == 3 ? "9x9: " : "16x16: ";
      QTest::newRow(size + "1 MB sud line") << "big.sud" << megabyte << grid_size;
      QTest::newRow(size + "1 MB row line") << "big.txt" << megabyte << grid_size;
      QTest::newRow(size + "junk sud") << "junk.sud" << Junk(4096) << grid_size;
      QTest::newRow(size + "junk rows") << "junk.txt" << Junk(4096) << grid_size;
      // Here the file exists and holds nothing, unlike the missing files above, so opening it
      // works and reading fails.
      QTest::newRow(size + "0 byte sud") << "nothing.sud" << QByteArray() << grid_size;
      QTest::newRow(size + "0 byte rows") << "nothing.txt" << QByteArray() << grid_size;
    }
  }
  void OversizedAndJunkFilesAreIllegal() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, grid_size);
    WriteFile(f_->Path(name), contents);
    if (grid_size == 4) {
      // Sets the size without the options window. RepaintGrid has to follow before cells are
      // written, so that the grid matches the new size.
      w().options().grid_size = 4;
      w().RepaintGrid();
    }
    w().WriteCell(39, "1");
    QElapsedTimer timer;
    timer.start();
    w().LoadPuzzleFile(f_->Path(name));
    const qint64 ms = timer.elapsed();
    // The clock covers the load alone. The bound is wide enough for a slow machine but catches
    // work that grows out of hand with the length of a line.
    QVERIFY2(ms < 2000, qPrintable(QString("loading took %1 ms").arg(ms)));
    QCOMPARE(host().MessageList(), QStringList{"Illigal puzzle file"});
    // As after every illegal file: nothing of it in the grid, and the grid usable.
    QCOMPARE(w().GridPuzzleString(), std::string(w().cell_count(), '0'));
    QVERIFY(!w().grid_busy());
    // Loading must leave the file itself as it was, even when it is refused.
    QCOMPARE(ReadFile(f_->Path(name)), contents);
  }

  void NineByNineFileIsIllegalOnSixteenBySixteen() {
    const QString path = f_->Path("nine.sud");
    WriteFile(path, QByteArray(kEasyPuzzle.data()) + "\r\n");
    w().options().grid_size = 4;
    w().RepaintGrid();
    w().LoadPuzzleFile(path);
    // The line has 81 digits where this grid needs 256, so it is too short, and none of it is
    // kept.
    QCOMPARE(host().MessageList(), QStringList{"Illigal puzzle file"});
    QCOMPARE(w().GridPuzzleString(), std::string(256, '0'));
  }

  void ClashingDigitsInAFileAreRefusedOneByOne() {
    const QString path = f_->Path("clash.sud");
    // The line has the right length, so the file as a whole is legal. The first 3 stays, the
    // second clashes with it in the same row and is refused with the usual message, and loading
    // carries on.
    WriteFile(path, "33" + QByteArray(79, '0') + "\r\n");
    w().LoadPuzzleFile(path);
    QCOMPARE(host().MessageList(),
             QStringList{"the digit 3 is not possible here.\r\nIt must already have been used "
                         "in this row,column or 3x3 block"});
    QCOMPARE(w().cell(0)->text(), QString("3"));
    QCOMPARE(w().cell(1)->text(), QString());
    // Only the 3 that stayed is missing from the row's list; the refused one changes nothing.
    QCOMPARE(w().row_box(0)->text(), QString("12456789"));
  }
};

QTEST_MAIN(PuzzleFilesTest)
#include "puzzle_files_test.moc"
