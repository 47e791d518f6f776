#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/shuffle.h"
#include "engine/solver.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/free_digits.h"
#include "ui/help_window.h"
#include "ui/hint.h"
#include "ui/look.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"
#include "ui/puzzle_files.h"

namespace zentha::ui {
namespace {

constexpr std::string_view kProgramTitle = "Zentha Sudoku 2.0";
constexpr std::string_view kLevelCaption = "Level : ";
constexpr std::string_view kIllegalFile = "Illigal puzzle file";
constexpr std::string_view kNothingToShow = "Nothing to show";

// The level menu's captions; the label names the level by the book's level names.
constexpr std::array<const char*, kLevelCount> kLevelMenuCaptions = {
    "Easy", "Moderate", "Difficult", "Very Difficult", "Hard", "Devil", "Satan"};

// Grid layout: the first cell's corner, the gap between blocks, the side boxes' sizes.
constexpr int kGridLeft = 104;
constexpr int kGridTop = 18;
constexpr int kBlockGap = 10;
const int kRowBoxWidth = Twips(1815);
const int kRowBoxHeight = Twips(195);
const int kColumnBoxWidth = Twips(150);
const int kColumnBoxHeight = Twips(3255);
const int kLabelWidth = Twips(1455);
const int kLabelHeight = Twips(255);

// The window's client area below the menu bar, from its outer size in twips less the frame
// and the menu bar of the classic design.
QSize ClientSize(int grid_size) {
  return grid_size == 4 ? QSize(Twips(9735) - 6, Twips(10455) - 49)
                        : QSize(Twips(7665) - 6, Twips(7620) - 49);
}

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(Host& host, FileDialogs& dialogs, RandomSource& random,
                       const QString& program_folder, QWidget* parent)
    : MainWindow(host, dialogs, random, BesideProgram(program_folder.toStdString()), parent) {}

MainWindow::MainWindow(Host& host, FileDialogs& dialogs, RandomSource& random,
                       const ProgramFiles& files, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      host_(host),
      dialogs_(dialogs),
      random_(random),
      files_(files),
      popup_checked_(17, false) {
  setObjectName(QStringLiteral("frmSOLVER"));
  setWindowTitle(FromStd(kProgramTitle));
  setWindowIcon(ProgramIcon());
  setFont(SansSerifFont(8));

  // Start-up, in this order: the book's start values, the print settings, the geometry, the
  // grid; then the options that the window sets.
  book_.InitPuzzleBook(files.book.parent_path());
  book_.set_book_path(files.book.string());
  print_commands_ = new print::PrintCommands(this, board_, book_, host_, random_,
                                             [this] { return GridPuzzleString(); });
  board_.InitGeometry(options_.grid_size);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  BuildMenus();
  BuildButtons();

  lev_label_ = new QLabel(FromStd(kLevelCaption), client_);
  lev_label_->setObjectName(QStringLiteral("LevLabel"));
  // Wide enough for the longest level name, so that no name is cut off.
  int label_width = kLabelWidth;
  for (int level = 0; level < kLevelCount; ++level) {
    const QString text = FromStd(kLevelCaption) + FromStd(LevelNames(level));
    label_width = std::max(label_width, lev_label_->fontMetrics().horizontalAdvance(text) + 4);
  }
  lev_label_->resize(label_width, kLabelHeight);

  // The hidden templates at index 0 of the three box arrays.
  cells_.push_back(MakeCell(0));
  cells_[0]->hide();
  row_boxes_.push_back(new SideBox(Qt::Horizontal, client_));
  row_boxes_[0]->setObjectName(QStringLiteral("txtHorPos(0)"));
  row_boxes_[0]->setText(QStringLiteral("123456789"));
  row_boxes_[0]->hide();
  column_boxes_.push_back(new SideBox(Qt::Vertical, client_));
  column_boxes_[0]->setObjectName(QStringLiteral("txtVerPos(0)"));
  column_boxes_[0]->setText(QStringLiteral("123456789"));
  column_boxes_[0]->hide();

  SizeCells();
  BuildGrid();
  options_.right_click_help = false;
  options_.use_guessing = true;
}

MainWindow::~MainWindow() = default;

// ---- Building the window ----

void MainWindow::BuildMenus() {
  menuBar()->setNativeMenuBar(false);
  QAction* help = menuBar()->addAction(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);

  mnu_save_ = new QMenu(QStringLiteral("Save"), this);
  mnu_save_->setObjectName(QStringLiteral("mnuSave"));
  QAction* save_file = mnu_save_->addAction(QStringLiteral("Save as File"));
  save_file->setObjectName(QStringLiteral("mnuSaveFile"));
  connect(save_file, &QAction::triggered, this, &MainWindow::SaveAsFile);
  QAction* save_book = mnu_save_->addAction(QStringLiteral("Save to book"));
  save_book->setObjectName(QStringLiteral("mnuSaveBook"));
  connect(save_book, &QAction::triggered, this, &MainWindow::SaveToBook);

  mnu_level_ = new QMenu(QStringLiteral("Level"), this);
  mnu_level_->setObjectName(QStringLiteral("mnuLevel"));
  for (int i = 0; i < kLevelCount; ++i) {
    QAction* item = mnu_level_->addAction(QString::fromLatin1(kLevelMenuCaptions[i]));
    item->setObjectName(QStringLiteral("mnuLev(%1)").arg(i));
    connect(item, &QAction::triggered, this, [this, i] { FillLevel(i); });
  }

  mnu_popup_ = new QMenu(QStringLiteral("Pop"), this);
  mnu_popup_->setObjectName(QStringLiteral("mnuPopup"));
  for (int i = 0; i <= 16; ++i) {
    const QString caption = i == 0 ? QStringLiteral("0") : QString(QChar(kAllDigits[i - 1]));
    QAction* item = mnu_popup_->addAction(caption);
    item->setObjectName(QStringLiteral("Popup(%1)").arg(i));
    if (i > 0) connect(item, &QAction::triggered, this, [this, i] { OnPopupItem(i); });
    popup_items_.push_back(item);
  }
  popup_items_[0]->setEnabled(false);
}

void MainWindow::BuildButtons() {
  struct Button {
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
  };
  static constexpr Button kButtons[] = {
      {"BtnCreate", "Create", nullptr},
      {"btnLoad", "Load", &MainWindow::Load},
      {"BtnSave", "Save", nullptr},
      {"btnHint", "Hint", &MainWindow::ShowHint},
      {"cmdSOLVE", "Solve", &MainWindow::Solve},
      {"BtnShowStatus", "Procedure", &MainWindow::ShowProcedure},
      {"cmdCLEAR", "Clear", &MainWindow::Clear},
      {"btnReset", "Reset grid", &MainWindow::ResetGrid},
      {"btnOptions", "Options", &MainWindow::ShowOptions},
      {"btnTest", "Test level", &MainWindow::TestLevel},
  };
  int top = Twips(240);
  for (const Button& design : kButtons) {
    auto* button = new QPushButton(QString::fromLatin1(design.caption), client_);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(Twips(120), top, Twips(1095), Twips(375));
    button->setAutoDefault(false);
    top += 32;
    if (design.command != nullptr) {
      connect(button, &QPushButton::clicked, this, design.command);
    }
    if (std::string_view(design.name) == "BtnCreate") btn_create_ = button;
    if (std::string_view(design.name) == "BtnSave") btn_save_ = button;
  }
  connect(btn_create_, &QPushButton::clicked, this, [this] { PopUp(mnu_level_, btn_create_); });
  connect(btn_save_, &QPushButton::clicked, this, [this] { PopUp(mnu_save_, btn_save_); });

  // The print command goes at the foot of the column.
  btn_print_ = new QPushButton(QStringLiteral("Print"), client_);
  btn_print_->setObjectName(QStringLiteral("btnPrint"));
  btn_print_->setGeometry(Twips(120), top, Twips(1095), Twips(375));
  btn_print_->setAutoDefault(false);
  connect(btn_print_, &QPushButton::clicked, this,
          [this] { PopUp(print_commands_->menu(), btn_print_); });
}

CellBox* MainWindow::MakeCell(int number) {
  auto* cell = new CellBox(number, client_);
  if (number > 0) {
    cell->setFont(cells_[0]->font());
    cell->resize(cells_[0]->size());
    connect(cell, &QLineEdit::textChanged, this, [this, number] { OnCellChanged(number); });
    connect(cell, &CellBox::RightClicked, this, &MainWindow::OnCellRightClicked);
    connect(cell, &CellBox::MoveRequested, this, &MainWindow::OnCellMove);
  }
  return cell;
}

void MainWindow::SizeCells() {
  const int grid_size = board_.geometry().grid_size();
  CellBox* model = cells_[0];
  if (grid_size == 3) {
    model->setFont(ArialFont(16));
    cell_size_ = 32;
  } else {
    model->setFont(ArialFont(8, true));
    cell_size_ = 24;
  }
  model->resize(cell_size_, cell_size_);

  // The client area of the design, made taller when a column box's digits would not fit.
  const int side = board_.grid_side();
  const int last_top = kGridTop + (side - 1) * cell_size_ + (side - 1) / grid_size * kBlockGap;
  const int column_box_top = last_top + cell_size_ + 10;
  QSize client = ClientSize(grid_size);
  client.setHeight(
      std::max(client.height(), column_box_top + column_boxes_[0]->HeightFor(side) + 4));
  client_->setFixedSize(client);
  setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void MainWindow::BuildGrid() {
  const Geometry& g = board_.geometry();
  const int size = g.grid_size();
  const int side = g.grid_side();
  const int w = cell_size_;
  const int h = cell_size_;

  lev_label_->move((size * 10 + side * w + 2 * kGridLeft) / 2 - lev_label_->width() / 2, 0);

  for (int r = 1; r <= side; ++r) {
    for (int c = 1; c <= side; ++c) {
      CellBox* cell = MakeCell(static_cast<int>(cells_.size()));
      cell->move(kGridLeft + (c - 1) * w + (c - 1) / size * kBlockGap,
                 kGridTop + (r - 1) * h + (r - 1) / size * kBlockGap);
      cells_.push_back(cell);
      cell->show();
    }
  }
  const int column_box_height = std::max(kColumnBoxHeight, column_boxes_[0]->HeightFor(side));
  for (int i = 1; i <= side; ++i) {
    const CellBox* row_end = cells_[static_cast<size_t>(g.RowCol(i - 1, side - 1))];
    auto* row_box = new SideBox(Qt::Horizontal, client_);
    row_box->setObjectName(QStringLiteral("txtHorPos(%1)").arg(i));
    row_box->setText(row_boxes_[0]->text());
    row_box->setGeometry(row_end->x() + w + 10, row_end->y() + h / 2 - kRowBoxHeight / 2,
                         kRowBoxWidth, kRowBoxHeight);
    row_boxes_.push_back(row_box);
    row_box->show();

    const CellBox* column_end = cells_[static_cast<size_t>(g.RowCol(side - 1, i - 1))];
    auto* column_box = new SideBox(Qt::Vertical, client_);
    column_box->setObjectName(QStringLiteral("txtVerPos(%1)").arg(i));
    column_box->setText(column_boxes_[0]->text());
    column_box->setGeometry(column_end->x() + w / 2 - kColumnBoxWidth / 2, column_end->y() + h + 10,
                            kColumnBoxWidth, column_box_height);
    column_boxes_.push_back(column_box);
    column_box->show();
  }
}

void MainWindow::RepaintGrid() {
  grid_busy_ = true;
  for (size_t i = 1; i < cells_.size(); ++i) delete cells_[i];
  for (size_t i = 1; i < row_boxes_.size(); ++i) delete row_boxes_[i];
  for (size_t i = 1; i < column_boxes_.size(); ++i) delete column_boxes_[i];
  cells_.resize(1);
  row_boxes_.resize(1);
  column_boxes_.resize(1);
  popup_cell_ = 0;

  print_commands_->InitPrintSettings();
  board_.InitGeometry(options_.grid_size);
  ResetMainBoard();
  SizeCells();
  BuildGrid();
  RefreshSideBoxes();
  grid_busy_ = false;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!centred_) {
    centred_ = true;
    CentreOnScreen(this);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the run: the other windows go with it.
  if (options_window_) options_window_->close();
  if (help_window_) help_window_->close();
  if (procedure_window_) procedure_window_->close();
  print_commands_->CloseWindows();
  event->accept();
}

// ---- Cell entry and checking ----

std::string MainWindow::GridPuzzleString() const {
  std::string grid;
  grid.reserve(cells_.size());
  for (size_t n = 1; n < cells_.size(); ++n) {
    const QString text = cells_[n]->text();
    grid += text.isEmpty() ? '0' : text.at(0).toLatin1();
  }
  return grid;
}

bool MainWindow::GridHoldsPuzzle() const {
  bool empty_cell = false;
  bool digit_cell = false;
  for (size_t n = 1; n < cells_.size(); ++n) {
    (cells_[n]->text().isEmpty() ? empty_cell : digit_cell) = true;
  }
  return empty_cell && digit_cell;
}

void MainWindow::WriteCell(int n, const QString& text) {
  cells_[static_cast<size_t>(n)]->setText(text);
}

void MainWindow::OnCellChanged(int n) {
  CellBox* box = cells_[static_cast<size_t>(n)];
  const Geometry& g = board_.geometry();
  QString text = box->text();

  // Only a digit of the grid stays; anything else empties the cell without a word.
  if (text == QLatin1String("0") || (!text.isEmpty() && g.DigitIndex(text.at(0).toLatin1()) < 0) ||
      text.size() > 1) {
    box->SetTextColor(kCellBlack);
    box->setText(QString());
    text.clear();
  }
  if (!text.isEmpty()) {
    const std::string free = FindCellFree(g, GridPuzzleString(), n);
    if (free.find(text.at(0).toLatin1()) == std::string::npos) {
      host_.ShowMessage("the digit " + text.toStdString() +
                            " is not possible here.\r\nIt must already have been used in this "
                            "row,column or 3x3 block",
                        kDefaultTitle, MessageIcon::kNone);
      box->setText(QString());  // this change moves the focus and refreshes the side boxes
      return;
    }
  }
  cells_[static_cast<size_t>(n % cell_count() + 1)]->setFocus();
  if (grid_busy_) return;

  const RowColumnFree free = FindRowColumnFree(g, GridPuzzleString(), n);
  row_boxes_[static_cast<size_t>(g.Row(n) + 1)]->setText(FromStd(free.row_free));
  column_boxes_[static_cast<size_t>(g.Column(n) + 1)]->setText(FromStd(free.column_free));
}

void MainWindow::RefreshSideBoxes() {
  const Geometry& g = board_.geometry();
  const std::string grid = GridPuzzleString();
  for (int i = 1; i <= g.grid_side(); ++i) {
    const RowColumnFree free = FindRowColumnFree(g, grid, (i - 1) * g.grid_side() + i);
    row_boxes_[static_cast<size_t>(i)]->setText(FromStd(free.row_free));
    column_boxes_[static_cast<size_t>(i)]->setText(FromStd(free.column_free));
  }
}

void MainWindow::OnCellMove(int n, int row_step, int column_step) {
  const Geometry& g = board_.geometry();
  const int side = g.grid_side();
  const int row = (g.Row(n) + row_step + side) % side;
  const int column = (g.Column(n) + column_step + side) % side;
  cells_[static_cast<size_t>(g.RowCol(row, column))]->setFocus(Qt::TabFocusReason);
}

// ---- The candidate pop-up menu ----

void MainWindow::OnCellRightClicked(int n, const QPoint& global_pos) {
  if (!options_.right_click_help) {
    host_.ShowMessage("Right click not activated", kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const Geometry& g = board_.geometry();
  popup_cell_ = n;
  const std::string free = FindCellFree(g, GridPuzzleString(), n);
  popup_items_[0]->setVisible(true);
  for (int i = 1; i <= 16; ++i) {
    popup_items_[static_cast<size_t>(i)]->setVisible(false);
    popup_items_[static_cast<size_t>(i)]->setCheckable(false);
    popup_checked_[static_cast<size_t>(i)] = false;
  }
  if (free.empty()) {
    host_.ShowMessage("You must have made an error someware\r\nThere are no possebilities here",
                      kDefaultTitle, MessageIcon::kNone);
    return;
  }
  for (char digit : free) {
    popup_items_[static_cast<size_t>(g.DigitIndex(digit) + 1)]->setVisible(true);
  }
  popup_items_[0]->setVisible(false);
  const QString text = cells_[static_cast<size_t>(n)]->text();
  if (!text.isEmpty()) {
    const int index = g.DigitIndex(text.at(0).toLatin1()) + 1;
    if (index > 0) {
      QAction* item = popup_items_[static_cast<size_t>(index)];
      item->setCheckable(true);
      item->setChecked(true);
      popup_checked_[static_cast<size_t>(index)] = true;
    }
  }
  mnu_popup_->popup(global_pos);
}

void MainWindow::OnPopupItem(int i) {
  if (popup_cell_ < 1 || popup_cell_ > cell_count()) return;
  if (popup_checked_[static_cast<size_t>(i)]) {
    WriteCell(popup_cell_, QString());
  } else {
    WriteCell(popup_cell_, QString(QChar(kAllDigits[static_cast<size_t>(i - 1)])));
  }
}

void MainWindow::PopUp(QMenu* menu, QPushButton* button) {
  // At the mouse pointer; when the button was pressed from the keyboard, below the button.
  QPoint at = QCursor::pos();
  if (!button->rect().contains(button->mapFromGlobal(at))) {
    at = button->mapToGlobal(QPoint(0, button->height()));
  }
  menu->popup(at);
}

// ---- Solve, Clear and Reset grid ----

void MainWindow::ResetMainBoard() {
  board_.ResetBoard();
  rating_procedure_.reset();
}

void MainWindow::RecordGivens(const std::string& givens) {
  const int count = std::min(board_.cell_count(), static_cast<int>(givens.size()));
  for (int k = 1; k <= count; ++k) {
    const char ch = givens[static_cast<size_t>(k) - 1];
    if (ch != '0') board_.SetCellText(k, std::string_view(&ch, 1));
  }
}

void MainWindow::ClearGrid(bool reset_label) {
  const bool was_busy = grid_busy_;
  grid_busy_ = true;
  ResetMainBoard();
  for (int n = 1; n <= cell_count(); ++n) {
    WriteCell(n, QString());
    cells_[static_cast<size_t>(n)]->SetTextColor(kCellRed);
  }
  RefreshSideBoxes();
  if (reset_label) lev_label_->setText(FromStd(kLevelCaption));
  grid_busy_ = was_busy;
}

void MainWindow::Clear() { ClearGrid(true); }

void MainWindow::Solve() {
  ResetMainBoard();
  grid_busy_ = true;
  for (int k = 1; k <= cell_count(); ++k) {
    CellBox* box = cells_[static_cast<size_t>(k)];
    const QString text = box->text();
    if (!text.isEmpty()) {
      board_.SetCellText(k, text.toStdString());
    } else {
      box->SetTextColor(kCellBlack);
    }
  }
  SolveOptions solve_options;
  solve_options.quiet = false;
  solve_options.use_guessing = options_.use_guessing;
  const bool solved = SolvePuzzle(board_, solve_options, host_);
  if (!solved) {
    host_.ShowMessage(std::string("Could not solve this puzzle\r\n") +
                          (options_.use_guessing
                               ? "This one is extremely difficult, is impossible or has multiple "
                                 "solutions"
                               : "Push 'reset grid' and try it again with option 'use geussing'"),
                      kDefaultTitle, MessageIcon::kNone);
  }
  for (int k = 1; k <= cell_count(); ++k) {
    if (board_.CandidateCount(k) == 1) WriteCell(k, FromStd(board_.CandidateString(k)));
  }
  RefreshSideBoxes();
  if (options_.show_procedure) {
    ShowProcedure();
  } else {
    UpdateProcedureWindow();
  }
  grid_busy_ = false;
  if (solved) {
    host_.ShowMessage("Puzzle solved succesfully.", kProgramTitle, MessageIcon::kInformation);
  }
}

void MainWindow::ResetGrid() {
  grid_busy_ = true;
  const std::string givens = board_.GetPuzzleString();
  ClearGrid(false);
  for (int k = 1; k <= cell_count(); ++k) {
    const char ch =
        static_cast<size_t>(k) <= givens.size() ? givens[static_cast<size_t>(k) - 1] : '0';
    WriteCell(k, QString(QChar::fromLatin1(ch)));
    if (ch != '0') board_.SetCellText(k, std::string_view(&ch, 1));
  }
  cells_[1]->setFocus();
  RefreshSideBoxes();
  grid_busy_ = false;
}

// ---- Puzzle files and the book ----

void MainWindow::Load() {
  const QString path = dialogs_.OpenFileName(QStringLiteral("Load Sudoku File"));
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

void MainWindow::LoadPuzzleFile(const QString& path) {
  grid_busy_ = true;
  ClearGrid(true);
  const int count = cell_count();
  const int side = GridSide();
  auto stop = [this] {
    host_.ShowMessage(kIllegalFile, kDefaultTitle, MessageIcon::kNone);
    RefreshSideBoxes();  // the rows read so far stay in the grid
    grid_busy_ = false;
  };

  if (IsSudPath(path)) {
    const auto fields = ReadPuzzleFields(path, 1);
    if (!fields || fields->empty() || static_cast<int>(fields->front().size()) != count) {
      stop();
      return;
    }
    const std::string& line = fields->front();
    for (int k = 1; k <= count; ++k) {
      WriteCell(k, QString(QChar::fromLatin1(line[static_cast<size_t>(k) - 1])));
    }
  } else {
    const auto fields = ReadPuzzleFields(path, side);
    if (!fields) {
      stop();
      return;
    }
    for (int i = 1; i <= side; ++i) {
      if (i > static_cast<int>(fields->size()) ||
          static_cast<int>((*fields)[static_cast<size_t>(i) - 1].size()) != side) {
        stop();
        return;
      }
      const std::string& line = (*fields)[static_cast<size_t>(i) - 1];
      for (int j = 1; j <= side; ++j) {
        const char ch = line[static_cast<size_t>(j) - 1];
        WriteCell((i - 1) * side + j, ch == '0' ? QString() : QString(QChar::fromLatin1(ch)));
      }
    }
  }
  RefreshSideBoxes();
  grid_busy_ = false;
}

void MainWindow::SaveAsFile() {
  const std::string puzzle = GridPuzzleString();
  QString path;
  for (;;) {
    path = dialogs_.SaveFileName(QStringLiteral("Save"));
    if (path.isEmpty()) return;
    path = SudFileName(path);
    if (!QFileInfo::exists(path)) break;
    if (host_.AskYesNo("File already exists\r\rOverwrite", kDefaultTitle, MessageIcon::kCritical)) {
      break;
    }
  }
  QString error;
  if (!WritePuzzleFile(path, puzzle, &error)) {
    host_.ShowMessage(("The puzzle could not be saved as " + path + "\r\n" + error).toStdString(),
                      kDefaultTitle, MessageIcon::kCritical);
  }
}

void MainWindow::SaveToBook() {
  if (!GridHoldsPuzzle()) {
    host_.ShowMessage("There is nothing to be saved", kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const std::string givens = board_.GetPuzzleString();
  std::string puzzle = GridPuzzleString();
  book_.AddToBook(puzzle, false, board_, host_, random_);
  RestoreGivensAfterRating(givens);
}

void MainWindow::FillLevel(int level) {
  grid_busy_ = true;
  ClearGrid(true);
  const std::string puzzle = book_.FetchPuzzle(level, board_, host_, random_);
  if (static_cast<int>(puzzle.size()) != cell_count()) {
    ResetMainBoard();  // creating a puzzle may have left a rated copy on the board
    grid_busy_ = false;
    return;
  }
  const std::string s = ShufflePuzzle(puzzle, board_.geometry().grid_size(), random_);
  ResetMainBoard();
  for (int k = 1; k <= cell_count(); ++k) {
    const char ch = s[static_cast<size_t>(k) - 1];
    WriteCell(k, QString(QChar::fromLatin1(ch)));
    if (ch != '0') board_.SetCellText(k, std::string_view(&ch, 1));
  }
  cells_[1]->setFocus();
  RefreshSideBoxes();
  lev_label_->setText(FromStd(kLevelCaption) + FromStd(LevelNames(level)));
  grid_busy_ = false;
}

void MainWindow::TestLevel() {
  if (!GridHoldsPuzzle()) {
    host_.ShowMessage(kNothingToShow, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const std::string givens = board_.GetPuzzleString();
  ReportPuzzleLevel(board_, GridPuzzleString(), kRateInteractive, host_, random_);
  RestoreGivensAfterRating(givens);
}

bool MainWindow::FillBookFromOptions(const std::function<void()>& before,
                                     const std::function<void()>& after) {
  const std::string givens = board_.GetPuzzleString();
  const bool filled = ConfirmAndFillBook(book_, board_, host_, random_, before, after);
  if (filled) RestoreGivensAfterRating(givens);
  return filled;
}

void MainWindow::RestoreGivensAfterRating(const std::string& givens) {
  // The rating left its last shuffled copy on the board, with that run's procedure. Keep the
  // procedure for the Procedure button and record the puzzle's own givens again for Reset grid.
  std::string procedure = board_.solve_log();
  board_.ResetBoard();
  RecordGivens(givens);
  rating_procedure_ = std::move(procedure);
  UpdateProcedureWindow();
}

// ---- Hint, procedure, help and options ----

void MainWindow::ShowHint() {
  const std::string grid = GridPuzzleString();
  if (grid.find('0') == std::string::npos || grid.find_first_not_of('0') == std::string::npos) {
    host_.ShowMessage(
        "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is empty or "
        "2.The sudoku grid is full",
        kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const std::optional<Hint> hint =
      FindHint(grid, board_.geometry().grid_size(), options_.use_guessing, host_);
  if (!hint) {
    host_.ShowMessage(kNothingToShow, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  cells_[static_cast<size_t>(hint->cell)]->setFocus();  // shows the user where
  if (host_.AskYesNo(hint->reason + "\r\nPut number in place ?", kDefaultTitle,
                     MessageIcon::kQuestion)) {
    WriteCell(hint->cell, QString(QChar::fromLatin1(hint->digit)));
  }
}

const std::string& MainWindow::ProcedureText() const {
  return rating_procedure_ ? *rating_procedure_ : board_.solve_log();
}

void MainWindow::ShowProcedure() {
  options_.show_procedure = true;
  if (!procedure_window_) procedure_window_ = new ProcedureWindow(this);
  procedure_window_->SetProcedure(ProcedureText());
  procedure_window_->show();
  procedure_window_->raise();
}

void MainWindow::UpdateProcedureWindow() {
  if (procedure_window_) procedure_window_->SetProcedure(ProcedureText());
}

void MainWindow::ShowHelp() {
  const QString path = QString::fromStdString(files_.help.string());
  if (!QFileInfo(path).isFile()) {
    host_.ShowMessage("Helpfile is not availlible", kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const bool is_new = !help_window_;
  HelpWindow* window = is_new ? new HelpWindow(this) : help_window_.data();
  if (!window->LoadDocument(path)) {
    if (is_new) delete window;
    host_.ShowMessage("Helpfile is not availlible", kDefaultTitle, MessageIcon::kNone);
    return;
  }
  help_window_ = window;
  window->show();
  window->raise();
  window->activateWindow();
}

void MainWindow::ShowOptions() {
  if (!options_window_) {
    options_window_ = new OptionsWindow(*this, this);
    options_window_->show();
    CentreOnScreen(options_window_);
  }
  options_window_->show();
  options_window_->raise();
  options_window_->activateWindow();
}

}  // namespace zentha::ui
