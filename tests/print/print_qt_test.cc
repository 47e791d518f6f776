// SPDX-License-Identifier: GPL-3.0-or-later
// The pages through Qt into PDF files, the print commands and the print puzzles window, on the
// offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../book/recording_host.h"
#include "pdf_text.h"
#include "print/pdf_output.h"
#include "print/print_commands.h"
#include "print/print_window.h"
#include "test_book.h"

namespace zentha::print {
namespace {

namespace fs = std::filesystem;
using zentha::testing::RecordingHost;

// Drives printing inside the test process: PrintToPdf directly, then PrintCommands with its menu
// and its PrintWindow. The fixture replaces what would need a player: FakeDialogs supplies the
// file name and RecordingHost collects messages and busy notices, which the tests compare as
// lists. A test sets the grid or clicks in the window, triggers the print, then checks messages,
// settings and the PDF's text. A window that closes is deleted later, so Settle has to run before
// a test asks whether it is gone.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The name holds the process id, so test programs running side by side do not meet. Two objects
// alive in one process would share the folder, and the first to go would empty it for the other.
class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() / ("zentha-print-qt-" + std::to_string(::getpid()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // Takes the overload that reports through an error code, because an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

TEST(PrintToPdf, PagesWithTheirNumbers) {
  // Nearly everything checked here is text on the pages, so the test is skipped as a whole, where
  // others leave out just their text checks.
  if (std::string(PDFTOTEXT).empty()) GTEST_SKIP() << "pdftotext is not installed";
  TempFolder folder;
  PrintSettings settings;
  settings.print_count = 5;
  settings.puzzles_per_page = 4;
  settings.print_puzzles.assign(5, testing::kBookPuzzles[0]);
  // One digit for each puzzle, in the same order as print_puzzles.
  settings.print_levels = "01234";
  settings.show_level_names = true;
  const std::string path = folder.File("four.pdf");
  // The last argument is the side of a box, so 3 means 9x9 grids.
  const PdfResult result = PrintToPdf(QString::fromStdString(path), settings, 3);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  // Five puzzles at four to a page: 4 on the first and 1 on the second.
  EXPECT_EQ(result.pages, 2);
  const std::string text = testing::PdfText(path);
  EXPECT_EQ(testing::PageCount(text), 2);
  EXPECT_TRUE(Contains(text, "Page 1"));
  EXPECT_TRUE(Contains(text, "Page 2"));
  EXPECT_TRUE(Contains(text, "level : Difficult"));

  // Full pages only: no empty sheet after the last one.
  settings.print_count = 2;
  // The list still holds five puzzles; print_count decides that two are printed. A page break
  // after the last puzzle would make the count 3.
  settings.puzzles_per_page = 1;
  ASSERT_TRUE(PrintToPdf(QString::fromStdString(path), settings, 3).ok);
  EXPECT_EQ(testing::PageCount(testing::PdfText(path)), 2);
}

TEST(PrintToPdf, AFileThatCannotBeWrittenIsReported) {
  PrintSettings settings;
  settings.print_puzzles = {testing::kBookPuzzles[0]};
  const PdfResult result =
      PrintToPdf(QStringLiteral("/nonexistent-folder/puzzles.pdf"), settings, 3);
  // The failure has to come back in the result with a reason, since PrintCommands shows the player
  // a message when saving fails.
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
}

// The dialogs answer from the test: the printer settings are always cancelled, the PDF file
// is the one the test names ("" for cancel).
class FakeDialogs : public PrintDialogs {
 public:
  bool ShowPrinterDialog(QPrinter&, QWidget*) override {
    ++printer_dialogs;
    return true;
  }
  QString PdfFileName(QWidget*, const QString& suggested) override {
    // Recorded before the answer is given, so a cancelled question leaves its trace too. An empty
    // list proves that no file was asked for.
    suggestions.push_back(suggested.toStdString());
    return answer;
  }

  int printer_dialogs = 0;
  std::vector<std::string> suggestions;
  QString answer;
};

class PrintCommandsTest : public ::testing::Test {
 protected:
  // The book holds levels 0 and 2 and automatic creation is off, so a test that asks for another
  // level asks for one the book lacks.
  PrintCommandsTest() : book_file_({0, 2}, "commands") {
    book_.set_book_path(book_file_.path());
    book_.set_auto_create(false);
    // The lambda captures the fixture and reads grid_ when called, so a test can set the grid
    // after construction and change it between prints.
    commands_ = std::make_unique<PrintCommands>(
        &main_, board_, book_, host_, random_, [this] { return grid_; }, &dialogs_);
    // Pages go into files here even where the system has printers.
    commands_->printer().setOutputFormat(QPrinter::PdfFormat);
    pdf_ = folder_.File("out.pdf");
    dialogs_.answer = QString::fromStdString(pdf_);
  }

  // The pointer is good until the window closes and is deleted. After that, ask print_window(),
  // which then gives null, or open a new one.
  PrintWindow* OpenWindow() {
    commands_->ShowPrintWindow();
    return commands_->print_window();
  }
  // Lets a window that closed itself go away.
  static void Settle() {
    // Qt holds back deferred deletions while no event loop is running, and processEvents alone
    // would leave the window alive. Naming the event type delivers them at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  TempFolder folder_;
  testing::TestBook book_file_;
  QWidget main_;
  Board board_{3};
  PuzzleBook book_;
  RecordingHost host_;
  RandomSource random_{11};
  FakeDialogs dialogs_;
  std::string grid_;
  std::string pdf_;
  // Declared last, so it is destroyed first, while the widget, book, host and dialogs it was given
  // still exist.
  std::unique_ptr<PrintCommands> commands_;
};

TEST_F(PrintCommandsTest, PrintMenu) {
  QMenu* menu = commands_->menu();
  EXPECT_EQ(menu->objectName(), "mnuPrint");
  const QList<QAction*> items = menu->actions();
  // An assertion that stops the test, because the lines below index the list.
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->objectName(), "mnuPrintThis");
  EXPECT_EQ(items[0]->text(), "This Puzzle");
  EXPECT_EQ(items[1]->objectName(), "mnuPrintBook");
  EXPECT_EQ(items[1]->text(), "Print more puzzles");
}

TEST_F(PrintCommandsTest, ThisPuzzleNeedsAPuzzleInTheGrid) {
  // A grid without givens and a grid with every cell filled are both refused, before any busy
  // notice or file question.
  for (const std::string& grid : {std::string(81, '0'), std::string(81, '7')}) {
    // The message list is compared whole, so what the first grid left must go before the second.
    host_.Clear();
    grid_ = grid;
    commands_->PrintThisPuzzle();
    EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"There is no Puzzle to print"});
    EXPECT_TRUE(host_.busy.empty());
  }
  EXPECT_TRUE(dialogs_.suggestions.empty());
  EXPECT_FALSE(fs::exists(pdf_));
}

TEST_F(PrintCommandsTest, ThisPuzzlePrintsOnePageWithItsLevel) {
  grid_ = testing::kBookPuzzles[0];
  // A value this print has to replace: a single puzzle takes one page to itself, and the window
  // opened below shows 1.
  commands_->settings().puzzles_per_page = 4;
  commands_->menu()->actions()[0]->trigger();
  // The player is told where the file went.
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"The puzzle was saved as " + pdf_});
  // There is no collecting step, since the puzzle comes from the grid and not from the book.
  EXPECT_EQ(host_.busy, (std::vector<std::string>{"show printing", "close printing"}));
  EXPECT_EQ(dialogs_.suggestions,
            std::vector<std::string>{QDir::current().filePath("puzzles.pdf").toStdString()});
  if (!std::string(PDFTOTEXT).empty()) {
    const std::string text = testing::PdfText(pdf_);
    EXPECT_EQ(testing::PageCount(text), 1);
    EXPECT_TRUE(Contains(text, "level : ")) << text;
    EXPECT_TRUE(Contains(text, "Page 1"));
  }

  // The print window opens with this job's settings; the next file question starts afresh,
  // as every file dialog does: no file or folder is remembered.
  PrintWindow* window = OpenWindow();
  EXPECT_EQ(window->count_box()->currentText(), "1");
  EXPECT_EQ(window->per_page_box()->currentText(), "1");
  // This print turned the captions on, and the window takes that over as well.
  EXPECT_TRUE(window->names_box()->isChecked());
  commands_->PrintThisPuzzle();
  // The file was saved in the test folder, yet the suggestion is again puzzles.pdf in the current
  // folder.
  EXPECT_EQ(dialogs_.suggestions.back(), QDir::current().filePath("puzzles.pdf").toStdString());
  // The print dialog's file field left at a folder: the default name in that folder.
  const QString folder = QFileInfo(QString::fromStdString(pdf_)).absolutePath() + "/";
  commands_->printer().setOutputFileName(folder);
  commands_->PrintThisPuzzle();
  EXPECT_EQ(dialogs_.suggestions.back(), (folder + "puzzles.pdf").toStdString());
}

TEST_F(PrintCommandsTest, PrintWindowStartsFromTheSettings) {
  PrintWindow* window = OpenWindow();
  EXPECT_EQ(window->objectName(), "frmPrint");
  EXPECT_EQ(window->windowTitle(), "Print puzzles");
  EXPECT_EQ(window->level_frame()->title(), "Print puzzle level");
  for (int i = 0; i < kLevelCount; ++i) {
    EXPECT_EQ(window->level_box(i)->objectName(), QStringLiteral("chkPuzzlev(%1)").arg(i));
    EXPECT_EQ(window->level_box(i)->text().toStdString(), LevelNames(i));
    // Levels start unchecked at every opening, unlike the count, the puzzles per page and the
    // captions.
    EXPECT_FALSE(window->level_box(i)->isChecked());
  }
  // The list offers 1 to 500, the same bounds that the command line accepts for --count.
  EXPECT_EQ(window->count_box()->count(), 500);
  EXPECT_EQ(window->count_box()->currentText(), "1");
  EXPECT_EQ(window->per_page_box()->count(), 3);
  EXPECT_EQ(window->per_page_box()->itemText(2), "4");
  // With no level checked there is nothing to mix, so random order is not on offer.
  EXPECT_FALSE(window->random_box()->isEnabled());
  EXPECT_FALSE(window->names_box()->isChecked());
  EXPECT_EQ(window->level_box(4)->geometry().topLeft(), QPoint(144, 16));

  // An emptied count stands for one.
  window->count_box()->setEditText(QString());
  EXPECT_EQ(window->count_box()->currentText(), "1");

  window->settings_button()->click();
  EXPECT_EQ(dialogs_.printer_dialogs, 1);
  window->cancel_button()->click();
  // Cancelling closes the window but its deletion is deferred; without this step print_window()
  // could still return it.
  Settle();
  EXPECT_EQ(commands_->print_window(), nullptr);
}

TEST_F(PrintCommandsTest, SixteenBySixteenOffersOneAndTwoToAPage) {
  commands_->settings().puzzles_per_page = 4;
  // Boxes of side 4 make a 16x16 grid. The stored 4 to a page is then not among the choices, and
  // the box falls back to 1.
  board_.InitGeometry(4);  // the grid was rebuilt in the other size
  PrintWindow* window = OpenWindow();
  ASSERT_EQ(window->per_page_box()->count(), 2);
  EXPECT_EQ(window->per_page_box()->itemText(1), "2");
  EXPECT_EQ(window->per_page_box()->currentText(), "1");
}

TEST_F(PrintCommandsTest, RandomOrderOnlyAmongTwoLevelsOrMore) {
  PrintWindow* window = OpenWindow();
  window->level_box(1)->click();
  EXPECT_FALSE(window->random_box()->isEnabled());
  window->level_box(5)->click();
  EXPECT_TRUE(window->random_box()->isEnabled());
  window->random_box()->click();
  // The second click unchecks level 1 and leaves level 5 alone.
  window->level_box(1)->click();
  EXPECT_FALSE(window->random_box()->isEnabled());
  EXPECT_TRUE(window->random_box()->isChecked()) << "the check mark stays, without effect";
  EXPECT_EQ(window->selected_levels(), "5");
}

TEST_F(PrintCommandsTest, NoLevelCheckedAsksWhichLevels) {
  PrintWindow* window = OpenWindow();
  window->print_button()->click();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"Which levels do i need to print"});
  EXPECT_TRUE(host_.busy.empty());
  EXPECT_TRUE(dialogs_.suggestions.empty());
  // Gives a wrongly requested close the chance to take effect, so that the next check really shows
  // that the window stayed.
  Settle();
  EXPECT_TRUE(commands_->print_window() != nullptr && window->isVisible());
}

TEST_F(PrintCommandsTest, PrintsFromTheBookAndCloses) {
  PrintWindow* window = OpenWindow();
  window->level_box(0)->click();
  window->level_box(2)->click();
  window->count_box()->setEditText(QStringLiteral("3"));
  window->per_page_box()->setCurrentText(QStringLiteral("2"));
  window->names_box()->click();
  window->print_button()->click();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"The puzzles were saved as " + pdf_});
  // The order matters: the notice for collecting is closed before the one for printing appears, so
  // two are never shown together.
  EXPECT_EQ(host_.busy, (std::vector<std::string>{"show collecting", "close collecting",
                                                  "show printing", "close printing"}));
  EXPECT_EQ(commands_->settings().print_levels, "022");  // 3 over 2 levels: 1 and 2
  if (!std::string(PDFTOTEXT).empty()) {
    const std::string text = testing::PdfText(pdf_);
    // Three puzzles at two to a page make 2 + 1, so two pages.
    EXPECT_EQ(testing::PageCount(text), 2);
    EXPECT_TRUE(Contains(text, "level : Moderate"));
  }
  Settle();
  EXPECT_EQ(commands_->print_window(), nullptr);

  // The next window starts with this job's count, puzzles per page and captions.
  window = OpenWindow();
  // Read from the new window. The old pointer went with the first window in Settle.
  EXPECT_EQ(window->count_box()->currentText(), "3");
  EXPECT_EQ(window->per_page_box()->currentText(), "2");
  EXPECT_TRUE(window->names_box()->isChecked());
  EXPECT_EQ(window->selected_levels(), "");
}

// "Print solutions", below the window's own rows, adds the solution pages; This Puzzle
// follows the choice, and a grid without one solution is told about and printed without it.
TEST_F(PrintCommandsTest, PrintSolutionsAddsSolutionPages) {
  PrintWindow* window = OpenWindow();
  QCheckBox* solutions = window->solutions_box();
  EXPECT_EQ(solutions->objectName(), "chkSolutions");
  EXPECT_EQ(solutions->text(), "Print solutions");
  EXPECT_FALSE(solutions->isChecked());
  // The check box has to lie below the lowest button row and still inside the window, or it would
  // cover other controls or be cut off.
  EXPECT_GT(solutions->geometry().top(), window->settings_button()->geometry().bottom());
  EXPECT_LE(solutions->geometry().bottom(), window->height());
  window->level_box(0)->click();
  window->count_box()->setEditText(QStringLiteral("3"));
  window->per_page_box()->setCurrentText(QStringLiteral("2"));
  solutions->click();
  window->print_button()->click();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"The puzzles were saved as " + pdf_});
  host_.Clear();
  const bool pdftotext = !std::string(PDFTOTEXT).empty();
  if (pdftotext) {
    const std::string text = testing::PdfText(pdf_);
    // Three puzzles at two to a page take two pages, and their three solutions share one more.
    EXPECT_EQ(testing::PageCount(text), 3);
    for (const char* part : {"Puzzle 1", "Puzzle 3", "Solution 1", "Solution 3", "Page 3"}) {
      EXPECT_TRUE(Contains(text, part)) << part;
    }
  }
  Settle();
  EXPECT_TRUE(OpenWindow()->solutions_box()->isChecked()) << "the choice lasts for the run";
  // Closes the window that was opened just to look at the check box; the choice itself stays in
  // the settings for the prints below.
  commands_->CloseWindows();
  Settle();

  // One given in the last cell leaves many solutions. The warning comes before the saved message,
  // and the PDF has the puzzle page alone.
  grid_ = std::string(80, '0') + "1";
  commands_->PrintThisPuzzle();
  EXPECT_EQ(host_.MessageTexts(),
            (std::vector<std::string>{
                "Puzzle 1 has more than one solution; no solution is printed for it.",
                "The puzzle was saved as " + pdf_}));
  if (pdftotext) {
    EXPECT_EQ(testing::PageCount(testing::PdfText(pdf_)), 1);
  }
  host_.Clear();
  grid_ = testing::kBookPuzzles[1];
  commands_->PrintThisPuzzle();
  EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{"The puzzle was saved as " + pdf_});
  if (pdftotext) {
    const std::string text = testing::PdfText(pdf_);
    // One page for the puzzle and one for its solution.
    EXPECT_EQ(testing::PageCount(text), 2);
    EXPECT_TRUE(Contains(text, "Solution 1"));
  }
}

TEST_F(PrintCommandsTest, CancelledFileOrFailedWriteKeepsTheWindowOpen) {
  PrintWindow* window = OpenWindow();
  // The book has no puzzles of level 3, but the file question comes first. Cancelling it ends the
  // job before anything is collected, so no message about the level appears either.
  window->level_box(3)->click();
  dialogs_.answer.clear();
  window->print_button()->click();
  EXPECT_TRUE(host_.busy.empty());
  EXPECT_TRUE(host_.messages.empty());

  dialogs_.answer = QStringLiteral("/nonexistent-folder/puzzles.pdf");
  // Adds level 0, which the book has, to the level 3 checked earlier.
  window->level_box(0)->click();
  window->print_button()->click();
  ASSERT_EQ(host_.messages.size(), 1u);
  // Compared in part, because the message may go on with the reason, whose wording depends on the
  // system.
  EXPECT_TRUE(Contains(host_.messages[0].text,
                       "The puzzles could not be saved as /nonexistent-folder/puzzles.pdf"));
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::kCritical);
  Settle();
  // The window stays after a failed write, so the player can choose another file without checking
  // the levels again.
  EXPECT_TRUE(commands_->print_window() != nullptr);
}

}  // namespace
}  // namespace zentha::print

// The program has its own main because widgets, among them the fixture's main_, may be created
// only after a QApplication exists.
int main(int argc, char** argv) {
  // No display is needed, also when the test list is read at build time.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv, so both must outlive the application object, as they do
  // here.
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
