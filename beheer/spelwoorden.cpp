// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelwoorden.h"

#include "eigenlijst.h"
#include "opslag.h"
#include "paden.h"
#include "tekst.h"
#include "woordlijst.h"

#include <QSet>

#include <array>

namespace beheer {

QList<QStringList> spelWoorden(const Paden &paden)
{
    QList<QStringList> uit;
    for (const WoordLijst::Bestand &b : WoordLijst::Lengtelijsten) {
        WoordLijst lijst(QLatin1String(b.naam), b.capaciteit);
        QByteArray bytes;
        QStringList woorden;
        // Read without the game's message: the window says nothing of a list it cannot read.
        if (tekst::leesBestand(paden.data(lijst.bestand), bytes, nullptr, nullptr, WoordLijst::MaxBestandsGrootte)) {
            lijst.leesUit(bytes);
            for (int i = 1; i <= lijst.AantalWoorden; ++i)
                woorden.append(lijst.Woorden[std::size_t(i)]);
        }
        uit.append(woorden);
    }
    return uit;
}

QList<QStringList> eigenWoorden(const Opslag &opslag)
{
    QList<QStringList> uit;
    for (const eigenlijst::Lijst &l : eigenlijst::zoek(opslag.woordlijstMappen(), opslag.eigenWoordlijstMap())) {
        eigenlijst::Inhoud inhoud;
        if (eigenlijst::lees(l.pad, inhoud))
            uit.append(inhoud.woorden);
    }
    return uit;
}


QList<CategorieAantal> categorieAantallen(const QList<QStringList> &lijsten)
{
    std::array<int, spelling::AantalCategorieen> aantal{};
    QSet<QString> gezien;
    for (const QStringList &lijst : lijsten) {
        for (const QString &woord : lijst) {
            if (woord.isEmpty() || gezien.contains(woord))
                continue;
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
