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
#include "print/print_commands.h"
#include "ui/help_window.h"
#include "ui/options.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace zentha::ui {

class CellBox;
class FileDialogs;
class GridModel;
class SideBox;

// The main window (`frmSOLVER`): the command buttons, the level label, the grid of cell boxes
// and the boxes beside every row and below every column that list the digits still missing.
// It owns the board the program solves on, the options and the book. Every message goes
// through the host, every file name through the file dialogs.
class MainWindow : public QMainWindow {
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
  void Solve();
  void Clear();
  void ResetGrid();
  void Load();
  void LoadPuzzleFile(const QString& path);
  // Loads the clipboard's text as Load loads a file: one line of a puzzle string, or one line
  // per row. Text that cannot be a puzzle of the grid's size leaves the grid as it is.
  void Paste();
  // Puts the grid on the clipboard as one puzzle-string line.
  void Copy();
  void Undo();
  void Redo();
  void SaveAsFile();
  void SaveToBook();
  void FillLevel(int level);  // a click on mnuLev(level)
  void TestLevel();
  void ShowHint();
  void ShowProcedure();  // the Procedure button
  void ShowHelp();
  void ShowOptions();
  // Runs the book filling of the options window; true when the book was filled.
  bool FillBookFromOptions(const std::function<void()>& before, const std::function<void()>& after);

  // Rebuilds the grid after a change of grid size: empty, in the size the options now give.
  void RepaintGrid();

  // ---- What the commands work on ----
  Board& board() { return board_; }
  GridModel& model() { return *model_; }
  Options& options() { return options_; }
  PuzzleBook& book() { return book_; }
  int cell_count() const { return static_cast<int>(cells_.size()) - 1; }
  // Cell n (1-based), row box i and column box i (1-based); index 0 is the hidden template.
  CellBox* cell(int n) const { return cells_[static_cast<size_t>(n)]; }
  SideBox* row_box(int i) const { return row_boxes_[static_cast<size_t>(i)]; }
  SideBox* column_box(int i) const { return column_boxes_[static_cast<size_t>(i)]; }
  QLabel* level_label() const { return lev_label_; }
  QWidget* client() const { return client_; }
  QMenu* level_menu() const { return mnu_level_; }
  QMenu* save_menu() const { return mnu_save_; }
  QMenu* popup_menu() const { return mnu_popup_; }
  print::PrintCommands* print_commands() const { return print_commands_; }
  QAction* popup_item(int i) const { return popup_items_[static_cast<size_t>(i)]; }
  bool grid_busy() const;
  // The hidden keyboard commands (Ctrl+O, Ctrl+Z, F2, ...), by their object names.
  QAction* key_action(const QString& name) const;
  OptionsWindow* options_window() const { return options_window_; }
  HelpWindow* help_window() const { return help_window_; }
  ProcedureWindow* procedure_window() const { return procedure_window_; }

  // The grid as a puzzle string: each cell's digit, "0" for an empty cell.
  std::string GridPuzzleString() const;
  // True when at least one cell is empty and at least one holds a digit.
  bool GridHoldsPuzzle() const;
  // The solving procedure that the Procedure button shows.
  const std::string& ProcedureText() const;

  // Writes a cell as a command does; the change handler runs when the text changes. One undo
  // step.
  void WriteCell(int n, const QString& text);
  // Writes a cell for the player (typing, the pop-up, Hint) as one undo step, and says so when
  // that write finishes the puzzle.
  void PlayerWrite(int n, const QString& text);
  // Rewrites every row box and column box from the grid.
  void RefreshSideBoxes();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildKeys();
  void BuildButtons();
  void SizeCells();
  void BuildGrid();
  void ClearGrid(bool reset_label);
  // Writes a puzzle's digits into the cleared grid and makes them the board's givens and the
  // puzzle the grid starts from.
  void StartFromPuzzle(const std::string& puzzle);
  CellBox* MakeCell(int number);

  void OnCellEdited(int n);
  void ShowCell(int n);
  void FitToScreen();
  // Fills the grid from the lines of a puzzle file or of pasted text, as Load does, after
  // ClearGrid. False (after "Illigal puzzle file") when a line has the wrong length.
  bool WritePuzzleLines(bool sud_form, const std::vector<std::string>& lines);
  // The words a screen reader says for cell n: "row 3, column 7, 5, given".
  QString CellDescription(int n) const;
  void OnCellRightClicked(int n, const QPoint& global_pos);
  void OnPopupItem(int i);
  void OnCellMove(int n, int row_step, int column_step);
  void PopUp(QMenu* menu, QPushButton* button);

  void UpdateProcedureWindow();
  int GridSide() const { return board_.grid_side(); }

  Host& host_;
  FileDialogs& dialogs_;
  RandomSource& random_;
  ProgramFiles files_;

  Board board_;
  Options options_;
  PuzzleBook book_;
  GridModel* model_ = nullptr;  // owned through the Qt parent
  int popup_cell_ = 0;
  std::vector<bool> popup_checked_;
  bool centred_ = false;
  // Raised while a cell shows what the model says, so that the cell's change is not taken for
  // the player's typing.
  bool showing_model_ = false;

  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* lev_label_ = nullptr;
  QPushButton* btn_create_ = nullptr;
  QPushButton* btn_save_ = nullptr;
  QPushButton* btn_print_ = nullptr;
  std::vector<CellBox*> cells_;
  std::vector<SideBox*> row_boxes_;
  std::vector<SideBox*> column_boxes_;
  int cell_size_ = 32;

  QMenu* mnu_save_ = nullptr;
  QMenu* mnu_level_ = nullptr;
  QMenu* mnu_popup_ = nullptr;
  std::vector<QAction*> popup_items_;
  print::PrintCommands* print_commands_ = nullptr;  // owned through the Qt parent

  QPointer<OptionsWindow> options_window_;
  QPointer<HelpWindow> help_window_;
  QPointer<ProcedureWindow> procedure_window_;
};

}  // namespace zentha::ui
