// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"
#include "print/print_dialogs.h"
#include "print/print_settings.h"

class QMenu;
class QPrinter;
class QWidget;

namespace zentha::print {

class PrintWindow;

// The print commands of the main window and what they share for the run: the print settings
// and the current printer. "Print" pops up menu() (`mnuPrint`): "This Puzzle" prints the grid's
// puzzle, "Print more puzzles" opens the print window (`frmPrint`) for puzzles from the book.
//
// When the system has no printer, the current printer writes PDF files, and every job asks
// where to save its file. Rating and collecting work on a board of the commands' own, so the
// main window's board, with the givens that Reset grid brings back, stays as it was.
class PrintCommands : public QObject {
  Q_OBJECT

 public:
  // main_window owns the menu and the print window; board is the main window's (its grid
  // size is the one printed); grid_puzzle gives the grid as a puzzle string. Without dialogs
  // the Qt print and save dialogs are used.
  PrintCommands(QWidget* main_window, const Board& board, PuzzleBook& book, Host& host,
                RandomSource& random, std::function<std::string()> grid_puzzle,
                PrintDialogs* dialogs = nullptr);
  ~PrintCommands() override;

  // `mnuPrint`, with `mnuPrintThis` and `mnuPrintBook`; to pop up at the mouse pointer.
  QMenu* menu() const { return menu_; }

  // "This Puzzle": one page with the grid's puzzle and its level caption; with solutions
  // chosen in the print window, its solution on a second page.
  void PrintThisPuzzle();
  // "Print more puzzles": shows the print window, or raises it when it is open already.
  void ShowPrintWindow();
  // Start values of the print settings; for a grid rebuilt in another size.
  void InitPrintSettings();
  // Closes the print window, if open (the main window is closing).
  void CloseWindows();

  // The print window's Print button, once it has set the count, the puzzles per page and
  // the captions: collects the puzzles of the selected levels from the book and prints them.
  // False when the job did not happen (the user cancelled the PDF file, another job is
  // running, or printing failed, which has been told).
  bool PrintFromBook(const std::string& selected_levels, bool random_order, QWidget* owner);
  // The printer settings dialog on the current printer; true when cancelled.
  bool ShowPrinterDialog(QWidget* owner);

  PrintSettings& settings();
  int grid_size() const { return board_.geometry().grid_size(); }
  Host& host() { return host_; }
  // The current printer, made on first use: the system's default printer, or PDF output.
  QPrinter& printer();
  // The open print window, or nullptr.
  PrintWindow* print_window() const;

 private:
  // Settings made for another grid size start over.
  void FollowGridSize();
  // Where a job goes: "" for the printer; the chosen file when the printer writes PDF. False
  // when the user cancelled the file question.
  bool ChooseOutput(QWidget* owner, QString& pdf_path);
  // One job of the settings to the printer or the PDF file; "" or what went wrong.
  QString PrintPages(const QString& pdf_path);
  // With solutions chosen, finds the solution of every puzzle of the job; the message naming
  // the puzzles without exactly one, or an empty one.
  MessageText FindJobSolutions();

  QWidget* main_window_;
  const Board& board_;
  PuzzleBook& book_;
  Host& host_;
  RandomSource& random_;
  std::function<std::string()> grid_puzzle_;
  std::unique_ptr<PrintDialogs> own_dialogs_;
  PrintDialogs* dialogs_;

  Board work_board_;
  PrintSettings settings_;
  int settings_grid_size_;
  std::unique_ptr<QPrinter> printer_;
  bool job_running_ = false;

  QMenu* menu_ = nullptr;
  QPointer<PrintWindow> print_window_;
};

}  // namespace zentha::print
