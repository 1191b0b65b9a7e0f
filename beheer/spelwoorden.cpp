// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelwoorden.h"

#include "eigenlijst.h"
#include "opslag.h"
#include "paden.h"
#include "woordlijst.h"

#include <QSet>

#include <array>

namespace beheer {

// Gathers the words of the game's lists and of the own lists, one QStringList a list, and counts
// the different words in each spelling category. The first two functions pass the reading on to
// the game's code; categorieAantallen works on any such lists and reads no file.
QList<QStringList> spelWoorden(const Paden &paden)
{
    // Read without the game's message: the window says nothing of a list it cannot read.
    return WoordLijst::lengtelijstWoorden(paden);
}

QList<QStringList> eigenWoorden(const Opslag &opslag)
{
    return eigenlijst::woordenVanAlle(opslag.woordlijstMappen(), opslag.eigenWoordlijstMap());
}

QList<CategorieAantal> categorieAantallen(const QList<QStringList> &lijsten)
{
    std::array<int, spelling::AantalCategorieen> aantal{};
    QSet<QString> gezien;
    for (const QStringList &lijst : lijsten) {
        for (const QString &woord : lijst) {
            if (woord.isEmpty() || gezien.contains(woord))
                continue;
            // Kept across all lists, so a word in two lists counts once, though once in each of
            // its categories.
            gezien.insert(woord);
            for (const spelling::Categorie c : spelling::categorieen(woord).lijst())
                ++aantal[std::size_t(c)];
        }
    }
    QList<CategorieAantal> uit;
    for (const spelling::Categorie c : spelling::alle()) {
        if (aantal[std::size_t(c)] > 0)
            uit.append({c, aantal[std::size_t(c)]});
    }
    return uit;
}

} // namespace beheer
