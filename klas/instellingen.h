// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's settings: what the game's settings panel starts with on every
// computer of a class, and whether the music plays at start.
//
// Every key may be absent, and an absent key leaves the game's own starting
// value: 10 exercises, sounds on, normal speed, the music playing, no list
// ticked in the own-words frame. A key is taken, in this order, from:
//   1. what the grown-up's window saved for the class: <klasmap>/klas.ini, or
//      without a class folder <user's data folder>/klas.ini;
//   2. the tuimel.conf files of this computer, the user's own over the
//      system's (~/.config/tuimel over /etc/xdg/tuimel), as for "klasmap";
//   3. the game's own value.
// A value that cannot be read (a typo, a hostile file) counts as absent: the
// next place decides, and one warning per file tells the grown-up.
//
// The keys, in the unnamed section ([General]) of either file:
//   muziek=aan|uit        the start-up tune plays, or the game starts silent
//   geluid=aan|uit        the sound effects ("geluiden ?")
//   oefeningen=10|20|30|alle
//                         the exercises of a series; "alle" is the whole list
//                         once, shuffled, for a list of words (see aantalOefeningen)
//   snel=aan|uit          fast fall ("sneller laten vallen ?")
//   weeklijst=eigen:NAAM | categorie:SLEUTEL | (empty)
//                         this week's list, ticked in the own-words frame: an
//                         own list by its name, or a spelling category's list
//                         by its stable key ("ei-ij"); empty: none, also over
//                         a list that tuimel.conf names
// ja/nee, true/false and 1/0 are read as aan/uit too.
//
// The player may still change every setting in the panel for the run: these
// are where the panel starts, nothing more.

#include "klasbestand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace klas {

// Of a file of settings, at most this much is read: a few keys take under
// 200 bytes.
inline constexpr qint64 MaxInstellingenBytes = 8 * 1024;

enum class Reeks { Tien, Twintig, Dertig, AlleWoorden };

// Where a series' words come from: one of the four lists of a word length, or
// a list of words (an own list, the player's missed words, a spelling
// category's words).
enum class Woorden { Lengtelijst, Lijst };

// The exercises of a series: 10, 20 or 30; for AlleWoorden, the number of
// words of the list when the series starts (each once), and for a length list,
// which has hundreds of words, the panel's own 10: AlleWoorden never changes a
// series of a word length.
int aantalOefeningen(Reeks reeks, Woorden woorden, qsizetype woordenInLijst);

struct WeekLijst {
    enum class Soort {
        Geen,      // no list: the own-words frame starts unticked
        Eigen,     // an own list; `sleutel` is its name ("Week 3")
        Categorie, // a spelling category's list; `sleutel` is its stable key ("ei-ij")
    };
    Soort soort = Soort::Geen;
    QString sleutel;
    friend bool operator==(const WeekLijst &, const WeekLijst &) = default;
};

// A category's key as a file may store it: a lower-case letter, then
// lower-case letters, digits and hyphens, at most 32 in all. Whether such a
// category exists is the game's to tell: an unknown one ticks nothing.
bool isCategorieSleutel(const QString &sleutel);

struct Instellingen {
    std::optional<bool> muziek;
    std::optional<bool> geluid;
    std::optional<Reeks> reeks;
    std::optional<bool> snel;
    std::optional<WeekLijst> weekLijst; // a value of Soort::Geen says "none"
    friend bool operator==(const Instellingen &, const Instellingen &) = default;

    // Every key this leaves absent, taken from `onder`.
    Instellingen over(const Instellingen &onder) const;
};

// Where the settings panel and the music start.
struct Beginstand {
    bool muziek = true;          // the start-up tune plays
    bool geluid = true;          // chkGeluid ticked
    Reeks reeks = Reeks::Tien;   // opt1
    bool snel = false;           // chkSnelheid not ticked
    WeekLijst weekLijst;         // the own-words frame unticked
    friend bool operator==(const Beginstand &, const Beginstand &) = default;
};
Beginstand beginstand(const Instellingen &instellingen);

// The keys of an INI text. What cannot be read is left out and, when
// `problemen` is given, said there (in English, for the log).
Instellingen uitTekst(const QString &tekst, QStringList *problemen = nullptr);
// The file the window saves: UTF-8, LF, the keys that are set, in a fixed order.
QByteArray naarBestand(const Instellingen &instellingen);

// The two places a key comes from, for a window that shows where each starting
// value is decided.
struct Lagen {
    Instellingen klas;     // klas.ini
    Instellingen computer; // the tuimel.conf files, merged
    Instellingen samen() const { return klas.over(computer); }
};
// Reads klas.ini (no link followed) and every tuimel.conf; warns once per file
// that holds something it cannot take.
Lagen lees(const Plaatsen &plaatsen);

// Saves the class's settings as klas.ini, whole or not at all (see
// klas::bewaar). Keys left absent are left to tuimel.conf and the game.
bool bewaar(const Plaatsen &plaatsen, const Instellingen &instellingen, QString *reden = nullptr);

} // namespace klas
