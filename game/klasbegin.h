// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a class set up once changes in the game: where the settings panel and
// the music start, the names the name dialog offers (and the names renamed
// children have now), and this week's list, ticked in the own-words frame.
//
// Read once, while the splash waits its three seconds (KlasBegin::lees): the
// class's files are small, read bounded and without following a link (klas/),
// and the own lists are looked up once there for this week's list. Without a
// class's settings, names or renames a KlasBegin is its default and the game
// starts exactly as it always did.

#include "categorie.h"
#include "hernoemd.h"
#include "klasbestand.h"
// Two headers of this name: the class's settings and the settings panel.
#include "klas/instellingen.h"
#include "toolbar/instellingen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Paden;
class Toeval;

struct KlasBegin {
    klas::Beginstand stand;
    QStringList namen;
    klas::NaamKaart kaart;
    // This week's list as the own-words frame offers it, when the class names
    // one the game can play; and the lists the frame starts with then (the own
    // lists with words, this week's category's list).
    std::optional<InstellingenPaneel::EigenLijst> weekLijst;
    QList<InstellingenPaneel::EigenLijst> lijsten;

    // Where the game's own word lists and a grown-up's own lists are.
    struct Bronnen {
        const Paden &paden;
        QStringList woordlijstMappen;
        QString eigenWoordlijstMap;
    };

    // Reads the class's settings, names and renames. A week's list that is no
    // own list with words, or no category with words, ticks nothing: one
    // warning says so.
    static KlasBegin lees(const klas::Plaatsen &plaatsen, const Bronnen &bronnen);

    // Puts the class's starting values into the settings panel's controls and
    // ticks this week's list.
    void zetInPaneel(InstellingenPaneel &paneel) const;

    // The name a child who typed `getypt` in the name dialog is called by: the
    // class's spelling of a class's name typed in another case or with spaces
    // at its ends, and a renamed child's name of now. Otherwise as typed (a
    // line break made a space), "vriendje" for nothing.
    QString spelerNaam(const QString &getypt) const;
};

// The name of the player's own practice list of a category, short enough for
// the own-words frame at any scale: "oefen: ei/ij", "oefen: -cht". The part
// after "oefen: " says what is practised, in the letters a child writes.
QString oefenLijstNaam(spelling::Categorie categorie);
// The name of this week's list of a category in the own-words frame.
QString weekLijstNaam(spelling::Categorie categorie);

// A category's list holds at most this many words, drawn anew for each
// series: as many as the longest series of the panel.
inline constexpr int MaxCategorieWoorden = 30;

// The own lists that hold a word the game can play, as the own-words frame
// offers them.
QList<InstellingenPaneel::EigenLijst> eigenLijstenMetWoorden(const QStringList &mappen, const QString &eigenMap);

// The words of a category's list: those of the category in the game's four
// lists and in the own lists, each once, shuffled, at most MaxCategorieWoorden.
// The words of `eerst` of the category (a player's wrong ones) come before the
// others, in their own order, also when no list holds them.
QStringList categorieWoorden(spelling::Categorie categorie, const KlasBegin::Bronnen &bronnen, Toeval &toeval,
                             const QStringList &eerst = {});
