// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/puzzle_files.h"

#include "book/level_names.h"
#include "play/puzzle_text.h"
#include "ui/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace zentha::ui {
namespace {

// Longest line the reader looks at; a puzzle line is at most 256 characters.
constexpr qint64 kMaxLineLength = 64 * 1024;

}  // namespace

bool IsSudPath(const QString& path) { return path.contains(QStringLiteral(".sud")); }

QString SudFileName(const QString& chosen) {
  return IsSudPath(chosen) ? chosen : chosen + QStringLiteral(".sud");
}

std::optional<std::vector<std::string>> ReadPuzzleFields(const QString& path, int max_lines) {
  QFile file;
  QString reason;
  if (!OpenRegularFile(file, path, reason)) return std::nullopt;
  std::vector<std::string> fields;
  while (static_cast<int>(fields.size()) < max_lines && !file.atEnd()) {
    QByteArray line = file.readLine(kMaxLineLength);
    if (line.isEmpty() && file.error() != QFileDevice::NoError) break;
    if (fields.empty() && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);  // UTF-8 mark
    fields.push_back(play::ReadField(std::string_view(line.constData(), line.size())));
  }
  return fields;
}

bool WritePuzzleFile(const QString& path, std::string_view puzzle, QString* error) {
  // A user who took away the write permission means the file to stay as it is. The new file
  // is renamed over the old one, which needs only the folder to be writable, and root may
  // write anything: so the permission bits themselves are looked at.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner)) {
    if (error) *error = QCoreApplication::translate("PuzzleFiles", "The file is read-only.");
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  QByteArray data(puzzle.data(), static_cast<qsizetype>(puzzle.size()));
  data.append("\r\n");
  // The data may wait in the file's buffer until the commit, and the commit renames the new
  // file over the old one even when writing out that buffer failed (a full disk): so it is
  // written out here and checked first.
  errno = 0;
  if (file.write(data) != data.size() || !file.flush()) {
    // A write cut short leaves Qt without a reason; the system has one.
    const QString reason =
        errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
    if (error) *error = reason;
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool PuzzleFileOpens(const QString& path, Host& host) {
  QFile file;
  QString reason;
  if (OpenRegularFile(file, path, reason)) return true;
  host.ShowMessage(
      QCoreApplication::translate("PuzzleFiles", "The puzzle file %1 could not be opened (%2).")
          .arg(path, reason)
          .toStdString(),
      kDefaultTitle, MessageIcon::kCritical);
  return false;
}

void SavePuzzleAs(FileDialogs& dialogs, Host& host, std::string_view puzzle) {
  QString path;
  for (;;) {
    path = dialogs.SaveFileName(QCoreApplication::translate("PuzzleFiles", "Save"));
    if (path.isEmpty()) return;
    path = SudFileName(path);
    if (!QFileInfo::exists(path)) break;
    if (host.AskYesNo(QT_TRANSLATE_NOOP("Messages", "File already exists\r\rOverwrite"),
                      kDefaultTitle, MessageIcon::kCritical)) {
      break;
    }
  }
  QString error;
  if (!WritePuzzleFile(path, puzzle, &error)) {
    host.ShowMessage(
        QCoreApplication::translate("PuzzleFiles", "The puzzle could not be saved as %1\r\n%2")
            .arg(path, error)
            .toStdString(),
        kDefaultTitle, MessageIcon::kCritical);
  }
}

}  // namespace zentha::ui
