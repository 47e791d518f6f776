// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader, recorded from Qt's accessibility layer. Qt sends its
// events only on a platform with a screen-reader bus, so this test runs on a display of its own
// with AT-SPI (scripts/with-atspi); elsewhere it is skipped.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "test_support.h"
#include "ui/cell_box.h"
#include "ui/look.h"
#include "ui/procedure_window.h"
#include "ui/qt_host.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::ui::testing;

namespace {

struct Heard {
  QAccessible::Event type;
  QPointer<QObject> object;  // a message box goes away again
};
std::vector<Heard>& Events() {
  static std::vector<Heard> events;
  return events;
}
void Record(QAccessibleEvent* event) { Events().push_back({event->type(), event->object()}); }

int Count(QAccessible::Event type, QObject* object = nullptr) {
  int count = 0;
  for (const Heard& heard : Events()) {
    count += heard.type == type && (object == nullptr || heard.object == object);
  }
  return count;
}

}  // namespace

class A11yEventsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> f_;
  MainWindow& w() { return *f_->window; }

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      QSKIP("needs a display with a screen-reader bus: run through scripts/with-atspi");
    }
    InstallFontSubstitutes();
    QAccessible::installUpdateHandler(Record);
    QWidget probe;
    probe.show();
    // The bus answers a moment after the start.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
  }
  void init() {
    f_ = std::make_unique<Fixture>();
    ShowActive(w());
    QTRY_COMPARE(QApplication::activeWindow(), &w());
    Events().clear();
  }
  void cleanup() { f_.reset(); }

  // A bulk command sends one focus event, not one for every cell it writes.
  void BulkCommandsSendOneFocusEvent() {
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"Load", [this] { f_->Load(kEasyPuzzle); }},
        {"Reset grid", [this] { w().ResetGrid(); }},  // as Create: the puzzle, then cell 1
        {"Solve", [this] { w().Solve(); }},
    };
    for (const auto& [name, command] : commands) {
      w().cell(40)->setFocus();
      QTRY_VERIFY(w().cell(40)->hasFocus());
      Events().clear();
      command();
      QVERIFY2(Count(QAccessible::Focus) == 1, name);
    }
  }

  // A note, Ctrl+M and F3 change what the cell with the cursor says, and say so.
  void CursorCellSaysItsChanges() {
    f_->Load(kEasyPuzzle);
    CellBox* cell = w().cell(2);
    cell->setFocus();
    QTRY_VERIFY(cell->hasFocus());
    Events().clear();
    QTest::keyClick(cell, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(Count(QAccessible::NameChanged, cell), 1);
    QCOMPARE(cell->accessibleName(), QString("A3, row 1, column 3, empty, notes 5"));
    Events().clear();
    QTest::keyClick(cell, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Count(QAccessible::NameChanged, cell), 1);
    Events().clear();
    QTest::keyClick(cell, Qt::Key_F3);
    QTest::keyClick(cell, Qt::Key_F3);  // asked again, said again
    QVERIFY(Count(QAccessible::DescriptionChanged, cell) >= 2);
  }

  // After a message box, the focus comes back to the cell that was written before it moves
  // on, so the written cell is heard first.
  void RefusedCellIsHeardBeforeTheNextOne() {
    QtHost qt_host;
    MainWindow window(qt_host, f_->dialogs, f_->random, f_->folder.path());
    qt_host.set_parent(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WriteGrid(window, kEasyPuzzle);
    CellBox* a1 = window.cell(0);
    a1->setFocus();
    QTRY_VERIFY(a1->hasFocus());
    // OK on the refusal as soon as it shows.
    QTimer ok;
    connect(&ok, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    ok.start(50);
    Events().clear();
    QTest::keyClick(a1, '7');  // A2 holds 7
    QTRY_VERIFY(window.cell(1)->hasFocus());
    std::vector<QObject*> focused;
    for (const Heard& heard : Events()) {
      if (heard.type == QAccessible::Focus && qobject_cast<CellBox*>(heard.object.data())) {
        focused.push_back(heard.object);
      }
    }
    QVERIFY(focused.size() >= 2);
    QCOMPARE(focused[focused.size() - 2], a1);
    QCOMPARE(focused.back(), window.cell(1));
  }

  // The step a procedure line shows: its technique and score, told by the text box the caret
  // is in, as the status line beside Close shows them.
  void ShownStepIsDescribed() {
    WriteGrid(w(), kEasyPuzzle);
    w().Solve();
    w().ShowProcedure();
    QPlainTextEdit* text = w().procedure_window()->text_box();
    QVERIFY(text->accessibleDescription().isEmpty());
    Events().clear();
    text->setFocus();
    QTextCursor cursor(text->document()->findBlockByNumber(2));
    text->setTextCursor(cursor);
    const QString status = w().procedure_window()->status_text();
    QVERIFY(status.startsWith("Method 1: "));
    QCOMPARE(text->accessibleDescription(), status);
    QCOMPARE(Count(QAccessible::DescriptionChanged, text), 1);
    // Back to the player's grid: nothing described.
    QTest::mouseClick(w().cell(0), Qt::LeftButton);
    QVERIFY(text->accessibleDescription().isEmpty());
  }

  void LevelLabelSaysItsChange() {
    w().session().grid().SetLevelText("Level : Easy");
    QCOMPARE(Count(QAccessible::NameChanged, w().level_label()), 1);
  }
};

QTEST_MAIN(A11yEventsTest)
#include "a11y_events_test.moc"
