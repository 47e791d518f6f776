// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>

#include "book/level_names.h"
#include "print/page_layout.h"
#include "print/pdf_output.h"
#include "print/print_solutions.h"
#include "print/print_window.h"
#include "print/puzzle_collection.h"
#include "print/qt_print_surface.h"

namespace zentha::print {
namespace {

// Runs the print commands as jobs: pick the output, fill settings_ with puzzles, look for
// solutions if wanted, then draw the pages on the printer or into a PDF file. The job for the
// grid's puzzle and the one for the book share settings_, work_board_, the current printer and the
// job_running_ flag. FindJobSolutions has to run once the puzzles are in settings_ and before
// PrintPages, which prints from the same settings. Both hand their findings back as texts, shown
// after the busy window has closed.
constexpr const char* kDefaultPdfName = "puzzles.pdf";

// Raised for the length of one job, so that a job cannot start inside another.
class JobGuard {
 public:
  // Does not test the flag itself, so callers check job_running_ first; a nested guard would lower
  // the flag while the outer job still runs. Clearing it in the destructor covers early returns
  // and exceptions too.
  explicit JobGuard(bool& running) : running_(running) { running_ = true; }
  ~JobGuard() { running_ = false; }
  JobGuard(const JobGuard&) = delete;
  JobGuard& operator=(const JobGuard&) = delete;

 private:
  bool& running_;
};

}  // namespace

PrintCommands::PrintCommands(QWidget* main_window, const Board& board, PuzzleBook& book, Host& host,
                             RandomSource& random, std::function<std::string()> grid_puzzle,
                             PrintDialogs* dialogs)
    : QObject(main_window),
      main_window_(main_window),
      board_(board),
      book_(book),
      host_(host),
      random_(random),
      grid_puzzle_(std::move(grid_puzzle)),
      dialogs_(dialogs),
      work_board_(board.geometry().grid_size()),
      settings_grid_size_(board.geometry().grid_size()) {
  // Dialogs passed in stay the caller's and must outlive this object; only the Qt ones made here
  // are owned.
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtPrintDialogs>();
    dialogs_ = own_dialogs_.get();
  }
  // The qualifier is needed: the member function of the same name would hide the free one.
  print::InitPrintSettings(settings_);

  menu_ = new QMenu(tr("Print"), main_window);
  menu_->setObjectName(QStringLiteral("mnuPrint"));
  QAction* print_this = menu_->addAction(tr("This Puzzle"));
  print_this->setObjectName(QStringLiteral("mnuPrintThis"));
  connect(print_this, &QAction::triggered, this, &PrintCommands::PrintThisPuzzle);
  QAction* print_book = menu_->addAction(tr("Print more puzzles"));
  print_book->setObjectName(QStringLiteral("mnuPrintBook"));
  connect(print_book, &QAction::triggered, this, &PrintCommands::ShowPrintWindow);
}

// The QPointer is null if the window was already destroyed, and the delete then does nothing.
PrintCommands::~PrintCommands() {
  // The window works on these commands; it goes with them.
  delete print_window_.data();
}

void PrintCommands::InitPrintSettings() {
  print::InitPrintSettings(settings_);
  settings_grid_size_ = grid_size();
}

// Going from a 9 to a 16 grid drops the count, puzzles and choices of the last job; with the size
// unchanged they are kept.
void PrintCommands::FollowGridSize() {
  if (settings_grid_size_ != grid_size()) InitPrintSettings();
}

PrintSettings& PrintCommands::settings() {
  FollowGridSize();
  return settings_;
}

PrintWindow* PrintCommands::print_window() const { return print_window_.data(); }

void PrintCommands::CloseWindows() {
  if (print_window_) print_window_->close();
}

// Created once and kept, so choices made in the printer dialog hold for later jobs. The output
// format set here is what ChooseOutput tests to decide whether to ask for a file.
QPrinter& PrintCommands::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
    }
  }
  return *printer_;
}

bool PrintCommands::ShowPrinterDialog(QWidget* owner) {
  return dialogs_->ShowPrinterDialog(printer(), owner);
}

void PrintCommands::PrintThisPuzzle() {
  if (job_running_) return;
  FollowGridSize();
  const std::string puzzle = grid_puzzle_();
  if (!HoldsPuzzle(puzzle)) {
    host_.ShowMessage(QT_TRANSLATE_NOOP("Messages", "There is no Puzzle to print"), kDefaultTitle,
                      MessageIcon::kNone);
    return;
  }
  QString pdf_path;
  if (!ChooseOutput(main_window_, pdf_path)) return;
  // ProcessEvents below can deliver another print command; with the flag up, that call returns at
  // once.
  JobGuard guard(job_running_);
  // The grid may have been rebuilt in another size since the work board was last used.
  work_board_.InitGeometry(grid_size());
  SetUpGridPuzzle(settings_, puzzle, work_board_, host_, random_);
  host_.ShowBusy(BusyWindow::kPrinting);
  host_.ProcessEvents();
  const MessageText unsolved = FindJobSolutions();
  const QString error = PrintPages(pdf_path);
  host_.CloseBusy(BusyWindow::kPrinting);
  if (!error.isEmpty()) {
    host_.ShowMessage(error.toStdString(), kDefaultTitle, MessageIcon::kCritical);
  } else {
    // After a failed job only the error is told, not the puzzles without a solution.
    if (!unsolved.empty()) host_.ShowMessage(unsolved, kDefaultTitle, MessageIcon::kExclamation);
    if (!pdf_path.isEmpty()) {
      // Where the file went: the dialog may have added the suffix or been given a folder's name.
      host_.ShowMessage(
          tr("The puzzle was saved as %1").arg(QDir::toNativeSeparators(pdf_path)).toStdString(),
          kDefaultTitle, MessageIcon::kInformation);
    }
  }
}

void PrintCommands::ShowPrintWindow() {
  FollowGridSize();
  // Null before the first use and again after the window was destroyed; otherwise the same window
  // comes back to the front.
  if (!print_window_) {
    print_window_ = new PrintWindow(*this, main_window_);
  }
  print_window_->show();
  print_window_->raise();
  print_window_->activateWindow();
}

bool PrintCommands::PrintFromBook(const std::string& selected_levels, bool random_order,
                                  QWidget* owner) {
  if (job_running_ || !book_.Ready(host_)) return false;
  QString pdf_path;
  // With a count below 1 no file is asked for; the job still runs through, PrintPages does nothing
  // and the result is true.
  if (settings_.print_count >= 1 && !ChooseOutput(owner, pdf_path)) return false;
  JobGuard guard(job_running_);
  host_.ShowBusy(BusyWindow::kCollecting);
  host_.ProcessEvents();
  work_board_.InitGeometry(grid_size());
  CollectPuzzles(settings_, selected_levels, random_order, book_, work_board_, host_, random_);
  host_.CloseBusy(BusyWindow::kCollecting);
  host_.ProcessEvents();
  host_.ShowBusy(BusyWindow::kPrinting);
  host_.ProcessEvents();
  const MessageText unsolved = FindJobSolutions();
  const QString error = PrintPages(pdf_path);
  host_.CloseBusy(BusyWindow::kPrinting);
  host_.ProcessEvents();
  if (!error.isEmpty()) {
    host_.ShowMessage(error.toStdString(), kDefaultTitle, MessageIcon::kCritical);
    return false;
  }
  if (!unsolved.empty()) host_.ShowMessage(unsolved, kDefaultTitle, MessageIcon::kExclamation);
  // A path alone does not prove that a file was written: PrintPages reports no error when the
  // count is below 1.
  if (!pdf_path.isEmpty() && settings_.print_count >= 1) {
    host_.ShowMessage(
        tr("The puzzles were saved as %1").arg(QDir::toNativeSeparators(pdf_path)).toStdString(),
        kDefaultTitle, MessageIcon::kInformation);
  }
  return true;
}

MessageText PrintCommands::FindJobSolutions() {
  // Cleared before the early return, so solutions of an earlier job cannot reach the pages of this
  // one.
  settings_.solutions.clear();
  if (!settings_.print_solutions || settings_.print_count < 1) return MessageText{};
  const std::vector<SolutionState> states = FindSolutions(settings_);
  // The numbers of the puzzles with none and with several, each list in one sentence. A
  // puzzle the book could not hand out has been told about already.
  std::string none, several;
  int none_count = 0, several_count = 0;
  // States none, one, several, none give the lists "1, 4" and "3": numbers start at 1, as the user
  // counts the puzzles.
  for (size_t i = 0; i < states.size(); ++i) {
    const bool no_solution = states[i] == SolutionState::kNone;
    if (!no_solution && states[i] != SolutionState::kSeveral) continue;
    std::string& list = no_solution ? none : several;
    if (!list.empty()) list += ", ";
    list += std::to_string(i + 1);
    ++(no_solution ? none_count : several_count);
  }
  // The pattern and its numbers stay apart, since QT_TRANSLATE_NOOP only marks a text for
  // translation and does not translate it.
  MessageText none_text, several_text;
  if (none_count > 0) {
    none_text.pattern =
        none_count == 1
            ? QT_TRANSLATE_NOOP("Messages", "Puzzle %1 has no solution; no solution is printed for it.")
            : QT_TRANSLATE_NOOP("Messages",
                                "Puzzles %1 have no solution; no solutions are printed for them.");
    none_text.args = {none};
  }
  if (several_count > 0) {
    several_text.pattern =
        several_count == 1
            ? QT_TRANSLATE_NOOP("Messages",
                                "Puzzle %1 has more than one solution; no solution is printed for it.")
            : QT_TRANSLATE_NOOP(
                  "Messages",
                  "Puzzles %1 have more than one solution; no solutions are printed for them.");
    several_text.args = {several};
  }
  if (none_text.empty()) return several_text;
  if (several_text.empty()) return none_text;
  // Reached only when both kinds occurred; each sentence keeps its own arguments inside the joined
  // message.
  return MessageText{"%1\r\n%2", {none_text, several_text}};
}

// True with an empty pdf_path means the printer itself; callers tell the two outputs apart by that
// path alone.
bool PrintCommands::ChooseOutput(QWidget* owner, QString& pdf_path) {
  pdf_path.clear();
  QPrinter& current = printer();
  if (current.outputFormat() != QPrinter::PdfFormat) return true;
  // The file or folder chosen in the printer settings, or the folder the program was started
  // from, where every file dialog starts. The answer is not kept for the next job: no file
  // dialog remembers where it was left.
  QString suggested = current.outputFileName();
  if (suggested.isEmpty()) suggested = QDir::currentPath();
  // A folder such as "/home/prints" becomes "/home/prints/puzzles.pdf"; a trailing slash marks a
  // folder even if it does not exist.
  if (suggested.endsWith(QLatin1Char('/')) || QFileInfo(suggested).isDir()) {
    suggested = QDir(suggested).filePath(QString::fromLatin1(kDefaultPdfName));
  }
  pdf_path = dialogs_->PdfFileName(owner, suggested);
  return !pdf_path.isEmpty();
}

// An empty result means no error, which includes a count below 1.
QString PrintCommands::PrintPages(const QString& pdf_path) {
  if (settings_.print_count < 1) return QString();
  // The pages in the window's language.
  settings_.words.level_caption = tr("level : ").toStdString();
  settings_.words.page = tr("Page ").toStdString();
  settings_.words.puzzle = tr("Puzzle ").toStdString();
  settings_.words.solution = tr("Solution ").toStdString();
  // Without this, each job would append another set of names. The loop's order makes the index the
  // level.
  settings_.words.level_names.clear();
  for (int level = 0; level < kLevelCount; ++level) {
    settings_.words.level_names.push_back(
        QCoreApplication::translate("Levels", std::string(LevelNames(level)).c_str())
            .toStdString());
  }
  QPrinter& current = printer();
  if (!pdf_path.isEmpty()) {
    // Only paper size and orientation come from the printer; the margins are those of
    // PdfPageLayout.
    const QPageLayout& layout = current.pageLayout();
    const PdfResult result = PrintToPdf(pdf_path, settings_, grid_size(),
                                        PdfPageLayout(layout.pageSize(), layout.orientation()));
    if (result.ok) return QString();
    // Passing both values in one arg call keeps a "%2" inside the path from being replaced by the
    // error text.
    return tr("The puzzles could not be saved as %1\r\n%2").arg(pdf_path, result.error);
  }
  QtPrintSurface surface(current);
  // A surface that cannot begin and one that fails while drawing both end in the message below.
  if (surface.Begin()) {
    PrintPuzzlePages(settings_, grid_size(), surface);
    if (!surface.failed()) return QString();
  }
  return tr("The puzzles could not be printed on %1").arg(current.printerName());
}

}  // namespace zentha::print
