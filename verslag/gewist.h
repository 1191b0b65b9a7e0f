// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mijn missers" cleared by a grown-up: one word, or every word a child has to
// practise now, is taken off the child's list without deleting an exercise.
//
// A clearing is a note like a removal note (verwijderen.h), since each
// computer writes only its own database: gewist/<uuid>.txt in the class folder
// (in the user's own data folder without one, or while the class folder cannot
// be used), holding the name's SHA-256, the word or "alle", and the moment.
// Readers read both folders. A miss of that word (of any word, for "alle") at
// or before the moment no longer counts for the missed words: the word is back
// on the list only when it is missed again after it. What was typed stays in
// the records, their figures and the export.
//
// The note's moment counts no later than the note's file time and the reader's
// clock (a clock ahead, a note by hand "until 9999" never clears what a child
// misses later). No link is followed, nothing but a regular file of at most
// 4 KB is read, and at most kMeesteWissingen notes a folder.

#include "verwijderen.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Opslag;

struct Wissing {
    // SHA-256 of the name as cut, in hex (verslag::vingerafdruk): the window
    // clears by the name it shows, the game asks by the whole name typed.
    QByteArray vingerafdruk;
    // The word cleared; empty for every word.
    QString woord;
    QDateTime tot;
    QString notitie;
    friend bool operator==(const Wissing &, const Wissing &) = default;
};

namespace verslag {

inline constexpr int kMeesteWissingen = kMeesteNotities;

// What is cleared for one child: misses at or before `alle` of any word, and
// at or before woorden[w] of the word w.
struct Gewist {
    QDateTime alle;
    QHash<QString, QDateTime> woorden;
    bool leeg() const { return !alle.isValid() && woorden.isEmpty(); }
    // Up to when the misses of `woord` are cleared; invalid when they are not.
    QDateTime tot(const QString &woord) const;
    friend bool operator==(const Gewist &, const Gewist &) = default;
};

// The clearings of any of `namen` (a child's recorded names).
Gewist gewistVoor(const QList<Wissing> &wissingen, const QStringList &namen);

// Where the notes are read from: the user's own folder and, with a class
// folder, the class folder's; and where one is written.
QStringList gewistMappen(const Opslag &opslag);
QString gewistSchrijfMap(const Opslag &opslag);

// The notes in the folders (a missing one holds none); a note that cannot be
// read or makes no sense is skipped with a warning.
QList<Wissing> leesWissingen(const QStringList &mappen);
// Leaves a note in `map` (made when needed), whole or not at all. `woord`
// empty clears every word; otherwise it must be a word the game can play.
bool schrijfWissing(const QString &map, const QString &speler, const QString &woord, const QDateTime &tot,
                    QString *reden);
// What the grown-up's window does: clears `woord` (or, empty, every missed
// word) of `speler` as of `nu`.
bool wisMissers(const Opslag &opslag, const QString &speler, const QString &woord, const QDateTime &nu,
                QString *reden);

} // namespace verslag
