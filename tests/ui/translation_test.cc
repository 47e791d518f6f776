// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the player's language: German from its translation, English exactly as it is
// without one.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "book/random_source.h"
#include "engine/method_table.h"
#include "engine/wording.h"
#include "play/grid.h"
#include "play/step_view.h"
#include "test_support.h"
#include "ui/qt_host.h"
#include "ui/translations.h"

using namespace zentha;
using namespace zentha::ui;
using namespace zentha::ui::testing;

namespace {

// What a message box of the host shows: its title, text and button captions; the box is
// answered with its default button.
struct ShownBox {
  QString title;
  QString text;
  QStringList buttons;
};

// Runs show, which blocks inside a modal message box, and returns what the box displayed. The
// reader has to be queued before show() is called, because the box's own event loop is what runs
// it.
template <typename Show>
ShownBox Capture(Show show) {
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box open the fields stay empty, and the caller's comparisons fail.
    if (box == nullptr) return;
    shown.title = box->windowTitle();
    shown.text = box->text();
    for (QAbstractButton* button : box->buttons()) shown.buttons << button->text();
    // Button order differs between platforms, so the captions are compared in sorted order.
    shown.buttons.sort();
    // Closing the box ends its event loop; without this show() would not return.
    box->done(box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                              : QMessageBox::Ok);
  });
  show();
  return shown;
}

// Every message box the host shows while `show` runs, each answered with its default button.
template <typename Show>
std::vector<ShownBox> CaptureAll(Show show) {
  std::vector<ShownBox> shown;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    shown.push_back({box->windowTitle(), box->text(), {}});
    box->done(box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                              : QMessageBox::Ok);
  });
  answer.start(5);
  show();
  return shown;
}

// Looks a button up by its object name, which no translation changes. An unknown name gives an
// empty string.
QString ButtonText(MainWindow& window, const char* name) {
  auto* button = window.client()->findChild<QPushButton*>(name);
  return button != nullptr ? button->text() : QString();
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QuietOffscreenWarnings(); }

  void EnglishIsTheWindowsOwnText() {
    const Translations translations(*QCoreApplication::instance(), QLocale::c());
    QVERIFY(!translations.translated());
    Fixture f;
    QCOMPARE(ButtonText(*f.window, "cmdSOLVE"), QString("Solve"));
    QCOMPARE(ButtonText(*f.window, "btnTest"), QString("Test level"));
    QtHost host;
    const ShownBox shown =
        Capture([&] { host.ShowMessage("Puzzle solved succesfully.", "", MessageIcon::kNone); });
    QCOMPARE(shown.text, QString("Puzzle solved succesfully."));
    // The host was given an empty title, and the box shows the program's name instead.
    QCOMPARE(shown.title, QString("Zentha Sudoku"));
    const ShownBox asked =
        Capture([&] { host.AskYesNo("Do you like to continue", "", MessageIcon::kQuestion); });
    QCOMPARE(asked.buttons, (QStringList{"&No", "&Yes"}));
    const ShownBox saved = Capture([&] {
      host.ShowMessage(MessageText{"Puzzle saved as %1", {"Easy"}}, "", MessageIcon::kNone);
    });
    QCOMPARE(saved.text, QString("Puzzle saved as Easy"));
    WriteGrid(*f.window, kEasyPuzzle);
    f.window->Solve();
    // The puzzle starts "07", so the first given is the 7 at index 1, which is cell A2.
    QVERIFY(f.window->ProcedureText().starts_with(
        "\r\nSolving using method 1\r\nSet cell [A2] to 7: Removing 7 from related row"));
  }

  // The user's languages in their order: the first with a translation speaks, unless English
  // comes first; the window, the procedure and the help then share that language.
  void TheUsersOrderOfLanguages_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("spoken");  // "" for the window's own English
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("no Spanish, then French") << QStringList{"es-ES", "es", "fr"} << "fr";
    QTest::newRow("English before German") << QStringList{"en-US", "en", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none translated") << QStringList{"es", "it"} << "";
  }
  void TheUsersOrderOfLanguages() {
    QFETCH(QStringList, languages);
    QFETCH(QString, spoken);
    const QString before = QLocale().name();
    {
      const Translations translations(*QCoreApplication::instance(), languages);
      QCOMPARE(translations.translated(), !spoken.isEmpty());
      if (!spoken.isEmpty()) {
        QCOMPARE(QLocale().name().section('_', 0, 0), spoken);
        QVERIFY(QCoreApplication::translate("zentha::ui::MainWindow", "Solve") != "Solve");
      }
    }
    QCOMPARE(QLocale().name(), before);
    QCOMPARE(QCoreApplication::translate("zentha::ui::MainWindow", "Solve"), QString("Solve"));
  }

  void GermanWindowMessagesButtonsAndProcedure() {
    const QLocale german(QLocale::German, QLocale::Germany);
    const Translations translations(*QCoreApplication::instance(), german);
    QVERIFY(translations.translated());
    QLocale::setDefault(german);
    Fixture f;
    QLocale::setDefault(QLocale::c());
    const QString solve = ButtonText(*f.window, "cmdSOLVE");
    QVERIFY(!solve.isEmpty());
    QCOMPARE(solve, QCoreApplication::translate("zentha::ui::MainWindow", "Solve"));
    QVERIFY2(solve != "Solve", qPrintable(solve));
    QtHost host;
    const ShownBox shown =
        Capture([&] { host.ShowMessage("Puzzle solved succesfully.", "", MessageIcon::kNone); });
    QVERIFY2(!shown.text.isEmpty() && shown.text != "Puzzle solved succesfully.",
             qPrintable(shown.text));
    // Qt's own translation names the standard buttons.
    const ShownBox asked =
        Capture([&] { host.AskYesNo("Do you like to continue", "", MessageIcon::kQuestion); });
    QCOMPARE(asked.buttons, (QStringList{"&Ja", "&Nein"}));
    // A message made from a pattern: German words around the same digit, a level's German name.
    const ShownBox refused = Capture([&] {
      host.ShowMessage(MessageText{play::kDigitNotPossible, {"5"}}, "", MessageIcon::kNone);
    });
    QVERIFY2(refused.text.contains("5") && !refused.text.startsWith("the digit"),
             qPrintable(refused.text));
    const ShownBox saved = Capture([&] {
      host.ShowMessage(MessageText{"Puzzle saved as %1", {"Easy"}}, "", MessageIcon::kNone);
    });
    QVERIFY2(saved.text.contains(QCoreApplication::translate("Levels", "Easy")) &&
                 !saved.text.contains("Easy"),
             qPrintable(saved.text));
    // The book's messages: a missing section told while the book is locked, and a write
    // failure whose reason is a text of its own, both in German around the same file name.
    {
      QTemporaryDir folder;
      const QString book = folder.filePath("Sudokubook.sbk");
      QFile file(book);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[3Hardest]\n1=" + QByteArray(kNeedsGuessing.data()) + "\n");
      file.close();
      QVERIFY(QFile::setPermissions(book, QFileDevice::ReadOwner));
      ScriptedDialogs dialogs;
      RandomSource random(7);
      MainWindow window(host, dialogs, random, folder.path());
      WriteGrid(window, kEasyPuzzle);
      const std::vector<ShownBox> told = CaptureAll([&] { window.SaveToBook(); });
      QVERIFY(told.size() >= 2);
      QCOMPARE(told.front().text,
               QString("Abschnitt 3Moderate nicht gefunden. ~(NumKeys)\nBitte prüfen Sie die "
                       "Schreibweise, auch Groß- und Kleinbuchstaben."));
      QCOMPARE(told.back().text, book +
                                     " konnte nicht geschrieben werden (die Datei ist "
                                     "schreibgeschützt). Die Datei blieb unverändert.");
    }
    // One English text, two uses: Test level on an empty grid has words of its own.
    {
      ScriptedDialogs dialogs;
      RandomSource random(3);
      QTemporaryDir folder;
      MainWindow window(host, dialogs, random, folder.path());
      QCOMPARE(Capture([&] { window.TestLevel(); }).text, QString("Kein Rätsel im Spielfeld."));
      QCOMPARE(Capture([&] { host.ShowMessage("Nothing to show", "", MessageIcon::kNone); }).text,
               QString("Nichts anzuzeigen"));
    }
    // The procedure in the engine's German words.
    WriteGrid(*f.window, kEasyPuzzle);
    f.window->Solve();
    const std::string procedure = f.window->ProcedureText();
    QVERIFY2(procedure.starts_with("\r\nTechnik 1: Vorgaben setzen\r\nZelle [A2] = 7: 7 aus Zeile"),
             procedure.substr(0, 80).c_str());
  }

  // The step's status line and the nudge name a technique as the procedure's headers and the
  // help do, in each language.
  void MethodNamesAsTheProcedureNamesThem() {
    for (const auto& [language, locale] :
         {std::pair{"de", QLocale(QLocale::German, QLocale::Germany)},
          std::pair{"fr", QLocale(QLocale::French, QLocale::France)}}) {
      const Translations translations(*QCoreApplication::instance(), locale);
      QVERIFY(translations.translated());
      const Wording& wording = WordingFor(language);
      for (int method = 1; method <= kMethodCount; ++method) {
        const std::string_view english = play::StepMethodName(method);
        const QString shown = QCoreApplication::translate("Messages", std::string(english).c_str());
        const std::string_view header = wording.method_names[static_cast<size_t>(method)];
        QCOMPARE(shown, QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size())));
      }
    }
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
