// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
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
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <array>

#include "book/level_names.h"
#include "ui/candidate_menu.h"
#include "ui/cell_box.h"
#include "ui/file_dialogs.h"
#include "ui/grid_view.h"
#include "ui/help_window.h"
#include "ui/look.h"
#include "ui/notes_menu.h"
#include "ui/options_window.h"
#include "ui/procedure_window.h"
#include "ui/puzzle_files.h"
#include "ui/qt_host.h"
#include "ui/translations.h"
#include "ui/window_roles.h"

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

// 1455 and 255 twips come to 97 by 17 pixels. The width is only a minimum, which SizeLevelLabel
// raises when a level name needs more.
const int kLabelWidth = Twips(1455);
const int kLabelHeight = Twips(255);

// A string_view need not end in a zero byte, so its length goes along with the pointer.
QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Translated(const char* context, std::string_view text) {
  return TranslatedText(context, text);
}

// The level label in the user's language: its caption, and the level's name when it has one.
QString LevelLabelText(std::string_view text) {
  // Text without the caption in front is shown untranslated, as it stands.
  if (!text.starts_with(play::kLevelCaption)) return FromStd(text);
  // Caption and name are looked up apart, so the translations need one entry per name and not one
  // per whole label.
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
  // A drag of text or of an image has no URLs and ends here.
  if (data == nullptr || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  // Two or more files give an empty name too, since only one puzzle can go into the grid.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString path = urls.front().toLocalFile();
  // isFile() is false for a folder and for a path that no longer exists, so the callers get either
  // an existing file or an empty name.
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

// Turns the folder into a ProgramFiles and hands over to the constructor below, which does all the
// building.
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
  // Child widgets inherit this font, so it has to be set before SizeLevelLabel measures text with
  // the label's font.
  setFont(SansSerifFont(8));
  InstallWindowRoles();

  // Start-up, in this order: the book's start values (the session's), the print settings, the
  // grid; then the options that the window sets.
  print_commands_ = new print::PrintCommands(this, session_.board(), session_.book(), host_, random,
                                             [this] { return GridPuzzleString(); });

  // The window keeps its designed size; on a screen too small for it, the content scrolls.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The keyboard goes from the last cell back to the first button, with no stop between.
  scroll_->setFocusPolicy(Qt::NoFocus);
  // The content keeps its own size when the scroll area is smaller, which makes scroll bars appear
  // instead of squeezing the grid.
  scroll_->setWidgetResizable(false);
  client_ = new QWidget(scroll_);
  client_->setObjectName(QStringLiteral("client"));
  client_->setBackgroundRole(QPalette::Window);
  client_->setAutoFillBackground(true);
  scroll_->setWidget(client_);
  setCentralWidget(scroll_);
  // Without this Qt never calls dragEnterEvent and dropEvent.
  setAcceptDrops(true);
  BuildMenus();
  BuildKeys();
  BuildZoomKeys();
  BuildButtons();

  // The label comes before the grid view because GridView takes it as a constructor argument.
  lev_label_ = new QLabel(LevelLabelText(play::kLevelCaption), client_);
  lev_label_->setObjectName(QStringLiteral("LevLabel"));
  SizeLevelLabel(Zoom());

  grid_view_ = new GridView(session_.grid(), client_, lev_label_, this);
  // Input seen by the grid while a step is on show brings the player's own grid back.
  connect(grid_view_, &GridView::StepInputSeen, this, &MainWindow::EndStepShown);
  connect(grid_view_, &GridView::CellEdited, this, &MainWindow::OnCellEdited);
  connect(grid_view_, &GridView::CellRightClicked, this, &MainWindow::OnCellRightClicked);
  connect(grid_view_, &GridView::NoteTyped, this,
          [this](int n, QChar digit) { session_.ToggleNote(n, digit.toLatin1()); });
  // Reports may arrive from here on. The handlers use the label, the grid view and the undo and
  // redo actions without a null check, so all of these must exist before this line.
  session_.set_observer(this);
  // The procedure and Hint's reasons in the window's language, where the engine has its words.
  session_.set_wording(WordingFor(WindowLanguage().toStdString()));
  // The cells and side boxes are built first, then the window is fitted around them, then the side
  // boxes get their text. RepaintGrid keeps the same order.
  grid_view_->Rebuild();
  FitToScreen(*this, *scroll_, *client_);
  RefreshSideBoxes();
  options().right_click_help = false;
  options().use_guessing = true;
}

// The session is a member, so it is destroyed after this body but before the base class deletes
// the child widgets. Taking the observer away first keeps any late report from reaching a
// half-destroyed window.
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

void MainWindow::CellChanged(int n) {
  // A shown step covers the player's grid, so it is taken away before the changed cell is drawn.
  // With no step on show the call returns at once, so a run of many cell changes costs little.
  EndStepShown();
  grid_view_->ShowCell(n);
}
void MainWindow::FocusRequested(int n) { grid_view_->FocusCell(n); }
void MainWindow::RowBoxChanged(int i) { grid_view_->ShowRowBox(i); }
void MainWindow::ColumnBoxChanged(int i) { grid_view_->ShowColumnBox(i); }
void MainWindow::LevelTextChanged() {
  // The label is not resized here: SizeLevelLabel has already made it wide enough for each level
  // name.
  lev_label_->setText(LevelLabelText(session_.grid().level_text()));
}
void MainWindow::PuzzleChanged() {
  grid_view_->ShowGivens();
  grid_view_->DescribeCells();
}
void MainWindow::ProcedureChanged() {
  // The marked line and the step on the grid belong to the old procedure, so they go before the
  // new text comes in.
  EndStepShown();
  UpdateProcedureWindow();
}

void MainWindow::UndoStateChanged() {
  // key_action returns null for an unknown name and the result is used unchecked, so these names
  // must match the table in BuildKeys. Redo has two actions, one for each of its keys, and both
  // have to follow the same state.
  key_action(QStringLiteral("keyUndo"))->setEnabled(session_.grid().CanUndo());
  key_action(QStringLiteral("keyRedo"))->setEnabled(session_.grid().CanRedo());
  key_action(QStringLiteral("keyRedoY"))->setEnabled(session_.grid().CanRedo());
}

void MainWindow::NotesModeChanged() { grid_view_->SetNotesMode(session_.notes_mode()); }
void MainWindow::PlacesShown(const play::ShownCells& cells) {
  // Highlights of a hint and a shown step would mix on the grid, so the step ends first.
  EndStepShown();
  grid_view_->ShowPlaces(cells);
  // The hint's question stands beside the grid, not over the cells it lights.
  if (auto* qt_host = dynamic_cast<QtHost*>(&host_)) {
    // Only a QtHost is told about the area; with any other Host the cast gives null and this is
    // skipped. An empty list of cells means the hint is over, and the empty rectangle then lifts
    // the restriction.
    qt_host->set_keep_clear(cells.empty() ? QRect() : GridRectOnScreen());
  }
}

QRect MainWindow::GridRectOnScreen() const {
  QRect grid;
  // Starts from a null rectangle, which a union ignores, so the result is exactly the area around
  // the cells.
  for (int n = 0; n < cell_count(); ++n) grid |= cell(n)->geometry();
  // With the row letters and column numbers beside it, and the boxes right of the rows, as far
  // as the window shows them.
  const Zoom& zoom = grid_view_->zoom();
  // At 100 percent this adds 24 pixels on the left for the row letters and 14 at the bottom for
  // the column numbers; both grow with the zoom.
  grid.adjust(-zoom.Px(24), 0, 0, zoom.Px(14));
  for (int i = 0; i < session_.board().grid_side(); ++i) grid |= row_box(i)->geometry();
  // The rectangle is still in the client's coordinates here, so it is clipped before the move to
  // the screen. The move shifts it without scaling, so mapping the top left corner is enough.
  grid &= client_->rect();
  return QRect(client_->mapToGlobal(grid.topLeft()), grid.size());
}

void MainWindow::ShowProcedureLine(int line) {
  // The line number is looked up in the session, which gives no value for a line that is not a
  // step. The window pointer is a QPointer and turns null when the procedure window is deleted.
  const std::optional<play::StepView> view = session_.StepAtLine(line);
  if (!view || !procedure_window_) {
    EndStepShown();
    return;
  }
  // The pointer leads to a local value and is valid only during this function.
  grid_view_->ShowStep(&*view);
  QString status;
  // Numbers from 1 to kMethodCount are shown with number and name, guessing with its name alone,
  // and any other value as the end of the solve.
  if (view->method >= 1 && view->method <= kMethodCount) {
    status = tr("Method %1: %2")
                 .arg(view->method)
                 .arg(TranslatedText("Messages", play::StepMethodName(view->method)));
  } else if (view->method == kMethodGuessing) {
    status = TranslatedText("Messages", play::StepMethodName(view->method));
  } else {
    status = tr("End of the solve");
  }
  // The score is added to whichever text was chosen: method 4 with score 12 gives "Method 4: ",
  // the method's name and ", score 12" in the untranslated wording.
  status = tr("%1, score %2").arg(status).arg(view->score);
  procedure_window_->MarkStep(line, status);
  // Only the first step shown from a window moves it. Later steps leave it where it is, so a
  // player who drags it elsewhere does not see it jump back. ShowProcedure resets the flag for a
  // new window.
  if (!procedure_placed_) {
    procedure_placed_ = true;
    PlaceBeside(*procedure_window_, *this);
  }
}

void MainWindow::EndStepShown() {
  // Many handlers call this as a precaution, so it does nothing unless a step is on show.
  if (!grid_view_->showing_step()) return;
  grid_view_->ShowStep(nullptr);
  // Line -1 with an empty status stands for no marked step.
  if (procedure_window_) procedure_window_->MarkStep(-1, QString());
}

void MainWindow::SolveDone() {
  // ShowProcedure turns this option on itself, so once the player has opened the window, later
  // solves bring it up for as long as the option stays on. Otherwise a window that is already open
  // only gets the new text.
  if (options().show_procedure) {
    ShowProcedure();
  } else {
    UpdateProcedureWindow();
  }
}

// ---- Building the window ----

void MainWindow::BuildMenus() {
  // Keeps the menu bar inside the window on desktops that would put it at the top of the screen.
  // SetZoom counts its height as part of the window.
  menuBar()->setNativeMenuBar(false);
  QAction* help = menuBar()->addAction(tr("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->setShortcut(QKeySequence::HelpContents);
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);

  // This menu and the level menu are not in the menu bar; the Save and Create buttons pop them up.
  // As direct children of the window they are found by ApplyZoom, which scales their fonts.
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
  // The index is both the place in kLevelMenuCaptions and the level given to FillLevel, so the
  // captions must stay in level order. "Easy" is mnuLev(0) and "Satan" is mnuLev(6).
  for (int i = 0; i < kLevelCount; ++i) {
    QAction* item = mnu_level_->addAction(tr(kLevelMenuCaptions[i]));
    item->setObjectName(QStringLiteral("mnuLev(%1)").arg(i));
    connect(item, &QAction::triggered, this, [this, i] { FillLevel(i); });
  }

  mnu_popup_ = new CandidateMenu(this);
  // A digit picked here takes the same way as a typed one, so it is one undo step and can finish
  // the puzzle.
  connect(mnu_popup_, &CandidateMenu::Chosen, this, &MainWindow::PlayerWrite);
  notes_menu_ = new NotesMenu(this);
  connect(notes_menu_, &NotesMenu::Chosen, this,
          [this](int n, QChar digit) { session_.ToggleNote(n, digit.toLatin1()); });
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
      {"keyNudge", QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] { ShowNudge(); }},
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
  // The table is local, but connect stores its own copy of each command, so the commands outlive
  // this function.
  for (const Key& key : keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(key.name));
    action->setShortcut(key.keys);
    // The key works wherever the focus is in this window, but not while another top-level window
    // is active.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, key.command);
    // A shortcut fires only when its action belongs to a widget, and no menu holds these.
    addAction(action);
  }
  // The observer is set later in the constructor, so no report has set the starting state; there
  // is nothing to undo or redo yet.
  key_action(QStringLiteral("keyUndo"))->setEnabled(false);
  key_action(QStringLiteral("keyRedo"))->setEnabled(false);
  key_action(QStringLiteral("keyRedoY"))->setEnabled(false);
}

QAction* MainWindow::key_action(const QString& name) const {
  // Looks only at the window's own children, which are the actions from BuildKeys and
  // BuildZoomKeys. Menu items belong to their menus, so a name such as mnuSaveFile gives null.
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::BuildButtons() {
  struct Button {
    const char* name;
    const char* caption;
    // Null for Create and Save, which open a menu instead and are connected after the loop.
    void (MainWindow::*command)();
    const char* tip;  // what the button does, with %1 for its key when it has one
    QKeyCombination key;
  };
  static const Button kButtons[] = {
      {"BtnCreate",
       QT_TR_NOOP("Create"),
       nullptr,
       QT_TR_NOOP("A new puzzle of a level from the book"),
       {}},
      {"btnLoad", QT_TR_NOOP("Load"), &MainWindow::Load, QT_TR_NOOP("Load a puzzle file (%1)"),
       Qt::CTRL | Qt::Key_O},
      {"BtnSave", QT_TR_NOOP("Save"), nullptr,
       QT_TR_NOOP("Save the puzzle as a file (%1) or to the book"), Qt::CTRL | Qt::Key_S},
      {"btnHint", QT_TR_NOOP("Hint"), &MainWindow::ShowHint,
       QT_TR_NOOP("The next step, after a check of your digits (%1); %2 only shows where it is"),
       QKeyCombination(Qt::Key_F2)},
      {"cmdSOLVE",
       QT_TR_NOOP("Solve"),
       &MainWindow::Solve,
       QT_TR_NOOP("Solve the puzzle the way a person does"),
       {}},
      {"BtnShowStatus",
       QT_TR_NOOP("Procedure"),
       &MainWindow::ShowProcedure,
       QT_TR_NOOP("Every step of the last solve"),
       {}},
      {"cmdCLEAR", QT_TR_NOOP("Clear"), &MainWindow::Clear, QT_TR_NOOP("Empty the grid"), {}},
      {"btnReset",
       QT_TR_NOOP("Reset grid"),
       &MainWindow::ResetGrid,
       QT_TR_NOOP("Bring back the puzzle's own digits"),
       {}},
      {"btnOptions",
       QT_TR_NOOP("Options"),
       &MainWindow::ShowOptions,
       QT_TR_NOOP("Grid size, guessing, the right-click list and the book"),
       {}},
      {"btnTest",
       QT_TR_NOOP("Test level"),
       &MainWindow::TestLevel,
       QT_TR_NOOP("The level of the puzzle in the grid"),
       {}},
  };
  auto tip = [](const char* text, QKeyCombination key) {
    const QString words = tr(text);
    // An entry with {} has Key_unknown as its key. Its text has no place marker, so arg() must not
    // be called on it.
    if (key.key() == Qt::Key_unknown || key.toCombined() == 0) return words;
    // arg() fills the lowest marker only, so the text for Load becomes "Load a puzzle file
    // (Ctrl+O)" where keys are written that way, while Hint's text still has its %2.
    return words.arg(QKeySequence(key).toString(QKeySequence::NativeText));
  };
  // The column starts 16 pixels down. Each button is 25 high and the next starts 32 lower, which
  // leaves a gap of 7. The ten buttons of the table start at 16 to 304, and Print follows at 336.
  int top = Twips(240);
  for (const Button& design : kButtons) {
    auto* button = new QPushButton(tr(design.caption), client_);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(Twips(120), top, Twips(1095), Twips(375));
    QString button_tip = tip(design.tip, design.key);
    // Hint's tip names the nudge's key too.
    if (button_tip.contains(QLatin1String("%2"))) {
      button_tip =
          button_tip.arg(QKeySequence(Qt::SHIFT | Qt::Key_F2).toString(QKeySequence::NativeText));
    }
    button->setToolTip(button_tip);
    // The unscaled place is kept so that ApplyZoom can work from the design each time and rounding
    // does not add up over several zoom steps.
    designed_buttons_.push_back({button, button->geometry()});
    button->setAutoDefault(false);
    top += 32;
    if (design.command != nullptr) {
      connect(button, &QPushButton::clicked, this, design.command);
    }
    // Compares the characters; comparing the two char pointers would compare addresses.
    if (std::string_view(design.name) == "BtnCreate") btn_create_ = button;
    if (std::string_view(design.name) == "BtnSave") btn_save_ = button;
  }
  connect(btn_create_, &QPushButton::clicked, this, [this] { PopUp(mnu_level_, btn_create_); });
  connect(btn_save_, &QPushButton::clicked, this, [this] { PopUp(mnu_save_, btn_save_); });

  // The print command goes at the foot of the column.
  btn_print_ = new QPushButton(tr("Print"), client_);
  btn_print_->setObjectName(QStringLiteral("btnPrint"));
  btn_print_->setGeometry(Twips(120), top, Twips(1095), Twips(375));
  btn_print_->setToolTip(tip(QT_TR_NOOP("Print this puzzle (%1) or more puzzles from the book"),
                             Qt::CTRL | Qt::Key_P));
  // Print is not in the table, so it has to be entered here to be scaled with the others.
  designed_buttons_.push_back({btn_print_, btn_print_->geometry()});
  btn_print_->setAutoDefault(false);
  connect(btn_print_, &QPushButton::clicked, this,
          [this] { PopUp(print_commands_->menu(), btn_print_); });
}

void MainWindow::SizeLevelLabel(const Zoom& zoom) {
  // Wide enough for the longest level name, so that no name is cut off.
  int label_width = zoom.Px(kLabelWidth);
  // Measures each level as it will be shown, caption and name translated, with 4 pixels to spare.
  // If the longest text takes 120 pixels, the label becomes 124 wide instead of the designed 97.
  for (int level = 0; level < kLevelCount; ++level) {
    const QString text =
        LevelLabelText(std::string(play::kLevelCaption) + std::string(LevelNames(level)));
    label_width = std::max(label_width, lev_label_->fontMetrics().horizontalAdvance(text) + 4);
  }
  lev_label_->resize(label_width, zoom.Px(kLabelHeight));
}

void MainWindow::BuildZoomKeys() {
  struct Key {
    const char* name;
    // Several sequences run one action: the platform's own key, the number pad, and for zooming in
    // also Ctrl+=, which needs no Shift on layouts that have plus and equals on one key.
    QList<QKeySequence> keys;
    // A function and not a number, because the next larger or smaller step depends on the zoom at
    // the moment the key is pressed.
    std::function<int()> percent;
  };
  const Key keys[] = {
      {"keyZoomIn",
       {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal),
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
       [this] { return grid_view_->zoom().Larger(); }},
      {"keyZoomOut",
       {QKeySequence(QKeySequence::ZoomOut),
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
       [this] { return grid_view_->zoom().Smaller(); }},
      {"keyZoomReset",
       {QKeySequence(Qt::CTRL | Qt::Key_0),
        QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))},
       [] { return 100; }},
  };
  for (const Key& key : keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(key.name));
    action->setShortcuts(key.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The function is copied into the lambda, since `key` refers to a local table that is gone
    // when the key is pressed.
    connect(action, &QAction::triggered, this,
            [this, percent = key.percent] { SetZoom(percent()); });
    addAction(action);
  }
}

int MainWindow::zoom_percent() const { return grid_view_->zoom().percent(); }

bool MainWindow::SetZoom(int percent) {
  // Limits the value to the range between the first and last step; it does not round to a step in
  // between.
  percent = std::clamp(percent, Zoom::kSteps.front(), Zoom::kSteps.back());
  const int before = zoom_percent();
  // No change counts as false, which also lets the loop in RepaintGrid end.
  if (percent == before) return false;
  // The new zoom is applied before it is checked, because the size of the content is only known
  // once everything has been laid out.
  ApplyZoom(percent);
  // A larger step is taken only when the whole window still fits on the screen.
  if (percent > before && percent > 100) {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The available area leaves out task bars and docks.
    const QSize room = screen ? screen->availableGeometry().size() : QSize();
    // The full size is used, not that of the scroll area, which could already be cut down. Content
    // of 600 by 500 with a 25 pixel menu bar and a frame of 2 by 30 needs 602 by 555.
    const QSize needed =
        client_->size() + QSize(0, menuBar()->sizeHint().height()) + FrameMargins(*this);
    if (screen && (needed.width() > room.width() || needed.height() > room.height())) {
      // One side too long is enough to go back to the former zoom, which lays everything out
      // again.
      ApplyZoom(before);
      return false;
    }
  }
  return true;
}

// The order matters: the font is set before the label is measured with it, the label has its size
// before the grid view places it, and the window is fitted last, around the finished content.
void MainWindow::ApplyZoom(int percent) {
  Zoom zoom;
  zoom.set_percent(percent);
  // The window's font is every button's, the label's and the menu bar's; the pop-up menus are
  // windows of their own.
  setFont(zoom.Font(SansSerifFont(8)));
  for (QMenu* menu : findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Starts from the application's font for menus and not from the menu's present one, so the
    // scaling does not build up: 10 points at 120 and then at 150 percent give 12 and 15, not 12
    // and 18.
    menu->setFont(zoom.Font(QApplication::font(menu)));
  }
  for (const auto& [button, designed] : designed_buttons_) {
    // Load, designed at 8, 48 with 73 by 25 pixels, stands at 16, 96 with 146 by 50 at 200
    // percent.
    button->setGeometry(zoom.Rect(designed.x(), designed.y(), designed.width(), designed.height()));
  }
  SizeLevelLabel(zoom);
  grid_view_->SetZoom(zoom);  // also centres the label at its new width
  FitToScreen(*this, *scroll_, *client_);
}

void MainWindow::RepaintGrid() {
  // The step and the pop-up refer to cells of the old grid, so both are dropped while that grid
  // still stands.
  EndStepShown();
  mnu_popup_->Forget();
  print_commands_->InitPrintSettings();
  // The session takes the new size before the view is rebuilt, since the view builds its cells
  // from the session's grid.
  session_.ApplyGridSize();
  grid_view_->Rebuild();
  FitToScreen(*this, *scroll_, *client_);
  RefreshSideBoxes();
  // The new grid at the zoom the player chose; it still has to fit on the screen.
  const int percent = zoom_percent();
  if (percent != 100) {
    ApplyZoom(100);
    // From 100 percent the zoom climbs step by step and stops at the first step that SetZoom
    // refuses. A chosen 150 percent therefore ends at 150, or at the last step below it for which
    // the larger grid still fits.
    while (zoom_percent() < percent && SetZoom(grid_view_->zoom().Larger())) {
    }
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A show event also comes when a hidden window is shown again; only the first one centres it, so
  // later the window stays where the player put it.
  if (!centred_) {
    centred_ = true;
    // Fitting can change the size, so it comes before the centring that depends on it.
    FitToScreen(*this, *scroll_, *client_);
    CentreOnScreen(this);
    // The native window exists only once the widget is being shown, so the connection cannot be
    // made in the constructor. Inside the first-show branch it is made just once.
    if (QWindow* handle = windowHandle()) {
      connect(handle, &QWindow::screenChanged, this,
              [this] { FitToScreen(*this, *scroll_, *client_); });
    }
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the run: the other windows go with it.
  if (options_window_) options_window_->close();
  // These are QPointers, so a window that was never opened or is already deleted tests as null.
  if (help_window_) help_window_->close();
  if (procedure_window_) procedure_window_->close();
  print_commands_->CloseWindows();
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt starts a drag as ignored, so whatever is not one local file gets the refusing cursor and no
  // drop event.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Checked again, because the file can disappear between the start of the drag and the drop.
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  LoadPuzzleFile(path);
}

// ---- Cell entry ----

void MainWindow::OnCellEdited(int n, const QString& text) {
  // Goes through the same session call as the pop-up menu, which may refuse or alter the text.
  PlayerWrite(n, text);
  // The cell shows what the grid holds, also when the session left it as it was.
  grid_view_->ShowCell(n);
}

// ---- The candidate pop-up menu ----

void MainWindow::OnCellRightClicked(int n, const QPoint& global_pos) {
  // The session decides which of the two menus a right click opens; the notes menu is given the
  // cell's present notes.
  if (session_.RightClickListsNotes(n)) {
    notes_menu_->PopUpFor(n, session_.board().grid_side(), session_.grid().notes(n), global_pos);
    return;
  }
  // The session tells the player when the pop-up is off or the cell has no digit left.
  const std::string possible = session_.PopupDigits(n);
  // An empty string means that there is nothing to offer, so no menu opens. The present entry goes
  // along with the possible digits.
  if (!possible.empty()) mnu_popup_->PopUpFor(n, possible, session_.grid().entry(n), global_pos);
}

void MainWindow::PopUp(QMenu* menu, QPushButton* button) {
  // At the mouse pointer; when the button was pressed from the keyboard, below the button.
  QPoint at = QCursor::pos();
  if (!button->rect().contains(button->mapFromGlobal(at))) {
    at = button->mapToGlobal(QPoint(0, button->height()));
  }
  // popup() returns at once; the choice arrives later through the signals of the menu's actions.
  menu->popup(at);
}

// ---- Copy, paste and puzzle files ----

void MainWindow::Copy() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(GridPuzzleString()));
}

void MainWindow::Paste() {
  // A puzzle file copied in the file manager is loaded as it is.
  const QString copied_file = DroppedFile(QGuiApplication::clipboard()->mimeData());
  // Follows the rule for drops: one local file. With several files copied, the clipboard's text is
  // tried instead.
  if (!copied_file.isEmpty()) {
    LoadPuzzleFile(copied_file);
    return;
  }
  session_.PasteText(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::Load() {
  const QString path = dialogs_.OpenFileName(tr("Load Sudoku File"));
  // An empty name means that the player cancelled the dialog.
  if (path.isEmpty()) return;
  LoadPuzzleFile(path);
}

void MainWindow::LoadPuzzleFile(const QString& path) {
  const bool sud = IsSudPath(path);
  // A path that IsSudPath accepts is read with a count of 1, any other with the side of the grid,
  // so 9 for a 9 by 9 puzzle. The session gets the same flag, so both sides agree on the form of
  // the fields.
  session_.LoadFields(sud, ReadPuzzleFields(path, sud ? 1 : session_.board().grid_side()));
}

void MainWindow::SaveAsFile() { SavePuzzleAs(dialogs_, host_, GridPuzzleString()); }

// ---- Procedure, help and options ----

void MainWindow::ShowProcedure() {
  // Also makes SolveDone open the window after later solves.
  options().show_procedure = true;
  if (!procedure_window_) {
    procedure_window_ = new ProcedureWindow(this);
    // A new window has not been placed yet, so its first shown step may move it beside this one.
    procedure_placed_ = false;
    connect(procedure_window_, &ProcedureWindow::LineChosen, this, &MainWindow::ShowProcedureLine);
    // Closing the window while a step is on show must give the player's grid back.
    connect(procedure_window_, &ProcedureWindow::Closed, this, &MainWindow::EndStepShown);
  }
  EndStepShown();
  // Set on each call, also when the window is already open, so the text matches the session's
  // present procedure.
  procedure_window_->SetProcedure(ProcedureText());
  procedure_window_->show();
  procedure_window_->raise();
}

void MainWindow::UpdateProcedureWindow() {
  // Does not open a window; without one the text is fetched when ShowProcedure next runs.
  if (procedure_window_) procedure_window_->SetProcedure(ProcedureText());
}

void MainWindow::ShowHelp() {
  // In the window's language when the help is translated into it.
  const std::filesystem::path help = HelpInLanguage(files_.help, WindowLanguage().toStdString());
  bool too_big = false;
  // The pointer is passed by reference, so Open can store a new window in it or reuse the one it
  // holds. `too_big` starts as false and selects the message only after a failure.
  if (!HelpWindow::Open(help_window_, this, QString::fromStdString(help.string()), &too_big)) {
    // "availlible": the program's own spelling, kept on purpose.
    host_.ShowMessage(too_big ? QT_TRANSLATE_NOOP("Messages", "Helpfile is too big to be shown")
                              : QT_TRANSLATE_NOOP("Messages", "Helpfile is not availlible"),
                      kDefaultTitle, MessageIcon::kNone);
  }
}

void MainWindow::ShowOptions() {
  if (!options_window_) {
    // Shown before it is centred, as centring depends on the screen and the size the window really
    // has.
    options_window_ = new OptionsWindow(*this, this);
    options_window_->show();
    CentreOnScreen(options_window_);
  }
  // For a new window this changes nothing; it brings back one that was closed but not deleted.
  // Raising and activating then put it in front with the keyboard focus.
  options_window_->show();
  options_window_->raise();
  options_window_->activateWindow();
}

}  // namespace zentha::ui
