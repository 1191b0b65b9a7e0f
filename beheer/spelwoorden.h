// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own words, as the window offers them to a teacher: the four
// lists of a word length read by the game's own reader, and the spelling
// categories named as teachers name their lists.

#include "categorie.h"

#include <QList>
#include <QString>
#include <QStringList>

class Opslag;
class Paden;

namespace beheer {

// The words of the game's four lists (7, 8, 9 and 10 to 12 letters), in the
// game's order, read as the game reads them; a list that cannot be read gives none.
QList<QStringList> spelWoorden(const Paden &paden);
// The words of the own lists (every list folder), as the game reads them.
QList<QStringList> eigenWoorden(const Opslag &opslag);

struct CategorieAantal {
    spelling::Categorie categorie = spelling::Categorie::EiIj;
    int woorden = 0; // different words of it in the lists
};
// The categories that have a word in `lijsten`, in the order of the enum.
QList<CategorieAantal> categorieAantallen(const QList<QStringList> &lijsten);

} // namespace beheer
