// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Removing one child's records, at a grown-up's request.
//
// A database this computer writes (its own file, and its own file in the class
// folder) loses the child's exercises at once: a DELETE with secure_delete on,
// so the deleted rows are overwritten in the file, and the write-ahead log is
// emptied after it. The files of other computers in a class folder are never
// written by anyone but their own computer, so removal leaves a note in the
// class folder (verwijderd/<uuid>.txt) instead: the name's SHA-256, not the name,
// and the moment of the removal.
//
// A name counts as the readers show it, cut to kLangsteNaam characters: the
// window removes by the name it shows, and that takes every name recorded that
// cuts to it (the readers showed them as one child), here and by the note. Every reader leaves out that player's exercises
// up to that moment at once; every game deletes them from its own file when it
// next opens it. Exercises recorded after the moment (the child played again)
// stay. Notes are kept: a computer that is switched off for a month still
// applies them when it comes back.
//
// Clocks lie (a computer a day fast, a note written by hand "until 9999"): a
// note's moment counts no later than when the note itself was written (its
// file's time) and than the reader's own clock. A game applies each note once,
// to the exercises its file held when it first saw the note (up to that row,
// the records' own order), and keeps that in its file (table verwijdering):
// what the child plays after it is never deleted, at any later start, whatever
// the note says.

#include "oefening.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class Opslag;

struct Verwijdering {
    // SHA-256 of the UTF-8 of the name as cut to kLangsteNaam, in hex.
    QByteArray vingerafdruk;
    // Exercises up to and including this moment go: the note's own moment, no
    // later than the note's file time and the reader's clock.
    QDateTime tot;
    // The note's file name: what a game keeps of the notes it applied.
    QString notitie;
    friend bool operator==(const Verwijdering &, const Verwijdering &) = default;
};

namespace verslag {

class Verbinding;

// The name's fingerprint: of its first kLangsteNaam characters.
QByteArray vingerafdruk(const QString &speler);

// A class folder's notes of one kind (removals here, cleared missed words in
// gewist.h), as files: every entry *.txt of `map` looked at without following
// it, at most kMeesteNotities of them (in name order: a folder of a million
// notes costs no game start more than that), each a regular file of at most
// kGrootsteNotitie bytes. What is not is skipped with a warning that names
// `wat`; a missing folder holds none, one that is a link is not read.
inline constexpr int kMeesteNotities = 10000;
inline constexpr qint64 kGrootsteNotitie = 4096;
struct NotitieBestand {
    QString naam;
    QByteArray bytes;
    QDateTime gewijzigd;
};
QList<NotitieBestand> leesNotitieBestanden(const QString &map, const QString &wat);
// A note's moment, no later than its file's time and the reader's clock.
QDateTime notitieTot(const QDateTime &tot, const NotitieBestand &bestand, const QDateTime &nu);

// The notes in `map`; a missing folder holds none. A note that cannot be read
// or makes no sense is skipped with a warning; one that is a link or no regular
// file is never opened.
QList<Verwijdering> leesVerwijderingen(const QString &map);
// Leaves a note in `map` (created when needed), written whole or not at all.
// Its file name, when wanted, in `notitie`.
bool schrijfVerwijdering(const QString &map, const QString &speler, const QDateTime &tot, QString *reden,
                         QString *notitie = nullptr);

// The latest removal of `speler` among `verwijderingen`; invalid when none.
QDateTime verwijderdTot(const QList<Verwijdering> &verwijderingen, const QString &speler);

// The players in `tabel` of `v` whom the notes remove, each with up to when and
// by which note. False when the players could not be asked for.
struct Verwijderde {
    QString speler;
    QDateTime tot;
    QString notitie;
};
using Verwijderd = QList<Verwijderde>;
bool verwijderdeSpelers(Verbinding &v, const QString &tabel, const QList<Verwijdering> &notities, Verwijderd &uit);

// Deletes the player's exercises up to `tot` from an open database that this
// computer writes, with secure_delete. With a note's name, only once for that
// note: the first time up to the last exercise there is, and the note is kept
// as applied; later calls delete nothing. Returns the number of exercises
// deleted, or -1 with the reason.
int verwijderInDatabase(Verbinding &v, const QString &speler, const QDateTime &tot, QString *reden,
                        const QString &notitie = {});
// The same for a file (brought up to this layout first); a missing file has
// nothing to delete. A database of a newer layout is left as it is (false).
bool verwijderUitBestand(const QString &bestand, const QString &speler, const QDateTime &tot, QString *reden,
                         const QString &notitie = {});

// Takes the players the notes remove out of the top tens `topTien`, each note
// once: the notes applied are kept by name in `gedaan` (a file beside the top
// tens), so a child who plays after the removal keeps a new place. `haalWeg`
// takes out the rows it is told of (scores::haalWeg). Runs where nobody waits
// for it: the writer's thread, as the game opens its record.
using HaalWeg = std::function<bool(const QString &pad, const std::function<bool(const QString &naam)> &weg,
                                   QString *reden)>;
void verwijderUitTopTien(const QList<Verwijdering> &notities, const QStringList &topTien, const QString &gedaan,
                         const HaalWeg &haalWeg);

// What the grown-up's window does: delete from this computer's own databases
// and, with a class folder, leave the note for the others; for a renamed or
// merged child, under every name it was recorded with. False with the
// reasons when some part could not be done (the rest is still done).
bool verwijderSpeler(const Opslag &opslag, const QString &speler, const QDateTime &nu, QString *reden);

} // namespace verslag
