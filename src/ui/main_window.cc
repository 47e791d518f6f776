// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QWindow>
#include <array>

#include "book/level_names.h"
#include "ui/candidate_menu.h"
#include "ui/translations.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/grid_view.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"
#include "ui/puzzle_files.h"

namespace zentha::ui {
namespace {

// The level menu's captions; the label names the level by the book's level names.
constexpr std::array<const char*, kLevelCount> kLevelMenuCaptions = {
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Easy"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Moderate"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Difficult"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Very Difficult"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Hard"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Devil"),
    QT_TRANSLATE_NOOP("zentha::ui::MainWindow", "Satan")};

const int kLabelWidth = Twips(1455);
const int kLabelHeight = Twips(255);

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Translated(const char* context, std::string_view text) {
  return TranslatedText(context, text);
}

// The level label in the user's language: its caption, and the level's name when it has one.
QString LevelLabelText(std::string_view text) {
  if (!text.starts_with(play::kLevelCaption)) return FromStd(text);
  const std::string_view name = text.substr(play::kLevelCaption.size());
  QString shown = Translated("Levels", play::kLevelCaption);
  if (!name.empty()) shown += Translated("Levels", name);
  return shown;
}

// The language the window speaks: the locale's language code ("de", "fr"; "C" for the C
// locale).
QString WindowLanguage() { return QLocale().name().section(QLatin1Char('_'), 0, 0); }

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
      files_(files),
      session_(host, random, files) {
  setObjectName(QStringLiteral("frmSOLVER"));
  setWindowTitle(Translated("Messages", play::kProgramTitle));
  setWindowIcon(ProgramIcon());
  setFont(SansSerifFont(8));

  // Start-up, in this order: the book's start values (the session's), the print settings, the
  // grid; then the options that the window sets.
  print_commands_ = new print::PrintCommands(this, session_.board(), session_.book(), host_, random,
                                             [this] { return GridPuzzleString(); });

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

  lev_label_ = new QLabel(LevelLabelText(play::kLevelCaption), client_);
  lev_label_->setObjectName(QStringLiteral("LevLabel"));
  // Wide enough for the longest level name, so that no name is cut off.
  int label_width = kLabelWidth;
  for (int level = 0; level < kLevelCount; ++level) {
    const QString text =
        LevelLabelText(std::string(play::kLevelCaption) + std::string(LevelNames(level)));
    label_width = std::max(label_width, lev_label_->fontMetrics().horizontalAdvance(text) + 4);
  }
  lev_label_->resize(label_width, kLabelHeight);

  grid_view_ = new GridView(session_.grid(), client_, lev_label_, this);
  connect(grid_view_, &GridView::CellEdited, this, &MainWindow::OnCellEdited);
  connect(grid_view_, &GridView::CellRightClicked, this, &MainWindow::OnCellRightClicked);
  connect(grid_view_, &GridView::NoteTyped, this, [this](int n, QChar digit) {
    session_.ToggleNote(n, digit.toLatin1());
  });
  session_.set_observer(this);
  // The procedure and Hint's reasons in the window's language, where the engine has its words.
  session_.set_wording(WordingFor(WindowLanguage().toStdString()));
  grid_view_->Rebuild();
  FitToScreen(*this, *scroll_, *client_);
  RefreshSideBoxes();
  options().right_click_help = false;
  options().use_guessing = true;
}

MainWindow::~MainWindow() { session_.set_observer(nullptr); }

int MainWindow::cell_count() const { return grid_view_->cell_count(); }
CellBox* MainWindow::cell(int n) const { return grid_view_->cell(n); }
CellBox* MainWindow::cell_template() const { return grid_view_->cell_template(); }
SideBox* MainWindow::row_box_template() const { return grid_view_->row_box_template(); }
SideBox* MainWindow::column_box_template() const { return grid_view_->column_box_template(); }
SideBox* MainWindow::row_box(int i) const { return grid_view_->row_box(i); }
SideBox* MainWindow::column_box(int i) const { return grid_view_->column_box(i); }
QMenu* MainWindow::popup_menu() const { return mnu_popup_; }
QAction* MainWindow::popup_item(int i) const { return mnu_popup_->item(i); }

// ---- What the session reports ----

void MainWindow::CellChanged(int n) { grid_view_->ShowCell(n); }
void MainWindow::FocusRequested(int n) { grid_view_->FocusCell(n); }
void MainWindow::RowBoxChanged(int i) { grid_view_->ShowRowBox(i); }
void MainWindow::ColumnBoxChanged(int i) { grid_view_->ShowColumnBox(i); }
void MainWindow::LevelTextChanged() {
  lev_label_->setText(LevelLabelText(session_.grid().level_text()));
}
void MainWindow::PuzzleChanged() { grid_view_->DescribeCells(); }
void MainWindow::ProcedureChanged() { UpdateProcedureWindow(); }

void MainWindow::UndoStateChanged() {
  key_action(QStringLiteral("keyUndo"))->setEnabled(session_.grid().CanUndo());
  key_action(QStringLiteral("keyRedo"))->setEnabled(session_.grid().CanRedo());
  key_action(QStringLiteral("keyRedoY"))->setEnabled(session_.grid().CanRedo());
}

void MainWindow::NotesModeChanged() { grid_view_->SetNotesMode(session_.notes_mode()); }
void MainWindow::PlacesShown(const std::vector<int>& cells) { grid_view_->ShowPlaces(cells); }

void MainWindow::SolveDone() {
  if (options().show_procedure) {
    ShowProcedure();
  } else {
    UpdateProcedureWindow();
  }
}

// ---- Building the window ----

void MainWindow::BuildMenus() {
  menuBar()->setNativeMenuBar(false);
  QAction* help = menuBar()->addAction(tr("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);

  mnu_save_ = new QMenu(tr("Save"), this);
  mnu_save_->setObjectName(QStringLiteral("mnuSave"));
  QAction* save_file = mnu_save_->addAction(tr("Save as File"));
  save_file->setObjectName(QStringLiteral("mnuSaveFile"));
  connect(save_file, &QAction::triggered, this, &MainWindow::SaveAsFile);
  QAction* save_book = mnu_save_->addAction(tr("Save to book"));
  save_book->setObjectName(QStringLiteral("mnuSaveBook"));
  connect(save_book, &QAction::triggered, this, &MainWindow::SaveToBook);

  mnu_level_ = new QMenu(tr("Level"), this);
  mnu_level_->setObjectName(QStringLiteral("mnuLevel"));
  for (int i = 0; i < kLevelCount; ++i) {
    QAction* item = mnu_level_->addAction(tr(kLevelMenuCaptions[i]));
    item->setObjectName(QStringLiteral("mnuLev(%1)").arg(i));
    connect(item, &QAction::triggered, this, [this, i] { FillLevel(i); });
  }

  mnu_popup_ = new CandidateMenu(this);
  connect(mnu_popup_, &CandidateMenu::Chosen, this, &MainWindow::PlayerWrite);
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
      {"keyNotes", QKeySequence(Qt::Key_Insert),
       [this] { session_.SetNotesMode(!session_.notes_mode()); }},
      {"keyFillNotes", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { session_.FillNotes(); }},
      {"keyClearNotes", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
       [this] { session_.ClearNotes(); }},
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

void MainWindow::BuildButtons() {
  struct Button {
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
  };
  static constexpr Button kButtons[] = {
      {"BtnCreate", QT_TR_NOOP("Create"), nullptr},
      {"btnLoad", QT_TR_NOOP("Load"), &MainWindow::Load},
      {"BtnSave", QT_TR_NOOP("Save"), nullptr},
      {"btnHint", QT_TR_NOOP("Hint"), &MainWindow::ShowHint},
      {"cmdSOLVE", QT_TR_NOOP("Solve"), &MainWindow::Solve},
      {"BtnShowStatus", QT_TR_NOOP("Procedure"), &MainWindow::ShowProcedure},
      {"cmdCLEAR", QT_TR_NOOP("Clear"), &MainWindow::Clear},
      {"btnReset", QT_TR_NOOP("Reset grid"), &MainWindow::ResetGrid},
      {"btnOptions", QT_TR_NOOP("Options"), &MainWindow::ShowOptions},
      {"btnTest", QT_TR_NOOP("Test level"), &MainWindow::TestLevel},
  };
  int top = Twips(240);
  for (const Button& design : kButtons) {
    auto* button = new QPushButton(tr(design.caption), client_);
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
  btn_print_ = new QPushButton(tr("Print"), client_);
  btn_print_->setObjectName(QStringLiteral("btnPrint"));
  btn_print_->setGeometry(Twips(120), top, Twips(1095), Twips(375));
  btn_print_->setAutoDefault(false);
  connect(btn_print_, &QPushButton::clicked, this,
          [this] { PopUp(print_commands_->menu(), btn_print_); });
}

void MainWindow::RepaintGrid() {
  mnu_popup_->Forget();
  print_commands_->InitPrintSettings();
  session_.ApplyGridSize();
  grid_view_->Rebuild();
  FitToScreen(*this, *scroll_, *client_);
  RefreshSideBoxes();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!centred_) {
    centred_ = true;
    FitToScreen(*this, *scroll_, *client_);
    CentreOnScreen(this);
    if (QWindow* handle = windowHandle()) {
      connect(handle, &QWindow::screenChanged, this,
              [this] { FitToScreen(*this, *scroll_, *client_); });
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

// ---- Cell entry ----

void MainWindow::OnCellEdited(int n, const QString& text) { PlayerWrite(n, text); }

// ---- The candidate pop-up menu ----

void MainWindow::OnCellRightClicked(int n, const QPoint& global_pos) {
  // The session tells the player when the pop-up is off or the cell has no digit left.
  const std::string possible = session_.PopupDigits(n);
  if (!possible.empty()) mnu_popup_->PopUpFor(n, possible, session_.grid().entry(n), global_pos);
}

void MainWindow::PopUp(QMenu* menu, QPushButton* button) {
  // At the mouse pointer; when the button was pressed from the keyboard, below the button.
  QPoint at = QCursor::pos();
  if (!button->rect().contains(button->mapFromGlobal(at))) {
    at = button->mapToGlobal(QPoint(0, button->height()));
  }
  menu->popup(at);
}

// ---- Copy, paste and puzzle files ----

void MainWindow::Copy() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(GridPuzzleString()));
}

void MainWindow::Paste() {
  // A puzzle file copied in the file manager is loaded as it is.
  const QString copied_file = DroppedFile(QGuiApplication::clipboard()->mimeData());
  if (!copied_file.isEmpty()) {
    LoadPuzzleFile(copied_file);
    return;
  }
  session_.PasteText(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::Load() {
  const QString path = dialogs_.OpenFileName(tr("Load Sudoku File"));
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

void MainWindow::LoadPuzzleFile(const QString& path) {
  const bool sud = IsSudPath(path);
  session_.LoadFields(sud, ReadPuzzleFields(path, sud ? 1 : session_.board().grid_side()));
}

void MainWindow::SaveAsFile() { SavePuzzleAs(dialogs_, host_, GridPuzzleString()); }

// ---- Procedure, help and options ----

void MainWindow::ShowProcedure() {
  options().show_procedure = true;
  if (!procedure_window_) procedure_window_ = new ProcedureWindow(this);
  procedure_window_->SetProcedure(ProcedureText());
  procedure_window_->show();
  procedure_window_->raise();
}

void MainWindow::UpdateProcedureWindow() {
  if (procedure_window_) procedure_window_->SetProcedure(ProcedureText());
}

void MainWindow::ShowHelp() {
  // In the window's language when the help is translated into it.
  const std::filesystem::path help = HelpInLanguage(files_.help, WindowLanguage().toStdString());
  bool too_big = false;
  if (!HelpWindow::Open(help_window_, this, QString::fromStdString(help.string()), &too_big)) {
    // "availlible": the program's own spelling, kept on purpose.
    host_.ShowMessage(too_big ? QT_TRANSLATE_NOOP("Messages", "Helpfile is too big to be shown")
                              : QT_TRANSLATE_NOOP("Messages", "Helpfile is not availlible"),
                      kDefaultTitle, MessageIcon::kNone);
  }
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
