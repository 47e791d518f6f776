// SPDX-License-Identifier: GPL-3.0-or-later
// The small RTF reader behind the help window: what it shows, how it formats, and that no
// malformed document crashes or hangs it.
#include "ui/rtf_reader.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <random>

using namespace zentha::ui;

namespace {

// Feeds RTF bytes to ReadRtf and checks the QTextDocument it fills. Two table-driven tests, for
// well-formed and for damaged input, compare the plain text that Plain returns, and each row gets
// a fresh document. The format test keeps its document and reads fonts, colours and alignment back
// from it, mostly through FormatAt. The random test compares nothing: it passes when every call
// returns.
QString Plain(const QByteArray& rtf) {
  QTextDocument document;
  ReadRtf(rtf, &document);
  return document.toPlainText();
}

// The character format at the first occurrence of a text.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text) {
  const QTextCursor found = document.find(text);
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  // charFormat() reports the character before the cursor, so the cursor goes one past the start of
  // the match: for a match at 10 it stands at 11 and reads character 10.
  cursor.setPosition(found.selectionStart() + 1);
  return cursor.charFormat();
}

}  // namespace

class RtfReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 One\\par Two\\par}") << "One\nTwo\n";
    // toPlainText() gives a newline for a line separator as well as for a new block, so this row
    // cannot tell \line from \par; the block count in the format test does.
    QTest::newRow("line break") << QByteArray("{\\rtf1 a\\line b}") << "a\nb";
    QTest::newRow("tab and escapes")
        << QByteArray("{\\rtf1 a\\tab b \\{c\\} d\\\\e}") << "a\tb {c} d\\e";
    QTest::newRow("hex escape, code page 1252")
        << QByteArray("{\\rtf1 caf\\'e9 \\'80 \\'93}") << QString("caf\u00e9 \u20ac \u201c");
    QTest::newRow("unicode with stand-in")
        << QByteArray("{\\rtf1 \\u8364?=\\uc2\\u8212\\'97\\'97!}") << QString("\u20ac=\u2014!");
    // The number is a signed 16-bit value: -3913 + 65536 = 61623, which is U+F0B7.
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3913?}") << QString("\uf0b7");
    QTest::newRow("font and colour tables hidden")
        << QByteArray(
               "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
               "Text}")
        << "Text";
    // \* marks a group that a reader may skip when it does not know it; info and stylesheet carry
    // no such mark, so they must be recognised by name.
    QTest::newRow("ignorable and known destinations skipped")
        << QByteArray(
               "{\\rtf1{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{s1 x;}}"
               "{\\*\\unknown y}Body}")
        << "Body";
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}") << "link";
    // One space after a control word belongs to the word. Of the two after \b0 the second is
    // therefore text.
    QTest::newRow("control word delimiter")
        << QByteArray("{\\rtf1\\b bold\\b0  plain}") << "bold plain";
    QTest::newRow("raw line ends ignored") << QByteArray("{\\rtf1 a\r\nb\nc}") << "abc";
    QTest::newRow("not rtf at all") << QByteArray("just text\nline two") << "just text\nline two";
  }
  void ShowsTheText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(Plain(rtf), text);
  }

  void AppliesCharacterAndParagraphFormats() {
    QTextDocument document;
    ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}"
        "\\f0\\fs20 {\\b Bold} {\\i Italic} {\\ul Under} {\\fs40 Big} {\\cf1 Blue} {\\f1 Mono}"
        "\\par\\pard\\qc Centred\\par}",
        &document);
    QCOMPARE(FormatAt(document, "Bold").fontWeight(), int(QFont::Bold));
    // A normal weight here shows that \b ended with its group.
    QCOMPARE(FormatAt(document, "Italic").fontWeight(), int(QFont::Normal));
    QVERIFY(FormatAt(document, "Italic").fontItalic());
    QVERIFY(FormatAt(document, "Under").fontUnderline());
    QVERIFY(!FormatAt(document, "Big").fontUnderline());
    // \fs counts half points: \fs40 is 20 points, and the outer \fs20 gives "Bold" its 10.
    QCOMPARE(FormatAt(document, "Big").fontPointSize(), 20.0);
    QCOMPARE(FormatAt(document, "Bold").fontPointSize(), 10.0);
    // The empty entry before the first semicolon is colour 0, so \cf1 picks the blue one.
    QCOMPARE(FormatAt(document, "Blue").foreground().color(), QColor(0, 0, 255));
    QCOMPARE(FormatAt(document, "Mono").fontFamilies().toStringList().value(0),
             QString("Courier New"));
    QCOMPARE(document.find("Centred").block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);

    // A line break stays inside its paragraph.
    ReadRtf("{\\rtf1 a\\line b}", &document);
    // A count of 1 also requires ReadRtf to replace the paragraphs left from the first call.
    QCOMPARE(document.blockCount(), 1);
  }

  void MalformedDocumentsEndCleanly_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b a {\\i b") << "a b";
    QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}} b}") << "a b";
    QTest::newRow("cut-off hex escape") << QByteArray("{\\rtf1 a\\'") << "a";
    // Only the escape itself is dropped; the two characters that are not hex digits stay as text.
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
    QTest::newRow("lone backslash at end") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999 a\\u99999999999?b}")
                                  << "ab";
    QTest::newRow("binary longer than the data")
        << QByteArray("{\\rtf1 a\\bin999999999 xyz}") << "a";
    QTest::newRow("colour index past the table") << QByteArray("{\\rtf1\\cf99 a}") << "a";
    QTest::newRow("font table never closed") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial") << "";
    QTest::newRow("overlong control word")
        << QByteArray("{\\rtf1\\") + QByteArray(5000, 'q') + " a}"
        << "a";
    // Nesting this deep would exhaust the stack of a reader that recursed once per group.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" +
                                         QByteArray(100000, '}') + " y}"
                                  << "x y";
  }
  void MalformedDocumentsEndCleanly() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(Plain(rtf), text);
  }

  // Sizes no page can show are held to what one can: a letter of 1000 points, indents and
  // spacing of many yards, in a long document, would make the layout take minutes.
  void AbsurdSizesAreHeldToAPage() {
    QTextDocument document;
    ReadRtf("{\\rtf1\\fs2000\\li99999\\ri99999\\fi-99999\\sb99999\\sa99999 a\\par b}",
            &document);
    const QTextBlock first = document.firstBlock();
    QTextCursor cursor(first);
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontPointSize(), 72.0);
    const QTextBlockFormat format = first.blockFormat();
    QCOMPARE(format.leftMargin(), 7200 / 15.0);
    QCOMPARE(format.rightMargin(), 7200 / 15.0);
    QCOMPARE(format.textIndent(), -7200 / 15.0);
    QCOMPARE(format.topMargin(), 1440 / 15.0);
    QCOMPARE(format.bottomMargin(), 1440 / 15.0);
  }

  void RandomGarbageNeverHangs() {
    // Bytes drawn mostly from the characters that drive the reader.
    const QByteArray alphabet = "{}\\\\\\'*ubinparfs0123456789-; \r\nabcq";
    // The fixed seed makes each run build the same documents, so a hang can be reproduced.
    std::mt19937 random(20261215);
    for (int round = 0; round < 2000; ++round) {
      QByteArray data = "{\\rtf1 ";
      const int length = static_cast<int>(random() % 200);
      for (int i = 0; i < length; ++i) {
        data += random() % 8 == 0 ? static_cast<char>(random() % 256)
                                  : alphabet[static_cast<qsizetype>(random() % alphabet.size())];
      }
      QTextDocument document;
      ReadRtf(data, &document);
    }
  }
};

QTEST_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
