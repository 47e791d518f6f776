// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace zentha::ui {

// Opens a file for reading without blocking in the open (a FIFO at the name would hold the
// window until something writes to it) and only when it is a regular file. On failure
// `reason` says why: the system's words, "it is a folder" or "it is not a regular file".
// `size` gets the file's size.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason, qint64* size = nullptr);

}  // namespace zentha::ui
