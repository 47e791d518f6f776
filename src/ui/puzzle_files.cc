#include "ui/puzzle_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace zentha::ui {
namespace {

// Longest line the reader looks at; a puzzle line is at most 256 characters.
constexpr qint64 kMaxLineLength = 64 * 1024;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

bool IsSudPath(const QString& path) { return path.contains(QStringLiteral(".sud")); }

QString SudFileName(const QString& chosen) {
  return IsSudPath(chosen) ? chosen : chosen + QStringLiteral(".sud");
}

std::string ReadField(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  line.remove_prefix(start);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const size_t close = line.find('"');
    return std::string(line.substr(0, close));
  }
  line = line.substr(0, line.find(','));
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return std::string(line);
}

std::optional<std::vector<std::string>> ReadPuzzleFields(const QString& path, int max_lines) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<std::string> fields;
  while (static_cast<int>(fields.size()) < max_lines && !file.atEnd()) {
    QByteArray line = file.readLine(kMaxLineLength);
    if (line.isEmpty() && file.error() != QFileDevice::NoError) break;
    if (fields.empty() && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);  // UTF-8 mark
    fields.push_back(ReadField(std::string_view(line.constData(), line.size())));
  }
  return fields;
}

bool WritePuzzleFile(const QString& path, std::string_view puzzle, QString* error) {
  // A user who took away the write permission means the file to stay as it is. The new file
  // is renamed over the old one, which needs only the folder to be writable, and root may
  // write anything: so the permission bits themselves are looked at.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner)) {
    if (error) *error = QStringLiteral("The file is read-only.");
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

}  // namespace zentha::ui
