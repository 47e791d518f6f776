// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentha::ui {

// The program's own windows (options, help, procedure, print puzzles) are plain widgets with a
// title bar; this tells a screen reader that they are windows and dialogs, so that it says
// their titles when they open. Installed once; calling it again does nothing.
void InstallWindowRoles();

}  // namespace zentha::ui
