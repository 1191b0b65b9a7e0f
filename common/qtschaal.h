// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own scale factors (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), as the user
// sets them before the program starts. Qt takes any positive factor, but its
// painter never draws at a device pixel ratio below 1: below it every window is
// drawn at a ratio of 1 in a window made smaller, so only its top-left part is
// seen. Qt holds its own factor from the screen's density at 1 or more for that
// reason; the game does the same for the factors a user gives. The game fills
// the screen at its own scale, so nothing is lost.

#include <QString>

// `waarde` (a QT_SCALE_FACTOR) with a factor below 1 made 1; anything else as it was.
QString qtFactorVanafEen(const QString &waarde);
// `waarde` (a QT_SCREEN_SCALE_FACTORS list: "1.5;2" or "naam=1.5;naam2=2") with
// every factor below 1 made 1.
QString qtSchermFactorenVanafEen(const QString &waarde);
// Rewrites both variables in the environment where they hold a factor below 1,
// and says so on standard error. Called before the application is made.
void begrensQtSchaal();
