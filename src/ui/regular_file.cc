// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace zentha::ui {

// Opens the path without blocking, checks the type of the open descriptor, then makes it blocking
// again and gives it to the QFile, which closes it from then on.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason, qint64* size) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  struct stat info {};
  // The check is made on the descriptor, not the name, so it holds for the very file that is read,
  // even if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode)
                 ? QCoreApplication::translate("PuzzleFiles", "it is a folder")
                 : QCoreApplication::translate("PuzzleFiles", "it is not a regular file");
    ::close(fd);
    return false;
  }
  // Reads block again, as QFile expects of a file.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    reason = file.errorString();
    ::close(fd);
    return false;
  }
  if (size != nullptr) *size = static_cast<qint64>(info.st_size);
  return true;
}

}  // namespace zentha::ui
