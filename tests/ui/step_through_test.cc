// SPDX-License-Identifier: GPL-3.0-or-later
// Learning on the grid: a line of the procedure shows its step on the grid and the player's grid
// comes back unchanged; Hint's question stands beside the cells it lights.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>

#include "play/hint.h"
#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/grid_view.h"
#include "ui/look.h"
#include "ui/procedure_window.h"
#include "ui/qt_host.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::play;
using namespace zentha::ui::testing;

namespace {

// Needs pointing and a hidden subset; guessing finishes it.
constexpr std::string_view kSubsetPuzzle =
    "000000010006000830010034276070206000045000100000040000030060400100007003407000620";

// What the grid shows of every cell: text, colour, notes, background and step marks.
struct CellLook {
  QString text;
  QColor colour;
  std::uint16_t notes;
  CellBox::Highlight highlight;
  CellBox::StepNotes marks;
  bool operator==(const CellLook&) const = default;
};

std::vector<CellLook> Looks(MainWindow& window) {
  std::vector<CellLook> looks;
  for (int n = 0; n < window.cell_count(); ++n) {
    const CellBox* cell = window.cell(n);
    looks.push_back(
        {cell->text(), cell->text_color(), cell->notes(), cell->highlight(), cell->step_notes()});
  }
  return looks;
}

// Clicks the text box at the start of a line, as the player would.
void ClickLine(QPlainTextEdit* box, int line) {
  // A plain text box scrolls by lines: the line a few lines below the top.
  box->verticalScrollBar()->setValue(std::max(0, line - 5));
  const QTextCursor cursor(box->document()->findBlockByNumber(line));
  const QRect place = box->cursorRect(cursor);
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, place.center() + QPoint(2, 0));
}

// The height in pixels of the ink of row A's letter, left of the grid's first cell.
int RowLetterHeight(MainWindow& window) {
  const QImage client = window.client()->grab().toImage();
  const QRect first = window.cell(0)->geometry();
  const int ink = window.client()->palette().color(QPalette::WindowText).lightness();
  const int paper = window.client()->palette().color(QPalette::Window).lightness();
  int top = first.bottom();
  int bottom = first.top();
  for (int y = first.top(); y <= first.bottom(); ++y) {
    for (int x = first.left() - first.width() / 2; x < first.left() - 1; ++x) {
      const int pixel = client.pixelColor(x, y).lightness();
      if (std::abs(pixel - ink) >= std::abs(pixel - paper)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return bottom - top + 1;
}

int LineStarting(const QString& text, const QString& start) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].startsWith(start)) return i;
  }
  return -1;
}

}  // namespace

class StepThroughTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();
    QuietOffscreenWarnings();
  }

  void ProcedureLineShowsItsStepAndTheGridComesBack() {
    Fixture f;
    MainWindow& w = *f.window;
    w.show();
    WriteGrid(w, kSubsetPuzzle);
    w.Solve();
    const std::vector<CellLook> solved = Looks(w);
    const bool could_undo = w.session().grid().CanUndo();
    const std::string grid = w.GridPuzzleString();
    // Before the procedure is used, the window is as designed.
    QVERIFY(!w.grid_view()->cell_names_shown());

    w.ShowProcedure();
    ProcedureWindow* procedure = w.procedure_window();
    QVERIFY(procedure != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(procedure));
    QVERIFY(procedure->status_text().isEmpty());
    const QString text = procedure->procedure_text();
    const int line = LineStarting(text, QStringLiteral("The values "));
    QVERIFY(line > 0);
    ClickLine(procedure->text_box(), line);

    // The step of that line: its cells lit, their candidates as notes, the struck ones marked.
    const std::optional<StepView> view = w.session().StepAtLine(line);
    QVERIFY(view && view->marked);
    QCOMPARE(procedure->marked_line(), line);
    QVERIFY(procedure->status_text().contains(QStringLiteral("hidden subsets")));
    QVERIFY(procedure->status_text().contains(QString::number(view->score)));
    QVERIFY(w.grid_view()->cell_names_shown());
    QVERIFY(view->named.size() >= 2);
    for (int n = 0; n < w.cell_count(); ++n) {
      const CellBox* cell = w.cell(n);
      const DigitMask candidates = view->candidates[static_cast<size_t>(n)];
      if (IsSingle(candidates)) {
        QCOMPARE(cell->text(), QString(QChar::fromLatin1(kAllDigits[LowestDigit(candidates)])));
      } else {
        QVERIFY(cell->text().isEmpty());
        QCOMPARE(cell->notes(), candidates);
      }
      QCOMPARE(cell->step_notes().struck, view->struck[static_cast<size_t>(n)]);
    }
    for (int n : view->named) {
      QCOMPARE(w.cell(n)->highlight(), CellBox::Highlight::kTarget);
      QVERIFY(w.cell(n)->step_notes().struck != 0);
    }
    // The window's text stays the procedure.
    QCOMPARE(procedure->procedure_text(), text);

    // Page Down goes a page on, Up to the line before, each with its own step.
    QTest::keyClick(procedure->text_box(), Qt::Key_PageDown);
    QVERIFY(procedure->marked_line() > line);
    ClickLine(procedure->text_box(), line);
    QTest::keyClick(procedure->text_box(), Qt::Key_Up);
    QCOMPARE(procedure->marked_line(), line - 1);

    // Escape closes the window and gives the player's grid back exactly, undo untouched.
    QTest::keyClick(procedure->text_box(), Qt::Key_Escape);
    QTRY_VERIFY(w.procedure_window() == nullptr);
    QVERIFY(Looks(w) == solved);
    QCOMPARE(w.GridPuzzleString(), grid);
    QCOMPARE(w.session().grid().CanUndo(), could_undo);
    QVERIFY(!w.grid_view()->cell_names_shown());

    // A key in the grid does the same while the window stays open.
    w.ShowProcedure();
    QVERIFY(QTest::qWaitForWindowExposed(w.procedure_window()));
    ClickLine(w.procedure_window()->text_box(), line);
    QVERIFY(w.grid_view()->showing_step());
    QTest::mouseClick(w.cell(0), Qt::LeftButton);
    QVERIFY(!w.grid_view()->showing_step());
    QCOMPARE(w.GridPuzzleString(), grid);
    QCOMPARE(w.procedure_window()->marked_line(), -1);
    // The same line clicked again, where the caret still stands, shows its step again.
    ClickLine(w.procedure_window()->text_box(), line);
    QVERIFY(w.grid_view()->showing_step());
    QCOMPARE(w.procedure_window()->marked_line(), line);
    QTest::mouseClick(w.cell(0), Qt::LeftButton);
    QVERIFY(!w.grid_view()->showing_step());
    w.Undo();
    QCOMPARE(w.GridPuzzleString(), std::string(kSubsetPuzzle));
  }

  // The row letters and column numbers grow with the window's zoom, as every font does.
  void CellNamesGrowWithTheZoom() {
    Fixture f;
    MainWindow& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WriteGrid(w, kSubsetPuzzle);
    w.Solve();
    w.ShowProcedure();
    QVERIFY(QTest::qWaitForWindowExposed(w.procedure_window()));
    ClickLine(w.procedure_window()->text_box(),
              LineStarting(w.procedure_window()->procedure_text(), QStringLiteral("The values ")));
    QVERIFY(w.grid_view()->cell_names_shown());
    const int designed = RowLetterHeight(w);
    QVERIFY(designed >= 5);
    QVERIFY(w.SetZoom(200));
    QVERIFY(w.grid_view()->cell_names_shown());
    const int zoomed = RowLetterHeight(w);
    QVERIFY2(
        zoomed >= designed * 17 / 10,
        qPrintable(
            QStringLiteral("row letter %1 px at 100 %, %2 px at 200 %").arg(designed).arg(zoomed)));
  }

  void NudgeLightsWhereTheStepIsWithoutItsCell() {
    Fixture f;
    MainWindow& w = *f.window;
    WriteGrid(w, kEasyPuzzle);
    std::vector<int> lit;
    bool target_shown = false;
    std::string message;
    f.host.on_message = [&](const HostCall& call) {
      message = call.text;
      for (int n = 0; n < w.cell_count(); ++n) {
        const CellBox::Highlight highlight = w.cell(n)->highlight();
        if (highlight == CellBox::Highlight::kHintPlace) lit.push_back(n);
        target_shown |=
            highlight == CellBox::Highlight::kTarget || highlight == CellBox::Highlight::kReason;
      }
    };
    QAction* nudge = w.key_action(QStringLiteral("keyNudge"));
    QCOMPARE(nudge->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    nudge->trigger();
    // The hint would fill a cell of the lit unit; the nudge names the method, asks nothing and
    // leaves the grid as it was.
    const NextStep next =
        FindNextStep(std::string(81, '0'), std::string(kEasyPuzzle), true, f.host);
    QVERIFY(next.hint.has_value());
    QCOMPARE(message, "The next step is in the lit cells.\r\nIt uses " +
                          std::string(StepMethodName(next.hint->step.method)) + ".");
    QVERIFY(std::find(lit.begin(), lit.end(), next.hint->cell) != lit.end());
    QVERIFY(!target_shown);
    QCOMPARE(w.GridPuzzleString(), std::string(kEasyPuzzle));
  }

  void HintQuestionStandsBesideTheLitCells() {
    QtHost host;
    ScriptedDialogs dialogs;
    RandomSource random(7);
    QTemporaryDir folder;
    MainWindow w(host, dialogs, random, folder.path());
    host.set_parent(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WriteGrid(w, kEasyPuzzle);
    QRect box;
    QRect lit;
    // The question comes after the busy window of the hint's solve.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (question == nullptr || !question->isVisible()) return;
      answer.stop();
      box = question->frameGeometry();
      for (int n = 0; n < w.cell_count(); ++n) {
        if (w.cell(n)->highlight() != CellBox::Highlight::kNone) {
          lit |= QRect(w.cell(n)->mapToGlobal(QPoint(0, 0)), w.cell(n)->size());
        }
      }
      question->done(QMessageBox::No);
    });
    answer.start(20);
    w.ShowHint();
    QVERIFY(!box.isEmpty());
    QVERIFY(!lit.isEmpty());
    QVERIFY2(!box.intersects(lit), "the question covers cells the hint lights");

    // Zoomed, the question keeps clear of the row letters and column numbers, grown with it.
    if (!w.SetZoom(200)) return;  // a screen too small for it
    QRect clear;
    QRect names;
    answer.disconnect();
    connect(&answer, &QTimer::timeout, [&] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (question == nullptr || !question->isVisible()) return;
      answer.stop();
      clear = host.keep_clear();
      const QWidget* first = w.cell(0);
      const QWidget* last = w.cell(w.cell_count() - 1);
      // Row A's letter stands up to 20 designed pixels left of the grid, the column numbers
      // 10 below it.
      names = QRect(first->mapToGlobal(QPoint(-40, 0)),
                    last->mapToGlobal(QPoint(0, 0)) + QPoint(last->width(), last->height() + 20));
      question->done(QMessageBox::No);
    });
    answer.start(20);
    w.ShowHint();
    QVERIFY(!clear.isEmpty());
    QVERIFY2(clear.contains(names), "the question may cover the cell names");
  }
};

QTEST_MAIN(StepThroughTest)
#include "step_through_test.moc"
