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
#include "print/print_window.h"
#include "print/puzzle_collection.h"
#include "print/qt_print_surface.h"

namespace zentha::print {
namespace {

constexpr const char* kDefaultPdfName = "puzzles.pdf";

// Raised for the length of one job, so that a job cannot start inside another.
class JobGuard {
 public:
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
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtPrintDialogs>();
    dialogs_ = own_dialogs_.get();
  }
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

PrintCommands::~PrintCommands() {
  // The window works on these commands; it goes with them.
  delete print_window_.data();
}

void PrintCommands::InitPrintSettings() {
  print::InitPrintSettings(settings_);
  settings_grid_size_ = grid_size();
}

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
  JobGuard guard(job_running_);
  work_board_.InitGeometry(grid_size());
  SetUpGridPuzzle(settings_, puzzle, work_board_, host_, random_);
  host_.ShowBusy(BusyWindow::kPrinting);
  host_.ProcessEvents();
  const QString error = PrintPages(pdf_path);
  host_.CloseBusy(BusyWindow::kPrinting);
  if (!error.isEmpty()) {
    host_.ShowMessage(error.toStdString(), kDefaultTitle, MessageIcon::kCritical);
  } else if (!pdf_path.isEmpty()) {
    // Where the file went: the dialog may have added the suffix or been given a folder's name.
    host_.ShowMessage(
        tr("The puzzle was saved as %1").arg(QDir::toNativeSeparators(pdf_path)).toStdString(),
        kDefaultTitle, MessageIcon::kInformation);
  }
}

void PrintCommands::ShowPrintWindow() {
  FollowGridSize();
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
  const QString error = PrintPages(pdf_path);
  host_.CloseBusy(BusyWindow::kPrinting);
  host_.ProcessEvents();
  if (!error.isEmpty()) {
    host_.ShowMessage(error.toStdString(), kDefaultTitle, MessageIcon::kCritical);
    return false;
  }
  if (!pdf_path.isEmpty() && settings_.print_count >= 1) {
    host_.ShowMessage(
        tr("The puzzles were saved as %1").arg(QDir::toNativeSeparators(pdf_path)).toStdString(),
        kDefaultTitle, MessageIcon::kInformation);
  }
  return true;
}

bool PrintCommands::ChooseOutput(QWidget* owner, QString& pdf_path) {
  pdf_path.clear();
  QPrinter& current = printer();
  if (current.outputFormat() != QPrinter::PdfFormat) return true;
  // The file or folder chosen in the printer settings, or the folder the program was started
  // from, where every file dialog starts. The answer is not kept for the next job: no file
  // dialog remembers where it was left.
  QString suggested = current.outputFileName();
  if (suggested.isEmpty()) suggested = QDir::currentPath();
  if (suggested.endsWith(QLatin1Char('/')) || QFileInfo(suggested).isDir()) {
    suggested = QDir(suggested).filePath(QString::fromLatin1(kDefaultPdfName));
  }
  pdf_path = dialogs_->PdfFileName(owner, suggested);
  return !pdf_path.isEmpty();
}

QString PrintCommands::PrintPages(const QString& pdf_path) {
  if (settings_.print_count < 1) return QString();
  // The pages in the window's language.
  settings_.words.level_caption = tr("level : ").toStdString();
  settings_.words.page = tr("Page ").toStdString();
  settings_.words.level_names.clear();
  for (int level = 0; level < kLevelCount; ++level) {
    settings_.words.level_names.push_back(
        QCoreApplication::translate("Levels", std::string(LevelNames(level)).c_str())
            .toStdString());
  }
  QPrinter& current = printer();
  if (!pdf_path.isEmpty()) {
    const QPageLayout& layout = current.pageLayout();
    const PdfResult result = PrintToPdf(pdf_path, settings_, grid_size(),
                                        PdfPageLayout(layout.pageSize(), layout.orientation()));
    if (result.ok) return QString();
    return tr("The puzzles could not be saved as %1\r\n%2").arg(pdf_path, result.error);
  }
  QtPrintSurface surface(current);
  if (surface.Begin()) {
    PrintPuzzlePages(settings_, grid_size(), surface);
    if (!surface.failed()) return QString();
  }
  return tr("The puzzles could not be printed on %1").arg(current.printerName());
}

}  // namespace zentha::print
