// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace zentha::ui {

// A small reader for rich-text (RTF) documents, enough for the help document: groups,
// paragraphs and line breaks, bold, italic, underline, font size, font names, the colour
// table, paragraph alignment and indents, \'hh and \u escapes. Destinations it does not show
// (style sheets, document information, pictures, fields' instructions, anything marked \*) are
// skipped. Whatever the input, it stops at the end of the data: unbalanced braces, cut-off
// escapes and absurd numbers are taken in their stride: font sizes, indents and spacing are
// held to what a page can show. Data that does not start with "{\rtf"
// is shown as plain text.
void ReadRtf(const QByteArray& data, QTextDocument* document);

// The largest help document that is read; the program's own are well under 1 MB.
inline constexpr qint64 kMaxRtfFileSize = 16 * 1024 * 1024;

// What reading a document file came to.
enum class RtfFileResult { kRead, kUnreadable, kTooBig };

// Reads a file into the document: kUnreadable when it cannot be read (not a regular file
// among others; a FIFO does not hold the reader), kTooBig when it is larger than
// kMaxRtfFileSize; the document is left as it was then.
RtfFileResult ReadRtfFile(const QString& path, QTextDocument* document);

}  // namespace zentha::ui
