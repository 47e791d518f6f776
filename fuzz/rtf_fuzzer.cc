// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's rich-text reader on any bytes: it must stop at the end of the data
// whatever the braces, escapes and numbers say.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>

#include "qt_platform.h"
#include "ui/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  zentha::fuzz::UseOffscreenPlatform();
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument document;
  zentha::ui::ReadRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)),
                      &document);
  return 0;
}
