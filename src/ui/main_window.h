// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/program_files.h"
#include "book/puzzle_book.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"
#include "play/game_session.h"
#include "print/print_commands.h"
#include "ui/help_window.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace zentha::ui {

class CandidateMenu;
class CellBox;
class FileDialogs;
class GridView;
class Zoom;
class NotesMenu;
class SideBox;
using Options = play::Options;

// The main window (`frmSOLVER`): the command buttons, the level label and the grid view. It is
// a view of the game session, which owns the board, the grid, the options and the book and
// runs every command; the window forwards the player's input to it and shows what it reports.
// Every message goes through the host, every file name through the file dialogs.
class MainWindow : public QMainWindow, private play::GameObserver {
  Q_OBJECT

 public:
  // The book and the help document are where `files` says.
  MainWindow(Host& host, FileDialogs& dialogs, RandomSource& random, const ProgramFiles& files,
             QWidget* parent = nullptr);
  // The book and the help document beside each other in one folder.
  MainWindow(Host& host, FileDialogs& dialogs, RandomSource& random, const QString& program_folder,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // ---- The commands, as the buttons and menu items run them ----
  void Solve() { session_.Solve(); }
  void Clear() { session_.Clear(); }
  void ResetGrid() { session_.ResetGrid(); }
  void Load();
  void LoadPuzzleFile(const QString& path);
  // Loads the clipboard's text as Load loads a file: one line of a puzzle string, or one line
  // per row. Text that cannot be a puzzle of the grid's size leaves the grid as it is.
  void Paste();
  // Puts the grid on the clipboard as one puzzle-string line.
  void Copy();
  void Undo() { session_.Undo(); }
  void Redo() { session_.Redo(); }
  void SaveAsFile();
  void SaveToBook() { session_.SaveToBook(); }
  void FillLevel(int level) { session_.FillLevel(level); }  // a click on mnuLev(level)
  void TestLevel() { session_.TestLevel(); }
  void ShowHint() { session_.Hint(); }
  // The nudge (Shift+F2): where the next step is and its method, without its digit.
  void ShowNudge() { session_.Nudge(); }
  void ShowProcedure();  // the Procedure button
  void ShowHelp();
  void ShowOptions();
  // Runs the book filling of the options window; true when the book was filled.
  bool FillBookFromOptions(const std::function<void()>& before,
                           const std::function<void()>& after) {
    return session_.FillBook(before, after);
  }

  // Rebuilds the grid after a change of grid size: empty, in the size the options now give.
  void RepaintGrid();
  // The whole window drawn larger or smaller (Ctrl++, Ctrl+-, Ctrl+0): every designed place,
  // size and font times the percentage, one of Zoom::kSteps. A larger step is refused when the
  // window would not fit on the screen; then false.
  bool SetZoom(int percent);
  int zoom_percent() const;

  // ---- What the commands work on ----
  play::GameSession& session() { return session_; }
  Board& board() { return session_.board(); }
  Options& options() { return session_.options(); }
  PuzzleBook& book() { return session_.book(); }
  int cell_count() const;
  // Cell n, row box i and column box i, each counted from 0.
  CellBox* cell(int n) const;
  CellBox* cell_template() const;
  SideBox* row_box_template() const;
  SideBox* column_box_template() const;
  SideBox* row_box(int i) const;
  SideBox* column_box(int i) const;
  QLabel* level_label() const { return lev_label_; }
  QWidget* client() const { return client_; }
  QMenu* level_menu() const { return mnu_level_; }
  QMenu* save_menu() const { return mnu_save_; }
  QMenu* popup_menu() const;
  NotesMenu* notes_menu() const { return notes_menu_; }
  print::PrintCommands* print_commands() const { return print_commands_; }
  QAction* popup_item(int i) const;
  bool grid_busy() const { return session_.grid().busy(); }
  // The hidden keyboard commands (Ctrl+O, Ctrl+Z, F2, ...), by their object names.
  QAction* key_action(const QString& name) const;
  OptionsWindow* options_window() const { return options_window_; }
  HelpWindow* help_window() const { return help_window_; }
  ProcedureWindow* procedure_window() const { return procedure_window_; }
  GridView* grid_view() const { return grid_view_; }

  // The grid as a puzzle string: each cell's digit, "0" for an empty cell.
  std::string GridPuzzleString() const { return session_.grid().PuzzleString(); }
  // The solving procedure that the Procedure button shows.
  std::string ProcedureText() const { return session_.grid().ProcedureText(); }

  // Writes a cell as a command does; the change handler runs when the text changes. One undo
  // step.
  void WriteCell(int n, const QString& text) { session_.Write(n, text.toStdString()); }
  // Writes a cell for the player (typing, the pop-up, Hint) as one undo step, and says so when
  // that write finishes the puzzle.
  void PlayerWrite(int n, const QString& text) { session_.PlayerWrite(n, text.toStdString()); }
  // Rewrites every row box and column box from the grid.
  void RefreshSideBoxes() { session_.grid().RefreshSideBoxes(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What the session reports.
  void CellChanged(int n) override;
  void FocusRequested(int n) override;
  void RowBoxChanged(int i) override;
  void ColumnBoxChanged(int i) override;
  void LevelTextChanged() override;
  void PuzzleChanged() override;
  void ProcedureChanged() override;
  void UndoStateChanged() override;
  void SolveDone() override;
  void NotesModeChanged() override;
  void PlacesShown(const play::ShownCells& cells) override;

  // A line of the procedure chosen in its window: its step shown on the grid, or the player's
  // grid again where the line is no step.
  void ShowProcedureLine(int line);
  // The player's grid again, exactly as it is, and no step marked in the procedure.
  void EndStepShown();

  void BuildMenus();
  void BuildKeys();
  void BuildButtons();
  void BuildZoomKeys();
  void SizeLevelLabel(const Zoom& zoom);
  void ApplyZoom(int percent);
  void OnCellEdited(int n, const QString& text);
  void OnCellRightClicked(int n, const QPoint& global_pos);
  void PopUp(QMenu* menu, QPushButton* button);
  void UpdateProcedureWindow();
  // The grid's cells with the margins of their names, in screen coordinates.
  QRect GridRectOnScreen() const;

  Host& host_;
  FileDialogs& dialogs_;
  ProgramFiles files_;
  play::GameSession session_;
  bool centred_ = false;
  // The procedure window was moved beside this one for its first shown step.
  bool procedure_placed_ = false;

  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* lev_label_ = nullptr;
  GridView* grid_view_ = nullptr;  // owned through the Qt parent
  QPushButton* btn_create_ = nullptr;
  QPushButton* btn_save_ = nullptr;
  QPushButton* btn_print_ = nullptr;
  // Every button with its place in the design, for the zoom.
  std::vector<std::pair<QPushButton*, QRect>> designed_buttons_;

  QMenu* mnu_save_ = nullptr;
  QMenu* mnu_level_ = nullptr;
  CandidateMenu* mnu_popup_ = nullptr;
  NotesMenu* notes_menu_ = nullptr;
  print::PrintCommands* print_commands_ = nullptr;  // owned through the Qt parent

  QPointer<OptionsWindow> options_window_;
  QPointer<HelpWindow> help_window_;
  QPointer<ProcedureWindow> procedure_window_;
};

}  // namespace zentha::ui
