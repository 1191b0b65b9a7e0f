// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window does to a child's records, on this computer's own databases
// (and, with a class folder, through a removal note the other computers honour).

#include <QString>

class QWidget;

namespace beheer {

struct Gedeeld;

// Asks which child (`voorop` first, when it is one) and whether to go on, then
// removes all of that child's exercises. The window's own reader is closed
// first, and every view told to read again after. True when removed; `gedaan`
// then says so, for the status bar.
bool verwijderKind(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan = nullptr);

} // namespace beheer
