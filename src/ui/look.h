// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace zentha::ui {

// The fonts the windows are drawn in are named after the classic Windows faces. Maps each of
// them to a metric-compatible face that is installed here (Liberation), or a generic family.
void InstallFontSubstitutes();

QFont ArialFont(int point_size, bool bold = false);
QFont SansSerifFont(int point_size);  // "MS Sans Serif"
QFont CourierFont(int point_size);    // "Courier New"

inline const QColor kCellRed(255, 0, 0);
inline const QColor kCellBlack(0, 0, 0);
// The cells' own background, light in every desktop theme so that red and black stay readable.
inline const QColor kCellBackground(255, 255, 255);
// The player's notes: dark grey on the light cell, apart from the red and black digits; the
// notes of the digit being worked on in a dark blue.
inline const QColor kNoteColour(80, 80, 80);
inline const QColor kMarkedNoteColour(0, 70, 160);
// The cells' backgrounds while the player works: the cursor cell's row, column and block; the
// cells that hold its digit; the cells a hint speaks of. All light enough for red and black.
inline const QColor kUnitHighlight(228, 236, 247);
inline const QColor kSameDigitHighlight(255, 232, 170);
inline const QColor kHintHighlight(205, 238, 205);
// A hint's or a shown step's own cell, and the cells that prove it: apart from the unit's green
// and from each other, light enough for every digit and note.
inline const QColor kTargetHighlight(255, 205, 130);
inline const QColor kReasonHighlight(214, 204, 250);
// The notes of a shown step: the digit it places, the candidates it strikes (crossed out) and
// the candidates that prove it.
inline const QColor kPlacedNoteColour(0, 120, 0);
inline const QColor kStruckNoteColour(210, 0, 0);
inline const QColor kProvingNoteColour(0, 60, 220);

// The program's icon, from the same drawing as the desktop's icon.
QIcon ProgramIcon();

// Positions from the window designs are in twips; 15 twips make a pixel.
constexpr int Twips(int twips) { return twips / 15; }

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace zentha::ui
