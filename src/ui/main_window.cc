#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QWindow>
#include <array>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/shuffle.h"
#include "engine/solver.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/free_digits.h"
#include "ui/grid_model.h"
#include "ui/help_window.h"
#include "ui/hint.h"
#include "ui/hint_check.h"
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

// The local file a drag brings, or an empty name.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString path = urls.front().toLocalFile();
  return QFileInfo(path).isFile() ? path : QString();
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
  book_.UseProgramFiles(files);
  print_commands_ = new print::PrintCommands(this, board_, book_, host_, random_,
                                             [this] { return GridPuzzleString(); });
  board_.InitGeometry(options_.grid_size);
  model_ = new GridModel(board_, host_, this);

  // The window keeps its designed size; on a screen too small for it, the content scrolls.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  client_ = new QWidget(scroll_);
  client_->setObjectName(QStringLiteral("client"));
  client_->setBackgroundRole(QPalette::Window);
  client_->setAutoFillBackground(true);
  scroll_->setWidget(client_);
  setCentralWidget(scroll_);
  setAcceptDrops(true);
  BuildMenus();
  BuildKeys();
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

  connect(model_, &GridModel::CellChanged, this, &MainWindow::ShowCell);
  connect(model_, &GridModel::FocusRequested, this, [this](int n) {
    if (n >= 1 && static_cast<size_t>(n) < cells_.size())
      cells_[static_cast<size_t>(n)]->setFocus();
  });
  connect(model_, &GridModel::RowBoxChanged, this, [this](int i) {
    if (static_cast<size_t>(i) >= row_boxes_.size()) return;  // the grid is being rebuilt
    SideBox* box = row_boxes_[static_cast<size_t>(i)];
    box->setText(model_->row_free(i));
    box->setAccessibleDescription(
        QStringLiteral("missing from row %1: %2").arg(i).arg(model_->row_free(i)));
  });
  connect(model_, &GridModel::ColumnBoxChanged, this, [this](int i) {
    if (static_cast<size_t>(i) >= column_boxes_.size()) return;
    SideBox* box = column_boxes_[static_cast<size_t>(i)];
    box->setText(model_->column_free(i));
    box->setAccessibleDescription(
        QStringLiteral("missing from column %1: %2").arg(i).arg(model_->column_free(i)));
  });
  connect(model_, &GridModel::LevelTextChanged, lev_label_, &QLabel::setText);
  connect(model_, &GridModel::PuzzleChanged, this, [this] {
    for (int n = 1; n <= std::min(cell_count(), model_->cell_count()); ++n) {
      cells_[static_cast<size_t>(n)]->setAccessibleName(CellDescription(n));
    }
  });
  connect(model_, &GridModel::ProcedureChanged, this, &MainWindow::UpdateProcedureWindow);
  connect(model_, &GridModel::UndoStateChanged, this, [this] {
    key_action(QStringLiteral("keyUndo"))->setEnabled(model_->CanUndo());
    key_action(QStringLiteral("keyRedo"))->setEnabled(model_->CanRedo());
    key_action(QStringLiteral("keyRedoY"))->setEnabled(model_->CanRedo());
  });
  model_->SetLevelText(FromStd(kLevelCaption));

  SizeCells();
  BuildGrid();
  RefreshSideBoxes();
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

void MainWindow::BuildKeys() {
  // Keys of today's desktop programs; they have no menu entry, so every caption of the window
  // stays as it is.
  struct Key {
    const char* name;
    QKeySequence keys;
    std::function<void()> command;
  };
  const Key keys[] = {
      {"keyLoad", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Load(); }},
      {"keySave", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveAsFile(); }},
      {"keyPrint", QKeySequence(Qt::CTRL | Qt::Key_P),
       [this] { print_commands_->PrintThisPuzzle(); }},
      {"keyQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }},
      {"keyHint", QKeySequence(Qt::Key_F2), [this] { ShowHint(); }},
      {"keyUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); }},
      {"keyRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Redo(); }},
      {"keyRedoY", QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Redo(); }},
      {"keyCopy", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Copy(); }},
      {"keyPaste", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { Paste(); }},
  };
  for (const Key& key : keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(key.name));
    action->setShortcut(key.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, key.command);
    addAction(action);
  }
  key_action(QStringLiteral("keyUndo"))->setEnabled(false);
  key_action(QStringLiteral("keyRedo"))->setEnabled(false);
  key_action(QStringLiteral("keyRedoY"))->setEnabled(false);
}

QAction* MainWindow::key_action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

bool MainWindow::grid_busy() const { return model_->busy(); }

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
    cell->set_letters_upper_case(board_.geometry().grid_size() == 4);
    connect(cell, &QLineEdit::textChanged, this, [this, number] { OnCellEdited(number); });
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
  FitToScreen();
}

void MainWindow::FitToScreen() {
  // The designed size; where the screen is smaller, as much as it holds, and the grid scrolls.
  QSize size(client_->width(), client_->height());
  if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) {
      // Before the window manager has framed the window: room for a usual title bar and border.
      frame = QSize(8, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    }
    const QSize room =
        screen->availableGeometry().size() - frame - QSize(0, menuBar()->sizeHint().height());
    if (size.width() > room.width() || size.height() > room.height()) {
      // A scroll bar takes room of its own from the other direction.
      const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      size =
          QSize(std::min(size.width() + (size.height() > room.height() ? bar : 0), room.width()),
                std::min(size.height() + (size.width() > room.width() ? bar : 0), room.height()));
    }
  }
  setFixedSize(size.width(), size.height() + menuBar()->sizeHint().height());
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
      cell->setAccessibleName(CellDescription(cell->number()));
      cell->show();
    }
  }
  const int column_box_height = std::max(kColumnBoxHeight, column_boxes_[0]->HeightFor(side));
  for (int i = 1; i <= side; ++i) {
    const CellBox* row_end = cells_[static_cast<size_t>(g.RowCol(i - 1, side - 1))];
    auto* row_box = new SideBox(Qt::Horizontal, client_);
    row_box->setObjectName(QStringLiteral("txtHorPos(%1)").arg(i));
    row_box->setText(row_boxes_[0]->text());
    row_box->setAccessibleName(QStringLiteral("row %1 missing digits").arg(i));
    row_box->setGeometry(row_end->x() + w + 10, row_end->y() + h / 2 - kRowBoxHeight / 2,
                         kRowBoxWidth, kRowBoxHeight);
    row_boxes_.push_back(row_box);
    row_box->show();

    const CellBox* column_end = cells_[static_cast<size_t>(g.RowCol(side - 1, i - 1))];
    auto* column_box = new SideBox(Qt::Vertical, client_);
    column_box->setObjectName(QStringLiteral("txtVerPos(%1)").arg(i));
    column_box->setText(column_boxes_[0]->text());
    column_box->setAccessibleName(QStringLiteral("column %1 missing digits").arg(i));
    column_box->setGeometry(column_end->x() + w / 2 - kColumnBoxWidth / 2, column_end->y() + h + 10,
                            kColumnBoxWidth, column_box_height);
    column_boxes_.push_back(column_box);
    column_box->show();
  }
}

void MainWindow::RepaintGrid() {
  model_->SetBusy(true);
  for (size_t i = 1; i < cells_.size(); ++i) delete cells_[i];
  for (size_t i = 1; i < row_boxes_.size(); ++i) delete row_boxes_[i];
  for (size_t i = 1; i < column_boxes_.size(); ++i) delete column_boxes_[i];
  cells_.resize(1);
  row_boxes_.resize(1);
  column_boxes_.resize(1);
  popup_cell_ = 0;

  print_commands_->InitPrintSettings();
  board_.InitGeometry(options_.grid_size);
  model_->ResetBoard();
  model_->Rebuild();  // a new grid: the steps of the old one cannot be taken back
  SizeCells();
  BuildGrid();
  RefreshSideBoxes();
  model_->SetBusy(false);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!centred_) {
    centred_ = true;
    FitToScreen();
    CentreOnScreen(this);
    if (QWindow* handle = windowHandle()) {
      connect(handle, &QWindow::screenChanged, this, [this] { FitToScreen(); });
    }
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  LoadPuzzleFile(path);
}

// ---- Cell entry and checking ----

std::string MainWindow::GridPuzzleString() const { return model_->PuzzleString(); }

bool MainWindow::GridHoldsPuzzle() const {
  const std::string& grid = model_->PuzzleString();
  return grid.find('0') != std::string::npos && grid.find_first_not_of('0') != std::string::npos;
}

void MainWindow::WriteCell(int n, const QString& text) {
  model_->BeginStep();
  model_->Write(n, text);
  model_->EndStep();
}

void MainWindow::PlayerWrite(int n, const QString& text) {
  const bool was_solved = model_->IsSolved();
  WriteCell(n, text);
  if (!was_solved && model_->IsSolved()) {
    host_.ShowMessage("Puzzle solved succesfully.", kProgramTitle, MessageIcon::kInformation);
  }
}

void MainWindow::OnCellEdited(int n) {
  if (showing_model_) return;
  PlayerWrite(n, cells_[static_cast<size_t>(n)]->text());
}

void MainWindow::ShowCell(int n) {
  if (n < 1 || static_cast<size_t>(n) >= cells_.size()) return;
  CellBox* box = cells_[static_cast<size_t>(n)];
  const QString text = model_->CellText(n);
  if (box->text() != text) {
    showing_model_ = true;
    box->setText(text);
    showing_model_ = false;
  }
  if (box->text_color() != model_->colour(n)) box->SetTextColor(model_->colour(n));
  box->setAccessibleName(CellDescription(n));
}

QString MainWindow::CellDescription(int n) const {
  const Geometry& g = board_.geometry();
  QString words = QStringLiteral("row %1, column %2").arg(g.Row(n) + 1).arg(g.Column(n) + 1);
  if (n > model_->cell_count() || model_->entry(n) == '0') return words + QStringLiteral(", empty");
  return words + QStringLiteral(", %1, %2")
                     .arg(model_->CellText(n),
                          model_->IsGiven(n) ? QStringLiteral("given") : QStringLiteral("entered"));
}

void MainWindow::RefreshSideBoxes() { model_->RefreshSideBoxes(); }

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
    PlayerWrite(popup_cell_, QString());
  } else {
    PlayerWrite(popup_cell_, QString(QChar(kAllDigits[static_cast<size_t>(i - 1)])));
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
// Every command below is one undo step, and a bulk update: it raises the busy flag so that its
// cell writes leave the side boxes alone, and refreshes them once at its end.

void MainWindow::ClearGrid(bool reset_label) {
  const bool was_busy = model_->busy();
  model_->SetBusy(true);
  model_->ResetBoard();
  for (int n = 1; n <= cell_count(); ++n) {
    model_->Write(n, QString());
    model_->SetColour(n, kCellRed);
  }
  model_->SetPuzzle(std::string(static_cast<size_t>(cell_count()), '0'));
  RefreshSideBoxes();
  if (reset_label) model_->SetLevelText(FromStd(kLevelCaption));
  model_->SetBusy(was_busy);
}

void MainWindow::Clear() {
  model_->BeginStep();
  ClearGrid(true);
  model_->EndStep();
}

void MainWindow::Solve() {
  model_->BeginStep();
  model_->ResetBoard();
  model_->SetBusy(true);
  board_.SetGivens(GridPuzzleString());
  for (int k = 1; k <= cell_count(); ++k) {
    if (model_->entry(k) == '0') model_->SetColour(k, kCellBlack);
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
    if (board_.CandidateCount(k) == 1) model_->Write(k, FromStd(board_.CandidateString(k)));
  }
  RefreshSideBoxes();
  if (options_.show_procedure) {
    ShowProcedure();
  } else {
    UpdateProcedureWindow();
  }
  model_->SetBusy(false);
  model_->EndStep();
  if (solved) {
    host_.ShowMessage("Puzzle solved succesfully.", kProgramTitle, MessageIcon::kInformation);
  }
}

void MainWindow::StartFromPuzzle(const std::string& puzzle) {
  for (int k = 1; k <= cell_count(); ++k) {
    const char ch =
        static_cast<size_t>(k) <= puzzle.size() ? puzzle[static_cast<size_t>(k) - 1] : '0';
    model_->Write(k, QString(QChar::fromLatin1(ch)));
  }
  model_->RecordGivens(puzzle);
  model_->SetPuzzle(GridPuzzleString());
  cells_[1]->setFocus();
  RefreshSideBoxes();
}

void MainWindow::ResetGrid() {
  model_->BeginStep();
  model_->SetBusy(true);
  const std::string givens = board_.GetPuzzleString();
  ClearGrid(false);
  StartFromPuzzle(givens);
  model_->SetBusy(false);
  model_->EndStep();
}

// ---- Undo, redo, copy and paste ----

void MainWindow::Undo() { model_->Undo(); }

void MainWindow::Redo() { model_->Redo(); }

void MainWindow::Copy() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(GridPuzzleString()));
}

void MainWindow::Paste() {
  // Split into lines and read each as a file's line is read.
  // A puzzle file copied in the file manager is loaded as it is.
  const QString copied_file = DroppedFile(QGuiApplication::clipboard()->mimeData());
  if (!copied_file.isEmpty()) {
    LoadPuzzleFile(copied_file);
    return;
  }
  const QString text = QGuiApplication::clipboard()->text();
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    lines.push_back(ReadField(line.toStdString()));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const size_t count = static_cast<size_t>(cell_count());
  const size_t side = static_cast<size_t>(GridSide());
  const bool sud_form = !lines.empty() && lines.front().size() == count;
  bool row_form = lines.size() >= side;
  for (size_t i = 0; row_form && i < side; ++i) row_form = lines[i].size() == side;
  if (!sud_form && !row_form) {
    host_.ShowMessage(kIllegalFile, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  model_->BeginStep();
  model_->SetBusy(true);
  ClearGrid(true);
  WritePuzzleLines(sud_form, lines);
  model_->EndStep();
}

// ---- Puzzle files and the book ----

void MainWindow::Load() {
  const QString path = dialogs_.OpenFileName(QStringLiteral("Load Sudoku File"));
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

void MainWindow::LoadPuzzleFile(const QString& path) {
  model_->BeginStep();
  model_->SetBusy(true);
  ClearGrid(true);
  const bool sud = IsSudPath(path);
  const auto fields = ReadPuzzleFields(path, sud ? 1 : GridSide());
  if (!fields) {
    WritePuzzleLines(sud, {});  // a file that cannot be read is refused as a wrong one
  } else {
    WritePuzzleLines(sud, *fields);
  }
  model_->EndStep();
}

bool MainWindow::WritePuzzleLines(bool sud_form, const std::vector<std::string>& lines) {
  const int count = cell_count();
  const int side = GridSide();
  auto stop = [this] {
    host_.ShowMessage(kIllegalFile, kDefaultTitle, MessageIcon::kNone);
    RefreshSideBoxes();  // the rows read so far stay in the grid
    model_->SetPuzzle(GridPuzzleString());
    model_->SetBusy(false);
    return false;
  };

  if (sud_form) {
    if (lines.empty() || static_cast<int>(lines.front().size()) != count) return stop();
    const std::string& line = lines.front();
    for (int k = 1; k <= count; ++k) {
      model_->Write(k, QString(QChar::fromLatin1(line[static_cast<size_t>(k) - 1])));
    }
  } else {
    for (int i = 1; i <= side; ++i) {
      if (i > static_cast<int>(lines.size()) ||
          static_cast<int>(lines[static_cast<size_t>(i) - 1].size()) != side) {
        return stop();
      }
      const std::string& line = lines[static_cast<size_t>(i) - 1];
      for (int j = 1; j <= side; ++j) {
        const char ch = line[static_cast<size_t>(j) - 1];
        model_->Write((i - 1) * side + j, ch == '0' ? QString() : QString(QChar::fromLatin1(ch)));
      }
    }
  }
  RefreshSideBoxes();
  model_->SetPuzzle(GridPuzzleString());
  model_->SetBusy(false);
  return true;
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
  if (!book_.Ready(host_)) return;
  const std::string givens = board_.GetPuzzleString();
  std::string puzzle = GridPuzzleString();
  book_.AddToBook(puzzle, false, board_, host_, random_);
  model_->RestoreGivens(givens);
}

void MainWindow::FillLevel(int level) {
  if (!book_.Ready(host_)) return;
  model_->BeginStep();
  model_->SetBusy(true);
  ClearGrid(true);
  const std::string puzzle = book_.FetchPuzzle(level, board_, host_, random_);
  if (static_cast<int>(puzzle.size()) != cell_count()) {
    model_->ResetBoard();  // creating a puzzle may have left a rated copy on the board
    model_->SetBusy(false);
    model_->EndStep();
    return;
  }
  const std::string s = ShufflePuzzle(puzzle, board_.geometry().grid_size(), random_);
  model_->ResetBoard();
  StartFromPuzzle(s);
  model_->SetLevelText(FromStd(kLevelCaption) + FromStd(LevelNames(level)));
  model_->SetBusy(false);
  model_->EndStep();
}

void MainWindow::TestLevel() {
  if (!GridHoldsPuzzle()) {
    host_.ShowMessage(kNothingToShow, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const std::string givens = board_.GetPuzzleString();
  ReportPuzzleLevel(board_, GridPuzzleString(), kRateInteractive, host_, random_);
  model_->RestoreGivens(givens);
}

bool MainWindow::FillBookFromOptions(const std::function<void()>& before,
                                     const std::function<void()>& after) {
  if (!book_.Ready(host_)) return false;
  const std::string givens = board_.GetPuzzleString();
  const bool filled = ConfirmAndFillBook(book_, board_, host_, random_, before, after);
  if (filled) model_->RestoreGivens(givens);
  return filled;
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
  // A step is only worth giving towards the one solution: first the puzzle itself and the
  // player's digits are checked against it.
  const Geometry& g = board_.geometry();
  const HintCheck check = CheckGridForHint(model_->puzzle(), grid);
  switch (check.verdict) {
    case HintCheck::Verdict::kNoSolution:
      host_.ShowMessage(kNoSolutionMessage, kDefaultTitle, MessageIcon::kNone);
      return;
    case HintCheck::Verdict::kSeveralSolutions:
      host_.ShowMessage(kSeveralSolutionsMessage, kDefaultTitle, MessageIcon::kNone);
      return;
    case HintCheck::Verdict::kWrongDigit: {
      const int n = check.cell;
      cells_[static_cast<size_t>(n)]->setFocus();  // shows the player where
      if (host_.AskYesNo(WrongDigitQuestion(g.CellRef(n), model_->entry(n)), kDefaultTitle,
                         MessageIcon::kQuestion)) {
        PlayerWrite(n, QString());
      }
      return;
    }
    case HintCheck::Verdict::kSound:
      break;
  }

  std::optional<Hint> hint = FindHint(grid, g.grid_size(), options_.use_guessing, host_);
  if (hint && hint->digit != check.solution[static_cast<size_t>(hint->cell) - 1]) {
    // A guess that the solve later took back: the cell's true digit instead.
    const char digit = check.solution[static_cast<size_t>(hint->cell) - 1];
    hint->reason = "Set cell [" + g.CellRef(hint->cell) + "] to " + digit;
    hint->digit = digit;
  }
  // Only a digit the grid accepts is offered.
  if (!hint || model_->entry(hint->cell) != '0' ||
      FindCellFree(g, grid, hint->cell).find(hint->digit) == std::string::npos) {
    host_.ShowMessage(kNothingToShow, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  cells_[static_cast<size_t>(hint->cell)]->setFocus();  // shows the user where
  if (host_.AskYesNo(hint->reason + "\r\nPut number in place ?", kDefaultTitle,
                     MessageIcon::kQuestion)) {
    PlayerWrite(hint->cell, QString(QChar::fromLatin1(hint->digit)));
  }
}

const std::string& MainWindow::ProcedureText() const { return model_->ProcedureText(); }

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
