// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt targets run on the offscreen platform: no display is needed and nothing is shown.

#include <QtGlobal>
#include <cstdlib>

namespace zentha::fuzz {

inline void UseOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns about every window feature it lacks.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::abort();
  });
}

}  // namespace zentha::fuzz
