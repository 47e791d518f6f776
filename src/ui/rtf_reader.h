// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace zentha::ui {

// A small reader for rich-text (RTF) documents, enough for the help document: groups,
// paragraphs and line breaks, bold, italic, underline, font size, font names, the colour
// table, paragraph alignment and indents, \'hh and \u escapes. Destinations it does not show
// (style sheets, document information, pictures, fields' instructions, anything marked \*) are
// skipped. Whatever the input, it stops at the end of the data: unbalanced braces, cut-off
// escapes and absurd numbers are taken in their stride. Data that does not start with "{\rtf"
// is shown as plain text.
void ReadRtf(const QByteArray& data, QTextDocument* document);

// Reads a file into the document; false when it cannot be read.
bool ReadRtfFile(const QString& path, QTextDocument* document);

}  // namespace zentha::ui
