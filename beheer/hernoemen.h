// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child renamed, or two children merged, from the window: so that a name
// typed wrong at the game's name dialog ("Sarra") costs nothing. The rename is
// written for the class (klas::hernoem: a line in hernoemd.txt, beside the
// class's settings); no record is changed or deleted, and whoever reads the
// records or a top ten reads the names of now.

#include <QString>

class QWidget;

namespace beheer {

struct Gedeeld;

// Asks which child (`voorop` first, when it is one), its new name and whether
// to go on, saying what follows; then writes the rename, and every view reads
// the records again. A new name that is another child's (but for case and
// spaces at its ends) merges the two. True when written; `gedaan` then says
// so, for the status bar, and `van` and `naar` hold the name before and after.
bool hernoemKind(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan = nullptr,
                 QString *van = nullptr, QString *naar = nullptr);
// Asks which child, which other child it is, and whether to go on; then
// everything of the first counts as the other's.
bool voegKinderenSamen(Gedeeld &gedeeld, QWidget *ouder, const QString &voorop, QString *gedaan = nullptr,
                       QString *van = nullptr, QString *naar = nullptr);

} // namespace beheer
