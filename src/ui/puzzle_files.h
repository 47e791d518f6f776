// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "ui/file_dialogs.h"

namespace zentha::ui {

// Puzzle files. A ".sud" file is one line of cell-count characters (a digit, or "0" for an
// empty cell) ended by CR LF. A row file holds one line per row, top row first, one character
// per cell. Any path that contains ".sud" (case-sensitive, anywhere) is a ".sud" file.
bool IsSudPath(const QString& path);

// The name a puzzle is saved under: ".sud" is appended unless the name already contains it.
QString SudFileName(const QString& chosen);

// The fields (play::ReadField) of the first max_lines lines of a file; fewer when the file ends sooner.
// std::nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadPuzzleFields(const QString& path, int max_lines);

// Writes the puzzle line and CR LF. The new file is written beside the old one and renamed
// over it, so a failed write leaves an existing file as it was. A file without its owner's
// write permission is not replaced. On failure returns false and sets *error to the reason.
bool WritePuzzleFile(const QString& path, std::string_view puzzle, QString* error);

// A puzzle file named on the command line that cannot be opened (missing, unreadable, a
// folder) is told as such, naming it and the reason, rather than as a wrong puzzle file.
// True when it opens.
bool PuzzleFileOpens(const QString& path, Host& host);

// Save as File: asks for a name (".sud" is added unless the name holds it), asks before an
// existing file is overwritten, and writes the puzzle; a failure is told through the host.
void SavePuzzleAs(FileDialogs& dialogs, Host& host, std::string_view puzzle);

}  // namespace zentha::ui
